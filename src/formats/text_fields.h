// Taking numbers out of the lines of a text file. A failure names the file and the line last read.
#pragma once

#include <string_view>
#include <vector>

#include "base/line_reader.h"

namespace korvane {

/// The pieces of a line between its blanks and TABs.
std::vector<std::string_view> SplitWords(std::string_view line);

/// The whole text as a real number, with a point or the user's decimal separator.
double RequireReal(const LineReader& file, std::string_view text);
int RequireInteger(const LineReader& file, std::string_view text);

/// One field of a line whose other fields may be anything.
double RequireField(const LineReader& file, const NumberLine& fields, int field);

}  // namespace korvane
