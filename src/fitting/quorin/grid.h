// What Quorin's simulation and its data processing share: regular grids, and the scattering vector.
#pragma once

#include <cmath>

#include "base/angles.h"
#include "spectra/new_grids.h"

namespace korvane {

struct RegularGrid {
    double min;
    double step;
    double max;

    /// Throws OperationError when the step does not lead from min to max.
    int Count() const { return UniformAxis::Spanning(min, step, max).size; }
    double operator[](int index) const { return min + index * step; }
};

/// θ in degrees; the result is in the inverse of λ's unit. Since Qz λ is constant at one angle, the same
/// formula gives λ from Qz.
inline double QzOf(double theta, double lambda) {
    return 4 * kPi * std::sin(ToRadians(theta)) / lambda;
}

}  // namespace korvane
