/*
 * Checks sizes and works out evenly spaced axes before a result's grid is made, with Spanning as
 * the base that Toward reverses for a descending axis.
 */
#include "spectra/new_grids.h"

#include <limits>

#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

void RequirePoints(const spectre& spectrum) {
    if (spectrum.empty()) throw OperationError(Concat('"', spectrum.name, "\" has no points"));
}

int PointCount(double count) {
    const int rounded = RoundToInt(count);
    if (rounded < 1 || rounded == std::numeric_limits<int>::max())
        throw OperationError(Concat("The range and the step give ", std::rint(count), " points"));
    return rounded;
}

UniformAxis UniformAxis::Spanning(double first, double step, double last) {
    // The last point need not be `last`: from 0 to 1 by 0.3, 3.33 rounds to 3, which gives the 4
    // points 0, 0.3, 0.6 and 0.9.
    const double count = std::rint((last - first) / step) + 1;
    // An infinite step would put the one point it leaves at first + 0 · ∞, which is NaN.
    if (!(count >= 1 && std::isfinite(count) && std::isfinite(step)))
        throw OperationError(Concat("A step of ", step, " does not lead from ", first, " to ", last));
    return {first, step, PointCount(count)};
}

UniformAxis UniformAxis::Toward(double first, double step, double last) {
    const UniformAxis up = Spanning(MinOf(first, last), std::abs(step), MaxOf(first, last));
    if (!(last < first)) return up;
    // From 1 to 0 by 0.3, the points are those of 0 to 1, listed as 0.9, 0.6, 0.3 and 0.
    return {up[up.size - 1], -up.step, up.size};
}

spectre ImageOfTable(const Array2D<double>& values) {
    return ImageOf(values.nx(), values.ny(),
                   [&](spectrepoint& point, int i, int j) { point.value = values(i, j); });
}

}  // namespace korvane
