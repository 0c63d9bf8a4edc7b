// From the text of a sequence to the statements that are run.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/statement_text.h"

namespace korvane {

struct Program {
    std::vector<std::string> lines;  ///< one statement each, ended by ";"
    /// For each label, the lines that define it, in order. A jump goes to the last; a file included twice
    /// brings its labels twice.
    std::array<std::vector<int>, kLabelCount> labelLines;
};

/// Drops the remarks, and puts the lines of `sequenceFolder`/name.seq in place of each "inc=name;". Throws
/// FileError for an include that cannot be read, or that includes itself.
Program Preprocess(std::string_view source, const std::string& sequenceFolder);

}  // namespace korvane
