// Cuts and projections of an image into curves, and sums of values. All bounds are included.
// A curve carries the image's typX, whichever way it runs, and is named when it is stored.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// The line of points nearest to that y (or x), the axis being taken as uniform. Throws OperationError when
/// it lies outside the grid.
spectre CutAlongX(const spectre& image, double y);
spectre CutAlongY(const spectre& image, double x);
/// The same by index, which must lie in the grid.
spectre CutAlongRow(const spectre& image, int j);
spectre CutAlongColumn(const spectre& image, int i);

/// Bounds come in either order, and take a point that rounding put just past them (RangeOnGrid). A range
/// that holds no point of the spectrum is an OperationError.

/// For each x (or y), the sum of the values in the band. Its mon is 1 plus the sum of their mons.
spectre ProjectOnX(const spectre& image, double y1, double y2);
spectre ProjectOnY(const spectre& image, double x1, double x2);

double SumInRange(const spectre& curve, double x1, double x2);
double SumInBox(const spectre& image, double x1, double y1, double x2, double y2);
double SumAll(const spectre& spectrum);

/// An image's values on a circle, interpolated at each whole degree from the x axis, whichever way the axes
/// run. Throws OperationError for an image that does not extend along both x and y.
spectre CircularProfile(const spectre& image, double xc, double yc, double r);

}  // namespace korvane
