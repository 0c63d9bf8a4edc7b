// A statement as it is being run, and the error that stops a sequence at it.
#pragma once

#include <string_view>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

/// A fault in the sequence itself.
class EvarError : public Error {
public:
    using Error::Error;
};

struct Statement {
    /// Throws an EvarError: `problem`, then the index and the text.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw EvarError(Concat(problem, index, ':', text));
    }

    std::string_view text;  ///< what is left to run: without a label, or a condition that held
    int index;              ///< in the program, from 0
};

}  // namespace korvane
