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

/// For each x (or y), the sum of the values in the band. Its mon is 1 plus the sum of their mons.
spectre ProjectOnX(const spectre& image, double ymin, double ymax);
spectre ProjectOnY(const spectre& image, double xmin, double xmax);

double SumInRange(const spectre& curve, double xmin, double xmax);
double SumInBox(const spectre& image, double xmin, double ymin, double xmax, double ymax);
double SumAll(const spectre& spectrum);

/// An image's values on a circle, interpolated at each whole degree from the x axis, whichever way the axes
/// run. Throws OperationError for an image that does not extend along both x and y.
spectre CircularProfile(const spectre& image, double xc, double yc, double r);

}  // namespace korvane
