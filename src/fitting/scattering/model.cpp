/*
 * A model is checked, each of its parameters is expanded into weighted samples, and every pairing
 * of the two object angles is turned into a frame. The trigonometry is thus done once, before any
 * point of a map is evaluated.
 */
#include "fitting/scattering/model.h"

#include <algorithm>

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"

namespace korvane {

bool ScatteringModel::anyDistribution() const {
    return std::ranges::any_of(distributions, &Distribution::enabled);
}

// The three vectors are orthonormal, so a change of frame keeps the length of q. At angles of 0, a
// is z, b is y and c is x. Omega = 90 turns a to x; chi turns a and b about c, which does not
// depend on it.
ObjectFrame::ObjectFrame(double omega, double chi) {
    const double sinOmega = std::sin(ToRadians(omega));
    const double cosOmega = std::cos(ToRadians(omega));
    const double sinChi = std::sin(ToRadians(chi));
    const double cosChi = std::cos(ToRadians(chi));
    a = {cosChi * sinOmega, sinChi, cosChi * cosOmega};
    b = {-sinOmega * sinChi, cosChi, -sinChi * cosOmega};
    c = {cosOmega, 0, -sinOmega};
}

const char* ParameterWord(ParameterCode code) {
    // The order must follow that of the parameter codes, which index the table.
    static constexpr const char* kWords[kParameterCount] = {
        "omega",      "chi",    "radius", "length", "diameter", "thickness", "contrast 1",
        "contrast 2", "dtheta", "lambda", "norm",   "omega M",  "chi M",     "contrast M",
    };
    return kWords[code];
}

void RequireSoundModel(const ScatteringModel& model) {
    for (int row = 0; row < kParameterCount; ++row) {
        const char* word = ParameterWord(static_cast<ParameterCode>(row));
        const double value = model.values[row];
        if (!std::isfinite(value))
            throw OperationError(Concat("The ", word, " is ", value, ": a finite number is needed"));
        const Distribution& spread = model.distributions[row];
        // A width counts only while its distribution is enabled, but every value must be finite,
        // even one that the shape does not use.
        if (spread.enabled && !std::isfinite(spread.fwhm))
            throw OperationError(
                Concat("The width of the ", word, " is ", spread.fwhm, ": a finite number is needed"));
    }
    if (!(model.values[kWavelength] > 0))
        throw OperationError(Concat("The lambda must be above 0, not ", model.values[kWavelength]));
}

Population BuildModelDistributions(const ScatteringModel& model) {
    RequireSoundModel(model);
    Population population{.objectShape = model.objectShape,
                          .k0 = WaveNumber(model.values[kWavelength]),
                          .norm = model.values[kNorm]};
    std::ranges::transform(model.values, model.distributions, population.samples.begin(), SampleGaussian);
    // A positive lambda can still have samples at or below 0 when its spread is wide: a sample 1.5
    // below a centre of 1 lies at −0.5.
    for (const auto& [wavelength, weight] : population[kWavelength]) {
        if (!(wavelength > 0)) {
            throw OperationError(Concat("The distribution of the lambda reaches ", wavelength,
                                        ": every wavelength must be above 0"));
        }
    }
    population.orientations = Combined(population[kOmega], population[kChi],
                                       [](double omega, double chi) { return ObjectFrame(omega, chi); });
    return population;
}

}  // namespace korvane
