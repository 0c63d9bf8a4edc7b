// Other grids for an image, and parts of images and volumes. What cannot be done throws OperationError.
#pragma once

#include "spectra/maps/box.h"

namespace korvane {

/// These two rewrite an axis in place, as start + index × step.
void SetXAxis(spectre& spectrum, double start, double step, const std::string& type);
void SetYAxis(spectre& spectrum, double start, double step, const std::string& type);

/// Interpolated at those steps, from the first point toward the last along each axis, whichever way the axis
/// runs. Where rounding puts the last row or column past the source's edge, it takes the edge's values.
spectre ResampledImage(const spectre& image, double xStep, double yStep);

/// The values along a segment, against x. It is cut into Round(length / step) + 1 pieces, with a point at the
/// start of each: there is none at `end`. A point off the image is 0; a segment of which no point lies on
/// it throws OperationError.
spectre SegmentProfile(const spectre& image, MapPosition start, MapPosition end, double step);

/// How much of a volume's monitor goes to one of its planes. The numbers are those of "NormMoniteur".
enum class MonitorShare { kWhole = 0, kEqual = 1, kByInterval = 2 };

/// The layer k, with the volume's comment, types and parameters, and its z as the parameter "lt".
spectre PlaneOf(const spectre& volume, int k, MonitorShare share);

}  // namespace korvane
