/*
 * Each plot but the last builds a population from the model once, then evaluates a form factor at
 * every point of a grid, handing over a cost estimate with the work. The eigenaxis plot feeds the
 * grid's coordinates to the object directly; the detector maps first place the point on the Ewald
 * sphere and average over orientations. The magnetic plots add an average over magnetisation
 * directions, made separately from that of the objects.
 */
#include "fitting/scattering/form_factor_plots.h"

#include "base/angles.h"
#include "base/error.h"
#include "fitting/scattering/form_factors.h"

namespace korvane {
namespace {

// Unit vectors, with chi M measured from z and omega M turning about z: angles of 0 and 90 give
// (1, 0, 0), and chi M = 0 gives (0, 0, 1) whatever omega M is.
SamplesOf<Vector3> MagnetisationDirections(const Population& population) {
    return Combined(population[kOmegaM], population[kChiM], [](double omega, double chi) {
        const double across = std::sin(ToRadians(chi));
        return Vector3{across * std::cos(ToRadians(omega)), across * std::sin(ToRadians(omega)),
                       std::cos(ToRadians(chi))};
    });
}

/// The moments of |M⊥|. Turning the object turns both vectors alike, so its orientation plays no part.
Moments TransverseMagnetisation(const SamplesOf<Vector3>& directions, const Vector3& q) {
    // Around the centre q points every way in the x-y plane, so the squared part of m along it
    // averages to (m.x² + m.y²) / 2. A moment along x gives √0.5, one along z gives 1.
    const bool isCentre = q.x == 0 && q.y == 0;
    const Vector3 unit = NormalizeVector(q);
    return Average(directions, [&](const Vector3& m) {
        // The limit at q = 0 depends on the way there: this is its mean square around the centre.
        if (isCentre) return std::sqrt(1 - (m.x * m.x + m.y * m.y) / 2);
        // The double product is m less its part along q: its length is 0 for m along q, 1 across
        // it, and sin 60° = 0.87 at 60° to it.
        return GetNorm(GetCrossProduct(unit, GetCrossProduct(m, unit)));
    });
}

double MagneticCost(const Population& population, const SamplesOf<Vector3>& directions) {
    // The costs add, since the two averages run one after the other and are not nested.
    constexpr double kDirectionCost = 10;
    return OrientedAverageCost(population) + kDirectionCost * directions.size();
}

}  // namespace

spectre PlotFormFactorEigenaxis(const ScatteringModel& model, const QGrid& grid, Dimension dimension,
                                const Progress& progress) {
    Population population = BuildModelDistributions(model);
    if (dimension != Dimension::k3D) {
        // One sample of value 0 and weight 1 switches a size off, spread included. This has to
        // precede the cost estimate, which counts the samples.
        for (const ParameterCode code : {kLength, kDiameter, kThickness, kContrast1, kContrast2})
            population.samples[code] = {{0, 1}};
    }
    spectre points = dimension == Dimension::k1D   ? grid.Curve()
                     : dimension == Dimension::k2D ? grid.Map()
                                                   : grid.Volume();
    return MapOn(std::move(points), SizeAverageCost(population), progress, [&](const spectrepoint& q) {
        // The object's axis is the grid's z, and x is the direction across it that a wall's factor
        // depends on.
        return FormFactorIntensity(population, {q.z, q.y, q.x});
    });
}

std::optional<std::string> EigenaxisWarning(Shape shape, Dimension dimension) {
    // In 3D the length and the contrasts keep their samples. Below that a cylinder's segment has
    // length 0 and a dumbbell's contrasts are 0, so both amplitudes vanish at every q.
    if (dimension == Dimension::k3D) return std::nullopt;
    if (shape == Shape::kCylinder) return R"("Cylinder" is ambiguous in eigenaxis, use "disk")";
    if (shape == Shape::kDumbbell) return R"("Dumbbell" is ambiguous in eigenaxis, use "disk")";
    return std::nullopt;
}

spectre PlotFormFactorDetector(const ScatteringModel& model, const QGrid& grid, Dimension dimension,
                               const Progress& progress) {
    const Population population = BuildModelDistributions(model);
    if (dimension == Dimension::k3D) throw OperationError("Only the eigenaxis form factor has a 3D plot");
    if (dimension == Dimension::k2D) {
        return MapOn(grid.Map(), OrientedAverageCost(population), progress,
                     [&](const spectrepoint& q) { return ModelIntensity2D(population, q.y, q.x); });
    }
    // Only the curve gets this far: it is evaluated at one fixed orientation, so a spread of the
    // angles could not show in it.
    if (model.anyDistribution())
        throw OperationError("1D spectra with distributions in the detector basis are ambiguous");
    return MapOn(grid.Curve(), SizeAverageCost(population), {},
                 [&](const spectrepoint& q) { return ModelIntensity1D(population, q.x); });
}

spectre PlotDiffuseScattering(const ScatteringModel& model, const QGrid& grid, const Progress& progress) {
    const Population population = BuildModelDistributions(model);
    return MapOn(grid.Map(), OrientedAverageCost(population), progress, [&](const spectrepoint& q) {
        // The variance covers sizes and orientations together: amplitudes of 1 and 3 with equal
        // weights give 5 − 4 = 1, and a population of one sample gives 0.
        return OrientedAmplitude(population, OnEwaldSphere(q.x, q.y, population.k0)).variance;
    });
}

spectre PlotMagneticFormFactor(const ScatteringModel& model, const QGrid& grid, const Progress& progress) {
    const Population population = BuildModelDistributions(model);
    const auto directions = MagnetisationDirections(population);
    return MapOn(grid.Map(), MagneticCost(population, directions), progress, [&](const spectrepoint& q) {
        const Moments across = TransverseMagnetisation(directions, OnEwaldSphere(q.x, q.y, population.k0));
        // The two mean squares may be multiplied because the magnetisation's directions are
        // sampled independently of the objects. The intensity takes qy before qx, unlike the
        // sphere's function above.
        return across.meanSquare() * ModelIntensity2D(population, q.y, q.x);
    });
}

std::array<spectre, 3> PlotNuclearMagneticFormFactor(const ScatteringModel& model, const QGrid& grid,
                                                     const Progress& progress) {
    const Population population = BuildModelDistributions(model);
    const auto directions = MagnetisationDirections(population);
    const auto intensities = [&](const spectrepoint& point) {
        const Vector3 q = OnEwaldSphere(point.x, point.y, population.k0);
        // Means, not mean squares, are used here, because the two amplitudes interfere before they
        // are squared.
        const double amplitude = OrientedAmplitude(population, q).mean;
        const double nuclear = amplitude * model.values[kContrast1];
        const double magnetic =
            amplitude * model.values[kContrastM] * TransverseMagnetisation(directions, q).mean;
        // With nuclear = 3, magnetic = 1 and norm = 1 the maps get 16, 4 and 3: the last is a
        // quarter of the difference of the first two.
        const double up = nuclear + magnetic;
        const double down = nuclear - magnetic;
        const double norm = population.norm;
        return std::array{up * up * norm, down * down * norm, nuclear * magnetic * norm};
    };
    return MapsOn<3>(grid.Map(), MagneticCost(population, directions), progress, intensities);
}

spectre PlotDistribution(const ScatteringModel& model, ParameterCode code, const std::string& word) {
    // No population is built here, so the model has to be checked explicitly. The samples come
    // from the same function that fills a population, so the curve shows the weights that the
    // averages use.
    RequireSoundModel(model);
    const Samples samples = SampleGaussian(model.values[code], model.distributions[code]);
    if (samples.size() == 1) throw OperationError("No distribution in " + word);
    spectre curve(static_cast<int>(samples.size()));
    for (int i = 0; i < curve.nx(); ++i) {
        curve(i).x = samples[i].value;
        curve(i).value = samples[i].weight;
    }
    return curve;
}

}  // namespace korvane
