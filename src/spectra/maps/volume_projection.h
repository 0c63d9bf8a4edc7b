// Summing a volume along one axis into a map. Axes are numbered 0 for x, 1 for y and 2 for z.
#pragma once

#include <array>

#include "spectra/spectre.h"

namespace korvane {

/// The map whose x and y are the volume's axes `abscissa` and `ordinate`, with the volume's monitor. It sums
/// the points whose third coordinate lies in that axis's entry of `ranges`, ends included. Throws
/// OperationError when the two axes are the same.
spectre ProjectVolume(const spectre& volume, int abscissa, int ordinate,
                      const std::array<ValueRange, 3>& ranges);

/// A range of z that holds that layer, counted from 0, and no other. Throws OperationError when there is
/// none.
ValueRange RangeOfLayer(const spectre& volume, int layer);

}  // namespace korvane
