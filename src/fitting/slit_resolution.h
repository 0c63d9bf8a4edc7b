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
/// OperationError for a step, width or distance that is not a finite length above 0 (the detector's width and
/// distance may be 0), a step so small that there would be no end of rays, and a profile that no ray reaches.
spectre SlitProfile(const SlitGeometry& geometry);

}  // namespace korvane
