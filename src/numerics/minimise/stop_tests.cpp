#include "numerics/minimise/stop_tests.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

bool IsFinitePoint(const TVector& x, double value) {
    return std::isfinite(value) && std::ranges::all_of(x, [](double each) { return std::isfinite(each); });
}

bool TestConvergence(const TVector& before, const TVector& after, double tolerance) {
    return std::ranges::equal(before, after, [tolerance](double old, double now) {
        return std::abs(now - old) < tolerance * (old == 0 ? 1 : std::abs(old));
    });
}

bool IsNegligible(double step, double norm) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    return (norm + kEpsilon) * kEpsilon >= step;
}

Minimum Settled(Minimum result) {
    if (!result.IsFinite()) result.reason = OptResNotFound;
    return result;
}

}  // namespace korvane
