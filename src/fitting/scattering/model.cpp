#include "fitting/scattering/model.h"

#include <algorithm>

#include "base/angles.h"

namespace korvane {

bool ScatteringModel::anyDistribution() const {
    return std::ranges::any_of(distributions, &Distribution::enabled);
}

ObjectFrame::ObjectFrame(double omega, double chi) {
    const double sinOmega = std::sin(ToRadians(omega));
    const double cosOmega = std::cos(ToRadians(omega));
    const double sinChi = std::sin(ToRadians(chi));
    const double cosChi = std::cos(ToRadians(chi));
    a = {cosChi * sinOmega, sinChi, cosChi * cosOmega};
    b = {-sinOmega * sinChi, cosChi, -sinChi * cosOmega};
    c = {cosOmega, 0, -sinOmega};
}

Population BuildModelDistributions(const ScatteringModel& model) {
    Population population{.objectShape = model.objectShape,
                          .k0 = WaveNumber(model.values[kWavelength]),
                          .norm = model.values[kNorm]};
    std::ranges::transform(model.values, model.distributions, population.samples.begin(), SampleGaussian);
    population.orientations = Combined(population[kOmega], population[kChi],
                                       [](double omega, double chi) { return ObjectFrame(omega, chi); });
    return population;
}

}  // namespace korvane
