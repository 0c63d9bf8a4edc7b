// Images of lines, to be added to a map as markers. What cannot be done throws OperationError.
#pragma once

#include "spectra/maps/box.h"
#include "spectra/new_grids.h"

namespace korvane {

/// These three have the grid of `image`, with `value` less than half a step from the line and 0 elsewhere.
/// They throw OperationError for a line that marks no point, such as one beyond the image.
spectre LineAtX(const spectre& image, double x, double value);
spectre LineAtY(const spectre& image, double y, double value);
/// The distance is taken along y, and the ends may come in either order. A segment along y has no slope, and
/// throws OperationError.
spectre LineBetween(const spectre& image, MapPosition start, MapPosition end, double value);

/// 1 on lines that far apart, from the first point of each axis on, and 0 between them.
spectre GridLines(const UniformAxis& x, double xSpacing, const UniformAxis& y, double ySpacing);

}  // namespace korvane
