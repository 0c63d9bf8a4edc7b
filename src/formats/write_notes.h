// The one message that tells a user what a writer had to change so that the data fit its format.
#pragma once

#include <string>

#include "spectra/workspace.h"

namespace korvane {

/// Gathers the changes of one write, each a clause, in the order they are added.
class WriteNotes {
public:
    /// Adds a clause; an empty one is no change.
    void Add(const std::string& clause);
    /// "1 pixel was not a number and written as 0", or "N pixels were …", for the noun given.
    void AddNotNumbers(std::size_t count, std::string_view noun);
    /// Shows "path: clause; clause", or nothing when nothing changed.
    void Show(const std::string& path, User& user) const;

private:
    std::string text_;
};

/// "1 pixel was" or "3 pixels were": the start of a clause about a count of things.
std::string CountWas(std::size_t count, std::string_view noun);

}  // namespace korvane
