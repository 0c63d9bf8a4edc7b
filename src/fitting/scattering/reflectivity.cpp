/*
 * Computes how a flat substrate reflects and transmits neutrons, and plots this as curves against
 * qz or as the specular spot on a detector map. The Fresnel routines start from
 * RefractedNormalSquared, whose sign separates total reflection from refraction. PlotRandT
 * averages the routine it is given over the sampled rays, while PlotSpecularMap uses one
 * reflectivity for the whole map. Both plots check the substrate first, because the Fresnel
 * routines take Nb as it comes.
 */
#include "fitting/scattering/reflectivity.h"

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"

namespace korvane {
namespace {

constexpr double kFresnelCost = 60;

// Half of fullWidth serves as sigma, so the value is 1 at the centre and exp(−1/2), about 0.61, at
// half the full width. The sign of the width does not matter, but a width of 0 would give 0 / 0 at
// the centre.
double Gaussian(double distance, double fullWidth) {
    const double sigma = fullWidth / 2;
    return std::exp(-distance * distance / (2 * sigma * sigma));
}

/// A substrate of density 0 or below has no critical angle, and at θ = 0 its reflection is 0 / 0.
void RequireSoundSubstrate(double Nb) {
    if (!(Nb > 0 && std::isfinite(Nb))) {
        // Told as it is typed, in units of 1e-4 nm⁻².
        throw OperationError(Concat("The substrate's Nb must be a finite number above 0, not ", Nb * 1e4));
    }
}

}  // namespace

void GrazingIncidence::RequireSound() const {
    RequireSoundSubstrate(Nb());
    if (!std::isfinite(thetaIn))
        throw OperationError(Concat("The angle θ is ", thetaIn, ": a finite number is needed"));
}

double CriticalAngle(double refractiveIndex) {
    return ToDegrees(std::acos(refractiveIndex));
}

double RefractiveIndex(double wavelength, double Nb) {
    return 1 - wavelength * wavelength * Nb / (2 * kPi);
}

// The component along the surface, k cos θ, is the same on both sides, so the normal part is what
// remains of (nk)². For Nb = 5.75e-4 and a wavelength of 1, n is about 1 − 9.15e-5 and the sign
// changes near 0.775°.
double RefractedNormalSquared(double theta, double wavelength, double Nb) {
    const double k = WaveNumber(wavelength);
    const double inside = k * RefractiveIndex(wavelength, Nb);
    const double along = k * std::cos(theta);
    return inside * inside - along * along;
}

FresnelIntensities ComputeFresnelRT(double theta, double wavelength, double Nb) {
    const double normalSquared = RefractedNormalSquared(theta, wavelength, Nb);
    if (normalSquared >= 0) return SquaredFresnelAmplitudes(theta, wavelength, Nb);
    const double kz = WaveNumber(wavelength) * std::sin(theta);
    // T rises from 0 at θ = 0 towards 4 as normalSquared nears 0. The branch above gives the same
    // 4 at that point, so the curve has no jump.
    return {1, 4 * kz * kz / (kz * kz - normalSquared)};
}

FresnelAmplitudes ComputeFresnelAmplitudes(double theta, double wavelength, double Nb) {
    const double kz = WaveNumber(wavelength) * std::sin(theta);
    // A negative square must give an imaginary component, for which |r| is 1; the square root of a
    // real number would give NaN there.
    const auto refracted = std::sqrt(std::complex(RefractedNormalSquared(theta, wavelength, Nb)));
    return {(kz - refracted) / (kz + refracted), 2 * kz / (kz + refracted)};
}

FresnelIntensities SquaredFresnelAmplitudes(double theta, double wavelength, double Nb) {
    const auto [r, t] = ComputeFresnelAmplitudes(theta, wavelength, Nb);
    return {std::norm(r), std::norm(t)};
}

SamplesOf<Ray> RaysOf(const Population& population) {
    return Combined(population[kDivergence], population[kWavelength], [](double degrees, double wavelength) {
        return Ray{ToRadians(degrees), wavelength};
    });
}

std::array<spectre, 2> PlotRandT(const ScatteringModel& model, const QGrid& grid, double Nb,
                                 FresnelRoutine fresnel) {
    RequireSoundSubstrate(Nb);
    const Population population = BuildModelDistributions(model);
    const auto rays = RaysOf(population);
    return MapsOn<2>(grid.SpecularCurve(), kFresnelCost * rays.size(), {}, [&](const spectrepoint& qz) {
        const double theta = std::asin(qz.x / (2 * population.k0));
        std::array<double, 2> sums{};
        for (const auto& [ray, weight] : rays) {
            const auto [R, T] = fresnel(theta + ray.deviation, ray.wavelength, Nb);
            sums[0] += weight * R;
            sums[1] += weight * T;
        }
        return sums;
    });
}

spectre PlotSpecularMap(const ScatteringModel& model, const QGrid& grid, const GrazingIncidence& incidence,
                        double dQx, double dQy, const Progress& progress) {
    incidence.RequireSound();
    // No Population is built here, so the model needs its own check. The wavelength comes straight
    // from the values, and its distribution plays no part.
    RequireSoundModel(model);
    if (!(std::abs(dQx) > 0 && std::abs(dQy) > 0 && std::isfinite(dQx) && std::isfinite(dQy)))
        throw OperationError(
            Concat("dQx and dQy must be finite numbers other than 0, not ", dQx, " and ", dQy));
    const double theta = ToRadians(incidence.thetaIn);
    const double wavelength = model.values[kWavelength];
    const double R = ComputeFresnelRT(theta, wavelength, incidence.Nb()).R;
    // x is kf's component across the beam, as on the DWBA maps: the mirror direction kf = ki − 2(ki·n)n,
    // with n the surface's normal, has x = k sin 2θ.
    const double specular = WaveNumber(wavelength) * std::sin(2 * theta);
    return MapOn(grid.HalfMap(), kFresnelCost, progress, [&](const spectrepoint& q) {
        return Gaussian(q.x - specular, dQx) * Gaussian(q.y, dQy) * R;
    });
}

}  // namespace korvane
