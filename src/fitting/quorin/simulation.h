// Time-of-flight reflectometry on a tilting sample: from a reflectivity to the measured map, and back.
// A map has the incidence angle in degrees along x, and the wavelength along y.
#pragma once

#include "fitting/quorin/grid.h"
#include "spectra/spectre.h"

namespace korvane {

struct MapGrid {
    RegularGrid theta;
    RegularGrid lambda;

    /// Throws OperationError when an end is not finite, as a wavelength of 0 makes it.
    ValueRange QzRange() const;
};

/// R(Qz) times the white beam at each angle and wavelength.
spectre SimulateMap(const spectre& reflectivity, const spectre& whiteBeam, const MapGrid& grid);

/// The mean of map / white beam in each bin of Qz, at the mean Qz of the bin's points. A bin that no point
/// reaches has its centre as x, and the value NaN.
spectre ReconstructReflectivity(const spectre& map, const spectre& whiteBeam, const MapGrid& grid,
                                const RegularGrid& qz);

struct Smeared {
    spectre kernel;
    spectre result;
};

/// Convolution with a Gaussian of that many points each way, on the data's own grid. The widths are standard
/// deviations in the units of the axes. The kernel is sampled, not renormalised.
Smeared SmearMap(const spectre& map, int points, double sigmaX, double sigmaY);
Smeared SmearCurve(const spectre& curve, int points, double sigma);

}  // namespace korvane
