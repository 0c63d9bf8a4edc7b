// Which coordinates of a grid lie between two bounds, allowing for the rounding of coordinates that were
// computed as first + index * step.
#pragma once

#include "spectra/axis.h"
#include "spectra/points.h"

namespace korvane {

/// A position within this share of a step from a point of a grid is on it, but for rounding.
inline constexpr double kGridTolerance = 1e-9;

/// The coordinates between two bounds, whichever is the higher, widened by that share of the mean step of an
/// axis from `first` to `last` over `size` points, so that a bound typed as 0.3 takes the point at
/// 0.30000000000000004. A NaN bound gives a range that holds nothing.
ValueRange RangeOnGrid(double bound1, double bound2, double first, double last, int size);

/// Whether a coordinate of the axis lies in the range.
bool HoldsPoint(const Axis& axis, const ValueRange& range);

/// The same range on an axis of `spectrum`, which must hold a point of it. Throws OperationError that names
/// the spectrum, the axis and the bounds when none lies between them, as for a NaN bound or no points.
ValueRange RangeWithPoints(const spectre& spectrum, char axisName, const Axis& axis, double bound1,
                           double bound2);

}  // namespace korvane
