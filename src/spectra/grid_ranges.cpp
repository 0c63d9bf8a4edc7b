#include "spectra/grid_ranges.h"

#include <cmath>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

ValueRange RangeOnGrid(double bound1, double bound2, double first, double last, int size) {
    if (std::isnan(bound1) || std::isnan(bound2)) return {NAN, NAN};
    const double slack = size < 2 ? 0 : kGridTolerance * std::abs(last - first) / (size - 1);
    return {MinOf(bound1, bound2) - slack, MaxOf(bound1, bound2) + slack};
}

std::optional<ValueRange> RangeOnAxis(const Axis& axis, double bound1, double bound2) {
    if (axis.size() == 0) return std::nullopt;
    const ValueRange range = RangeOnGrid(bound1, bound2, axis.first(), axis.last(), axis.size());
    for (int i = 0; i < axis.size(); ++i) {
        if (range.min <= axis[i] && axis[i] <= range.max) return range;
    }
    return std::nullopt;
}

ValueRange RangeWithPoints(const spectre& spectrum, char axisName, const Axis& axis, double bound1,
                           double bound2) {
    if (axis.size() == 0) throw OperationError(Concat('"', spectrum.name, "\" has no points"));
    if (const std::optional<ValueRange> range = RangeOnAxis(axis, bound1, bound2)) return *range;
    ThrowNoPointBetween(spectrum, axisName, bound1, bound2, axis.first(), axis.last());
}

void ThrowNoPointBetween(const spectre& spectrum, char axisName, double bound1, double bound2, double first,
                         double last) {
    throw OperationError(Concat("No point of \"", spectrum.name, "\" lies between ", axisName, " = ", bound1,
                                " and ", bound2, ": it runs from ", first, " to ", last));
}

}  // namespace korvane
