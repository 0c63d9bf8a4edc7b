// Moving a curve onto another range or step, and splicing two. The step of a curve is taken from its first
// and last points. What cannot be done throws OperationError.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// The same step from `first` to `last`. Each point takes the value at its x, or at the point before; 0
/// beyond the curve.
spectre OnRange(const spectre& curve, double first, double last);

/// The points whose x lies between the bounds, ends included, whichever is the higher: each with its x and
/// value, in the curve's order. Throws OperationError when no point lies there.
spectre ExtractedRange(const spectre& curve, double bound1, double bound2);

/// The contents of bins of that width, centred from the first x on, counted in points of the curve: wider
/// bins hold more. There are as many as it takes for every point to fall in one. x must increase.
spectre Rebinned(const spectre& curve, double step);

/// Interpolated at that step.
spectre ResampledCurve(const spectre& curve, double step);

/// The points of `low` up to x = `splice` included, then those of `high` beyond it, but for its first and
/// last points.
spectre Spliced(const spectre& low, const spectre& high, double splice);

/// Multiplies a curve by x², which shows how compact a scatterer is.
spectre KratkyPlot(const spectre& curve);

}  // namespace korvane
