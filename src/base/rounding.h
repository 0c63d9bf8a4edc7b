// Conversions from real numbers to indices, bins and counts, defined for every double.
#pragma once

#include <cmath>
#include <limits>

namespace korvane {

/// Truncates toward zero. Saturates at the ends of int; NaN gives the lowest int, so it fails any range
/// check.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (!(value > Limits::min())) return Limits::min();
    return value < Limits::max() ? static_cast<int>(value) : Limits::max();
}

/// Rounds halves to the even neighbour (92.5 gives 92), and saturates like TruncateToInt.
inline int RoundToInt(double value) {
    return TruncateToInt(std::rint(value));
}

constexpr double MaxOf(double a, double b) {
    return a > b ? a : b;
}

constexpr double MinOf(double a, double b) {
    return a < b ? a : b;
}

}  // namespace korvane
