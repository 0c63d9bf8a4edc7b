/*
 * Turns two bounds into a widened range and words the errors for ranges and axes that cannot be
 * used. RangeOnAxis reports a miss as an empty optional, which RangeWithPoints turns into an
 * exception.
 */
#include "spectra/grid_ranges.h"

#include <cmath>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

std::optional<ValueRange> RangeOnAxis(const Axis& axis, double bound1, double bound2) {
    // The ranks serve only to show that a point is there; callers get the range and test
    // coordinates against it.
    if (!axis.RanksBetween(bound1, bound2)) return std::nullopt;
    return axis.Widened(bound1, bound2);
}

ValueRange RangeWithPoints(const spectre& spectrum, char axisName, const Axis& axis, double bound1,
                           double bound2) {
    // Must precede the search: the message of ThrowNoPointBetween calls RunOf, which needs a
    // point.
    if (axis.size() == 0) throw OperationError(Concat('"', spectrum.name, "\" has no points"));
    if (const std::optional<ValueRange> range = RangeOnAxis(axis, bound1, bound2)) return *range;
    ThrowNoPointBetween(spectrum, axisName, bound1, bound2, axis);
}

Axis InOrder(const spectre& spectrum, Axis axis, char axisName) {
    if (axis.ordered()) return axis;
    throw OperationError(
        Concat("The ", axisName, " of \"", spectrum.name,
               "\" are not listed in order: each point must lie at or beyond the one before it"));
}

std::string RunOf(const Axis& axis) {
    if (axis.ordered()) return Concat("from ", axis.first(), " to ", axis.last());
    // Points listed as 0, 5, 2 read "from 0 to 5", not "from 0 to 2".
    return Concat("from ", axis.span().min, " to ", axis.span().max);
}

void ThrowNoPointBetween(const spectre& spectrum, char axisName, double bound1, double bound2,
                         const Axis& axis) {
    throw OperationError(Concat("No point of \"", spectrum.name, "\" lies between ", axisName, " = ", bound1,
                                " and ", bound2, ": it runs ", RunOf(axis)));
}

}  // namespace korvane
