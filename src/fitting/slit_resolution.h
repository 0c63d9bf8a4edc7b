// The geometric profile of a beam defined by two slits.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// All in mm.
struct SlitGeometry {
    double firstWidth;
    double secondWidth;
    double collimationDistance;  ///< from the first slit to the second
    double detectorDistance;     ///< from the second slit to the detector
    double detectorWidth;
    double step;  ///< between detector positions, and between ray origins in the first slit
};

/// For each detector position, the rays from the first slit that pass through the second. Throws
/// OperationError for a step that is not positive, or so small that there would be no end of rays.
spectre SlitProfile(const SlitGeometry& geometry);

}  // namespace korvane
