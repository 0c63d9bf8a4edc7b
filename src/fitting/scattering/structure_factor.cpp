/*
 * Computes S(Q) for hard spheres and multiplies form factors by it. ComputePercusYevick makes the
 * curve point by point from the direct correlation function; AverageOverWavelengthBand can then
 * smear it, and the intensity functions apply it to a curve or a map. These later steps read S
 * through an interpolator, so the form factor need not share its grid. The map also needs the
 * model, for the objects' mean orientation and the wavelength.
 */
#include "fitting/scattering/structure_factor.h"

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"
#include "fitting/maps.h"
#include "numerics/quadrature.h"
#include "spectra/interpolation.h"

namespace korvane {
namespace {

constexpr double kInterpolationCost = 20;

}  // namespace

spectre ComputePercusYevick(const HardSpheres& spheres, const QGrid& grid) {
    constexpr int kRulePoints = 15;
    constexpr double kIntegralCost = 2000;
    const double sigma = spheres.sigma;
    const double eta = spheres.packingDensity;
    if (!(sigma > 0 && std::isfinite(sigma)))
        throw OperationError(
            Concat("The center-center distance must be a finite number above 0, not ", sigma));
    // At η = 1 the spheres fill all space, and (1 − η)⁴ divides by 0.
    if (!(eta >= 0 && eta < 1))
        throw OperationError(Concat("The packing density must lie from 0 up to below 1, not ", eta));

    // The direct correlation function is −(α + β·u + γ·u³) at the distance u·σ, for u below 1.
    const double alpha = std::pow(1 + 2 * eta, 2) / std::pow(1 - eta, 4);
    const double beta = -6 * eta * std::pow(1 + eta / 2, 2) / std::pow(1 - eta, 4);
    // The default packing of 0.45 gives alpha, beta and gamma of about 39.5, −44.3 and 8.88. A
    // packing of 0 gives 1, 0 and 0, and S is then 1 everywhere.
    const double gamma = eta * alpha / 2;
    return MapOn(grid.Curve(), kIntegralCost, {}, [&](const spectrepoint& point) {
        // S does not depend on the sign of q, and the grid allows a negative step.
        const double q = std::abs(point.x);
        const double integral =
            IntegrateOscillating(kRulePoints, PercusYevickIntegrand, 0, 1, q * sigma,
                                 {.p1 = q, .p2 = sigma, .p4 = alpha, .p5 = beta, .p6 = gamma});
        // The number density 6η / (πσ³) times the 4πσ³ of the transform.
        return 1 / (1 + 24 * eta * integral);
    });
}

spectre AverageOverWavelengthBand(const spectre& structureFactor) {
    constexpr int kHalfBandPercent = 5;
    const Interpolator1D structure(structureFactor);
    return MapOn(structureFactor, kInterpolationCost, {}, [&](const spectrepoint& q) {
        double sum = 0;
        for (int percent = -kHalfBandPercent; percent <= kHalfBandPercent; ++percent)
            sum += structure(q.x * (1 + percent / 100.0));
        return sum / (2 * kHalfBandPercent + 1);
    });
}

spectre IntensityCurve(spectre formFactor, const spectre& structureFactor) {
    const Interpolator1D structure(structureFactor);
    return MapOn(std::move(formFactor), kInterpolationCost, {},
                 [&](const spectrepoint& point) { return point.value * structure(point.x); });
}

spectre IntensityMap(spectre formFactor, const spectre& structureFactor, const ScatteringModel& model) {
    const Interpolator1D structure(structureFactor);
    const ObjectFrame frame(model.values[kOmega], model.values[kChi]);
    const double k = WaveNumber(model.values[kWavelength]);
    return MapOn(std::move(formFactor), kInterpolationCost, {}, [&](const spectrepoint& point) {
        // The component along the axis is dropped. With the axis along the beam, the point (0.03,
        // 0.04) takes S at 0.05.
        const ObjectQ q = frame(OnEwaldSphere(point.x, point.y, k));
        return point.value * structure(std::hypot(q.b, q.c));
    });
}

}  // namespace korvane
