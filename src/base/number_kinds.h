// The kinds of number that a command's argument or a window's field may have to be, as the command table
// declares them: one reading for both, so that a window takes what a sequence takes.
#pragma once

#include <string>

namespace korvane {

/// Why `value` is not a number of that kind, as the end of a sentence that names it (" is NAN: a finite
/// number is needed"), or "" when it is one. 'a' is any number; 'n', and every other kind of number, a
/// finite one; 'k' a whole number that an int holds; 'p' a step, not 0; '+' a number above 0.
std::string NumberKindFault(char kind, double value);

}  // namespace korvane
