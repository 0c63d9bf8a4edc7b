// Moving a curve onto another range or step, and splicing two. The step of a curve is taken from its first
// and last points. What cannot be done throws OperationError.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// The points of the curve's grid, continued both ways with its step, that lie between the bounds, whichever
/// is the higher. Each point of the curve among them keeps its x and value; the others are 0. Throws
/// OperationError when none of the curve's points is among them.
spectre OnRange(const spectre& curve, double first, double last);

/// The points whose x lies between the bounds, ends included, whichever is the higher: each with its x and
/// value, in the curve's order. Throws OperationError when no point lies there.
spectre ExtractedRange(const spectre& curve, double bound1, double bound2);

/// The contents of bins of that width, counted in points of the curve: wider bins hold more. Each point
/// stands for its cell of one step around it, which the bins that it overlaps share in proportion, so the
/// bins hold all the curve's counts, each once, and nothing from beyond its cells. The bins are centred on
/// the first x and its multiples of the new step, as many either way as the cells reach. x must increase, and
/// the step be above 0.
spectre Rebinned(const spectre& curve, double step);

/// Interpolated at that step.
spectre ResampledCurve(const spectre& curve, double step);

/// The points of `low` up to x = `splice` included, then those of `high` beyond it, but for its first and
/// last points.
spectre Spliced(const spectre& low, const spectre& high, double splice);

/// Multiplies a curve by x², which shows how compact a scatterer is.
spectre KratkyPlot(const spectre& curve);

}  // namespace korvane
