// Small-angle scattering at grazing incidence, in the distorted-wave Born approximation. The objects stand
// upright, and a map's x runs away from the surface. Nothing is scattered below the horizon.
#pragma once

#include "fitting/scattering/reflectivity.h"

namespace korvane {

/// Objects under the surface: the maps of the intensity, and of the product of the two transmissions.
std::array<spectre, 2> PlotDwbaBuried(const ScatteringModel& model, const QGrid& grid,
                                      const GrazingIncidence& incidence, const spectre& structureFactor,
                                      const Progress& progress = {});

/// Objects on the surface. The maps are: the intensity; the square of each of its four terms, in which the
/// wave is reflected never, before, after, and both before and after it is scattered; and qz.
std::array<spectre, 6> PlotDwbaSurface(const ScatteringModel& model, const QGrid& grid,
                                       const GrazingIncidence& incidence, const spectre& structureFactor,
                                       const Progress& progress = {});

}  // namespace korvane
