// Corrections for the known defects of the 128 × 128 detector. A result has the grid of its source, and 0
// wherever no value lands.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// Moves the values of the first 64 columns up by one point, to line up the detector's two halves.
spectre WithHalvesAligned(const spectre& image);

/// The values of the first 128 × 128 points divided by 24², and moved down by `shift` along the first index.
/// Those that leave come back in so as to end at index 125. Throws OperationError for a smaller image, or a
/// shift outside 0 to 126.
spectre ScaledAndShifted(const spectre& image, int shift);

}  // namespace korvane
