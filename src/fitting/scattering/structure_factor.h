// The structure factor of hard spheres, and the intensity that it makes with a form factor.
#pragma once

#include "fitting/scattering/model.h"
#include "fitting/scattering/q_grid.h"

namespace korvane {

struct HardSpheres {
    double sigma = 50;  ///< the least distance between two centres, in nm
    double packingDensity = 0.45;
};

/// S(Q) in the approximation of Percus and Yevick, on the grid's curve.
spectre ComputePercusYevick(const HardSpheres& spheres, const QGrid& grid);

/// S(Q) averaged over a wavelength band of ±5 %.
spectre AverageOverWavelengthBand(const spectre& structureFactor);

/// The curve times S(x).
spectre IntensityCurve(spectre formFactor, const spectre& structureFactor);

/// The map times S of the part of q across the objects' mean axis.
spectre IntensityMap(spectre formFactor, const spectre& structureFactor, const ScatteringModel& model);

}  // namespace korvane
