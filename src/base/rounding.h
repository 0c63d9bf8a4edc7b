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

/// The nearest int. A value halfway between two goes to the even one, so that halves do not all drift the
/// same way, as they would in bins or sums. Saturates like TruncateToInt.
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
