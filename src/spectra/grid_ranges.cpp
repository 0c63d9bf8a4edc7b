#include "spectra/grid_ranges.h"

#include <cmath>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

std::optional<ValueRange> RangeOnAxis(const Axis& axis, double bound1, double bound2) {
    if (!axis.RanksBetween(bound1, bound2)) return std::nullopt;
    return axis.Widened(bound1, bound2);
}

ValueRange RangeWithPoints(const spectre& spectrum, char axisName, const Axis& axis, double bound1,
                           double bound2) {
    if (axis.size() == 0) throw OperationError(Concat('"', spectrum.name, "\" has no points"));
    if (const std::optional<ValueRange> range = RangeOnAxis(axis, bound1, bound2)) return *range;
    ThrowNoPointBetween(spectrum, axisName, bound1, bound2, axis.first(), axis.last());
}

Axis InOrder(const spectre& spectrum, Axis axis, char axisName) {
    if (axis.ordered()) return axis;
    throw OperationError(
        Concat("The ", axisName, " of \"", spectrum.name,
               "\" are not listed in order: each point must lie at or beyond the one before it"));
}

void ThrowNoPointBetween(const spectre& spectrum, char axisName, double bound1, double bound2, double first,
                         double last) {
    throw OperationError(Concat("No point of \"", spectrum.name, "\" lies between ", axisName, " = ", bound1,
                                " and ", bound2, ": it runs from ", first, " to ", last));
}

}  // namespace korvane
