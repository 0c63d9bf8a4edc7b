// Curves and maps of a population's small-angle scattering.
#pragma once

#include <optional>
#include <string>

#include "fitting/dimension.h"
#include "fitting/maps.h"
#include "fitting/scattering/model.h"
#include "fitting/scattering/q_grid.h"

namespace korvane {

/// <|F|²> along the objects' own axes, without norm. In 1D and 2D every size but the radius counts as 0.
spectre PlotFormFactorEigenaxis(const ScatteringModel& model, const QGrid& grid, Dimension dimension,
                                const Progress& progress = {});

/// The warning for a shape of which that plot shows nothing, for want of a length.
std::optional<std::string> EigenaxisWarning(Shape shape, Dimension dimension);

/// norm × <|F|²> as a detector sees it: the very model that the small-angle fit compares with data, so a map
/// fitted back gives its own parameters. A curve takes no distributions.
spectre PlotFormFactorDetector(const ScatteringModel& model, const QGrid& grid, Dimension dimension,
                               const Progress& progress = {});

/// The map of <|F|²> − |<F>|², without norm.
spectre PlotDiffuseScattering(const ScatteringModel& model, const QGrid& grid, const Progress& progress = {});

/// The detector's map times <|M⊥|²>, where M⊥ is the part of the unit magnetisation across q.
spectre PlotMagneticFormFactor(const ScatteringModel& model, const QGrid& grid,
                               const Progress& progress = {});

/// With the mean nuclear and magnetic amplitudes N and M: the maps of (N + M)², (N − M)² and N·M, times norm.
std::array<spectre, 3> PlotNuclearMagneticFormFactor(const ScatteringModel& model, const QGrid& grid,
                                                     const Progress& progress = {});

/// The weights of a parameter's samples against their values. `word` names it if it has only one.
spectre PlotDistribution(const ScatteringModel& model, ParameterCode code, const std::string& word);

}  // namespace korvane
