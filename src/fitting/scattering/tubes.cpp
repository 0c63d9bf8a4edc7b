/*
 * Traces rays off the flat facets of tube walls and gathers them on detector maps. ForEachFacet
 * walks through the sampled orientations and hands each facet to the visitor that a plot supplies;
 * the visitor works out the outgoing rays, and AddRay drops them into pixels. PlotTubeReflection
 * sends one fixed beam at the facets and splits it by the Fresnel formulas.
 * PlotVectorStructureFactor goes the other way: it fixes the momentum that a facet gives, derives
 * the incoming ray, and weighs it by how close that ray lies to the beam.
 */
#include "fitting/scattering/tubes.h"

#include <algorithm>

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"
#include "spectra/interpolation.h"

namespace korvane {
namespace {

constexpr double kMetresPerNm = 1e-9;
constexpr double kSquareMicronsPerSquareMetre = 1e12;

// The axis and the normal are perpendicular unit vectors. The weight is not divided among the
// facets; PlotTubeReflection does that itself in facetShare.
struct Facet {
    Vector3 axis;    ///< of its tube
    Vector3 normal;  ///< pointing inwards
    double weight;   ///< of the tube's orientation
};

/// Visits every facet in every orientation, and reports after each sample of omega.
void ForEachFacet(const Population& population, int facets, const Progress& progress,
                  const std::function<void(const Facet&)>& visit) {
    if (facets < 1) throw OperationError("A tube needs at least 1 facet");
    for (int done = 0; const auto& omega : population[kOmega]) {
        for (const auto& chi : population[kChi]) {
            // Two unit vectors across the axis, so that each facet's normal is a unit vector too.
            const ObjectFrame frame(omega.value, chi.value);
            const Vector3& first = frame.c;
            const Vector3 second = GetCrossProduct(frame.a, first);
            for (int facet = 0; facet < facets; ++facet) {
                // With 360 facets the normals turn by 1° each: facet 0 points along −first and
                // facet 90 along −second. The minus signs turn them towards the axis.
                const double phi = 2 * kPi * facet / facets;
                visit({frame.a, -std::cos(phi) * first - std::sin(phi) * second, omega.weight * chi.weight});
            }
        }
        if (progress) progress(++done, static_cast<int>(population[kOmega].size()));
    }
}

// Inverts the coordinates of QGrid::Map, where index nr lies at 0, so the map must come from the
// same grid. With dq = 0.005 and nr = 100, a ray at x = 0.012 gives 102.4 and lands whole in
// column 102.
void AddRay(spectre& map, const QGrid& grid, const Vector3& ray, double intensity) {
    const int i = RoundToInt(ray.x / grid.dq + grid.nr);
    const int j = RoundToInt(ray.y / grid.dq + grid.nr);
    if (map.Contains(i, j)) map(i, j).value += intensity;
}

/// A ray that a facet turns by the momentum K.
struct Deflection {
    double k;
    double along;   ///< the wave vector's components along the tube
    double across;  ///< and against the facet's normal
    double strength;
};

// Gives 2nr + 1 entries per wavelength, for K from −nr·dq to nr·dq. Mirroring reverses the
// component against the normal, so that component must be K/2 for the ray to turn by K; hence sin
// θ = K / 2k.
std::vector<Deflection> Deflections(const Population& population, const QGrid& grid,
                                    const spectre& structureFactor) {
    const Interpolator1D structure(structureFactor);
    std::vector<Deflection> deflections;
    for (const auto& [wavelength, weight] : population[kWavelength]) {
        const double k = WaveNumber(wavelength);
        for (int j = -grid.nr; j <= grid.nr; ++j) {
            const double K = j * grid.dq;
            const double theta = std::asin(K / (2 * k));
            deflections.push_back({k, k * std::cos(theta), k * std::sin(theta), weight * structure(K)});
        }
    }
    return deflections;
}

}  // namespace

std::array<spectre, 3> PlotTubeReflection(const ScatteringModel& model, const QGrid& grid, const Tubes& tubes,
                                          const Progress& progress) {
    const Population population = BuildModelDistributions(model);
    const double wallArea =
        model.values[kLength] * kMetresPerNm * 2 * kPi * model.values[kRadius] * kMetresPerNm;
    // The wall area of one facet per unit of beam area. A length of 100, a radius of 25 and 100
    // tubes per µm² give 0.0157 µm² · 100 = 1.57, or 0.00436 for each of 360 facets. With 0 facets
    // this is not finite, but ForEachFacet throws before it is used.
    const double facetShare = wallArea / tubes.facets * tubes.density * kSquareMicronsPerSquareMetre;
    const Vector3 beam{0, 0, population.k0};
    const double kMatrix = tubes.matrixIndex() * population.k0;
    spectre reflected = grid.Map();
    spectre transmitted = reflected;

    ForEachFacet(population, tubes.facets, progress, [&](const Facet& facet) {
        const Vector3& n = facet.normal;
        const double kn = -GetDotProduct(beam, n);
        // The normals point inwards, so kn is positive where the beam meets a wall from inside the
        // tube. Facets on the opposite side, or edge-on to the beam, add nothing.
        if (!(kn > 0)) return;
        // The beam's direction within the facet: the beam equals kt·tangent − kn·n, and mirroring
        // reverses only the second term.
        const Vector3 tangent =
            NormalizeVector(GetCrossProduct(NormalizeVector(GetCrossProduct(n, beam)), n));
        const double kt = GetDotProduct(beam, tangent);
        const double flux = facet.weight * facetShare * kn / population.k0;
        const Vector3 mirrored = kn * n + kt * tangent;

        // kt is unchanged through the wall, so the normal part is what the matrix's wave number
        // leaves over. With matrix = 100 the index is 0.9999, and below about 0.81° to the facet
        // nothing is left, which means total reflection.
        if (const double insideSquared = kMatrix * kMatrix - kt * kt; insideSquared >= 0) {
            const double inside = std::sqrt(insideSquared);
            AddRay(reflected, grid, mirrored, flux * std::pow((kn - inside) / (kn + inside), 2));
            AddRay(transmitted, grid, kt * tangent - inside * n, flux * std::pow(2 * kn / (kn + inside), 2));
        } else {
            AddRay(reflected, grid, mirrored, flux);
            AddRay(transmitted, grid, kMatrix * tangent, flux * 4 * kn * kn / (kn * kn - insideSquared));
        }
    });

    spectre total = reflected;
    for (std::size_t index = 0; index < total.size(); ++index)
        total.data()[index].value += transmitted.data()[index].value;
    RequireFiniteValues(total);
    // Tubes along the beam (ω = χ = 0) offer it no facet, and rays turned off the Q range fall nowhere.
    if (std::ranges::all_of(total.data(), [](const spectrepoint& point) { return point.value == 0; })) {
        throw OperationError(Concat(
            "No ray that the tubes reflect or transmit falls on the map at omega = ", model.values[kOmega],
            " and chi = ", model.values[kChi], ": tilt the tubes towards the beam, or widen the Q range"));
    }
    return {std::move(total), std::move(reflected), std::move(transmitted)};
}

spectre PlotVectorStructureFactor(const ScatteringModel& model, const QGrid& grid, const Tubes& tubes,
                                  const spectre& structureFactor, const Progress& progress) {
    constexpr double kLeastWidth = 1e-9;
    spectre map = grid.Map();
    const Population population = BuildModelDistributions(model);
    // The fwhm serves directly as the Gaussian's sigma. The tiny addition keeps a divergence of 0
    // from giving 0 / 0 for a ray exactly along the beam.
    const double width = ToRadians(model.distributions[kDivergence].fwhm) + kLeastWidth;
    const std::vector<Deflection> deflections = Deflections(population, grid, structureFactor);

    ForEachFacet(population, tubes.facets, progress, [&](const Facet& facet) {
        for (const Deflection& deflection : deflections) {
            // This vector has length k, and its mirror image differs from it by K along the
            // normal.
            const Vector3 incident = deflection.along * facet.axis - deflection.across * facet.normal;
            // Rounding may leave the cosine just above 1.
            const double offBeam = std::acos(std::min(incident.z / deflection.k, 1.0));
            const double share = std::exp(-offBeam * offBeam / (2 * width * width));
            const Vector3 mirrored = GetDotProduct(incident, facet.axis) * facet.axis -
                                     GetDotProduct(incident, facet.normal) * facet.normal;
            AddRay(map, grid, mirrored, facet.weight * deflection.strength * share);
        }
    });
    RequireFiniteValues(map);
    return map;
}

}  // namespace korvane
