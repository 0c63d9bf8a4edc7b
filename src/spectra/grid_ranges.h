// Which coordinates of a grid lie between two bounds, allowing for the rounding of coordinates that were
// computed as first + index * step.
#pragma once

#include <optional>
#include <string>

#include "spectra/axis.h"
#include "spectra/points.h"

namespace korvane {

/// The coordinates between two bounds, whichever is the higher, widened by the axis's tolerance so that a
/// bound typed as 0.3 takes the point at 0.30000000000000004; or nothing when no point of the axis lies in
/// it, as for a NaN bound or an axis of no points.
std::optional<ValueRange> RangeOnAxis(const Axis& axis, double bound1, double bound2);

/// The same range on an axis of `spectrum`, which must hold a point of it. Throws OperationError that names
/// the spectrum, the axis and the bounds when none lies between them, as for a NaN bound or no points.
ValueRange RangeWithPoints(const spectre& spectrum, char axisName, const Axis& axis, double bound1,
                           double bound2);

/// The axis, when its points are listed in order, rising or falling; else throws OperationError, as an
/// operation that reads neighbouring points as neighbours must.
Axis InOrder(const spectre& spectrum, Axis axis, char axisName);

/// "from 3 to 0": the ends of an axis as it runs, or its lowest and highest points when it is listed out of
/// order, where the first and the last point need not be its ends. The axis must have a point.
std::string RunOf(const Axis& axis);

/// Throws the OperationError of RangeWithPoints.
[[noreturn]] void ThrowNoPointBetween(const spectre& spectrum, char axisName, double bound1, double bound2,
                                      const Axis& axis);

}  // namespace korvane
