#include "spectra/grid_ranges.h"

#include <cmath>

#include "base/rounding.h"

namespace korvane {

ValueRange RangeOnGrid(double bound1, double bound2, double first, double last, int size) {
    if (std::isnan(bound1) || std::isnan(bound2)) return {NAN, NAN};
    const double slack = size < 2 ? 0 : kGridTolerance * std::abs(last - first) / (size - 1);
    return {MinOf(bound1, bound2) - slack, MaxOf(bound1, bound2) + slack};
}

}  // namespace korvane
