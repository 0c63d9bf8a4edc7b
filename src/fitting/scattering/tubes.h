// Two ray-tracing experiments on tubes whose walls are made of flat facets. Rays that miss the map are lost.
#pragma once

#include "fitting/maps.h"
#include "fitting/scattering/model.h"
#include "fitting/scattering/q_grid.h"

namespace korvane {

struct Tubes {
    int facets = 360;
    double density = 100;  ///< per µm²
    double matrix = 100;   ///< how far the refractive index around the tubes is below 1, in millionths

    double matrixIndex() const { return 1 - matrix * 1e-6; }
};

/// The maps of all the rays that meet a wall, of those reflected, and of those transmitted.
std::array<spectre, 3> PlotTubeReflection(const ScatteringModel& model, const QGrid& grid, const Tubes& tubes,
                                          const Progress& progress = {});

/// The map of the rays that each facet reflects with the strength S(K), as far as they come from within the
/// beam. Its angular width is the width of the model's divergence.
spectre PlotVectorStructureFactor(const ScatteringModel& model, const QGrid& grid, const Tubes& tubes,
                                  const spectre& structureFactor, const Progress& progress = {});

}  // namespace korvane
