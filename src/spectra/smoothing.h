// Smoothing by a moving window. What cannot be done throws OperationError.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// The mean of 2h + 1 points, h being (width - 1) / 2 rounded. Points nearer than h to an end keep their
/// value.
spectre SmoothedCurve(const spectre& curve, double width);
/// The same over a square.
spectre SmoothedImage(const spectre& image, double width);

/// For each point, the sum of the values within `radius` indices whose mon is not 0. One that differs from
/// the point in all three indices is divided by its distance. The result's mons are 0.
spectre NeighbourSums(const spectre& volume, int radius);

}  // namespace korvane
