/*
 * Tests a number against the letter of its kind and returns the first fault as text. All kinds but
 * 'a' pass the finite check first, so the later comparisons never meet NAN.
 */
#include "base/number_kinds.h"

#include <climits>
#include <cmath>

#include "base/text.h"

namespace korvane {

std::string NumberKindFault(char kind, double value) {
    if (kind == 'a') return {};
    if (!std::isfinite(value)) return Concat(" is ", value, ": a finite number is needed");
    // The range is symmetric, so INT_MIN is refused although an int holds it.
    if (kind == 'k' && !(std::abs(std::rint(value)) <= INT_MAX))
        return Concat(" is ", value, ": a whole number from ", -INT_MAX, " to ", INT_MAX, " is needed");
    if (kind == 'p' && value == 0) return " gives a step of 0";
    if (kind == '+' && !(value > 0)) return Concat(" is ", value, ": a number above 0 is needed");
    return {};
}

}  // namespace korvane
