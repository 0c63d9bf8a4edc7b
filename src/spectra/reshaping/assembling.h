// Building an image out of curves, or out of two images. A row runs along x and a column along y.
#pragma once

#include <optional>

#include "spectra/spectre.h"

namespace korvane {

/// An image of one row at that y, with that type of y axis.
spectre AsRow(const spectre& curve, double y, const std::string& typY);
/// An image of one column at x = 0.
spectre AsColumn(const spectre& curve);

/// The image with one more column, whose x is its index. A curve that is too short is filled with 0, and one
/// that is too long is cut. Both axes become "raw".
spectre WithColumn(const spectre& image, const spectre& curve);
/// The same for a row. When it is given its y, the image keeps the types of its axes.
spectre WithRow(const spectre& image, const spectre& curve, std::optional<double> y);

/// How two images differ in the types and the steps of their axes: a sentence for each difference.
std::vector<std::string> Incompatibilities(const spectre& a, const spectre& b);

/// Both images on a grid with the steps of `a`. Where they overlap, `b` wins; where neither lies, the value
/// is 0. Throws OperationError when there is no such grid.
spectre Merged(const spectre& a, const spectre& b);

}  // namespace korvane
