// Rotating a map, cutting a piece out of it, putting its axes in order, and dividing it by its monitor. The
// grid is taken as uniform. Each throws OperationError when it cannot be done.
#pragma once

#include <optional>

#include "spectra/interpolation.h"
#include "spectra/maps/box.h"

namespace korvane {

/// The map turned about its middle, from x toward y, on a grid of the same steps that holds all of it and has
/// the same middle. Points that it does not cover are 0. A turn by a quarter moves every point exactly.
spectre Rotated(const spectre& map, double degrees);

/// The points inside the box, on a grid of the same steps that starts at the box's lowest corner.
spectre Extracted(const spectre& map, const Box& box);

/// The same points in the order that makes both axes increase, which is the order the 2D interpolation reads.
spectre WithIncreasingAxes(const spectre& map);

/// Interpolates a map whose axes may run either way: the 2D interpolation itself reads only maps whose axes
/// increase, and would give 0 everywhere on any other. Throws OperationError for a map that does not extend
/// along both x and y, such as one of a single row. The map must outlive the sampler and keep its grid.
class MapSampler {
public:
    explicit MapSampler(const spectre& map);

    double operator()(double x, double y) const { return valueAt_(x, y); }

private:
    std::optional<spectre> sorted_;  ///< when the map's own axes do not both increase
    Interpolator2D valueAt_;
};

/// Divides the values in place, and sets the map's monitor to 1.
void DivideByMonitor(spectre& map, double monitor);

}  // namespace korvane
