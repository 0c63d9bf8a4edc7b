/*
 * A reflectivity and a beam spectrum are interpolated and multiplied into a map over angle and
 * wavelength, and such a map is divided by the beam and binned back into a curve. Both directions
 * take Qz from the same function at the same grid points, so a curve can make the round trip. The
 * smearing stands apart from them: it samples a Gaussian at the data's own step and convolves.
 * Nothing is kept between calls.
 */
#include "fitting/quorin/simulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "numerics/convolution.h"
#include "spectra/interpolation.h"
#include "spectra/points.h"
#include "spectra/transforms.h"

namespace korvane {

namespace {

double Gaussian(double u, double sigma) {
    return std::exp(-(u / sigma) * (u / sigma) / 2) / (std::sqrt(2 * kPi) * sigma);
}

/// A width of 0 or below, or NaN, has no Gaussian; one so wide that its peak is no normal number smears every
/// value to 0.
void RequireWidth(const char* name, double sigma) {
    // The test is negated so that NaN fails it too. An infinite width gives a peak of 0 and a
    // minute one a peak of infinity, and neither is a normal number.
    if (!(sigma > 0 && std::isnormal(Gaussian(0, sigma)))) {
        throw OperationError(Concat("The resolution ", name, " must be a finite width above 0, not ", sigma));
    }
}

/// Without `sigmaY`, only the row j = 0 is smeared.
Smeared Smear(const spectre& data, int points, double sigmaX, std::optional<double> sigmaY) {
    if (points < 1) throw OperationError("The resolution needs one point at least");
    RequireWidth("dT", sigmaX);
    if (sigmaY) RequireWidth("dl/l", *sigmaY);
    if (!data.Contains(1, sigmaY ? 1 : 0)) {
        throw OperationError(Concat('"', data.name, "\" needs two points along each axis to be convolved"));
    }
    // The first two points set the step for the kernel and for the axes of the result, so the data
    // must be evenly spaced.
    const double dx = data(1, 0).x - data(0, 0).x;
    // For a curve, 1 leaves the factor |dx * dy| below equal to |dx|.
    const double dy = sigmaY ? data(0, 1).y - data(0, 0).y : 1;

    Smeared smeared{spectre(points, sigmaY ? points : 1), spectre(data.nx(), sigmaY ? data.ny() : 1)};
    // Integer division: 5 points have their centre at index 2 and run from −2 to 2 steps, 4 points
    // from −2 to 1.
    const int centreI = smeared.kernel.nx() / 2;
    const int centreJ = smeared.kernel.ny() / 2;
    ForEachPoint(smeared.kernel, [&](spectrepoint& point, int i, int j, int /*k*/) {
        point.x = (i - centreI) * dx;
        point.y = (j - centreJ) * dy;
        point.value = Gaussian(point.x, sigmaX) * (sigmaY ? Gaussian(point.y, *sigmaY) : 1);
    });

    const Array2D<double> sums = SameSizeConvolution(ValueTable(data), ValueTable(smeared.kernel));
    ForEachPoint(smeared.result, [&](spectrepoint& point, int i, int j, int /*k*/) {
        point.x = i * dx + data(0, 0).x;
        if (sigmaY) point.y = j * dy + data(0, 0).y;
        // The cell's area turns the sum into an integral; the absolute value keeps the sign right
        // on a descending axis. A kernel of one point with sigma = dx scales a curve by 1 / √(2π),
        // about 0.4.
        point.value = sums(i, j) * std::abs(dx * dy);
    });
    return smeared;
}

}  // namespace

ValueRange MapGrid::QzRange() const {
    // The lowest Qz pairs the smallest angle with the longest wavelength, the highest the reverse.
    const ValueRange range{QzOf(theta.min, lambda.max), QzOf(theta.max, lambda.min)};
    if (!std::isfinite(range.min) || !std::isfinite(range.max)) {
        throw OperationError(Concat("Theta from ", theta.min, " to ", theta.max, " and lambda from ",
                                    lambda.min, " to ", lambda.max, " give Qz from ", range.min, " to ",
                                    range.max, ": both ends must be finite, and lambda must lie above 0"));
    }
    return range;
}

spectre SimulateMap(const spectre& reflectivity, const spectre& whiteBeam, const MapGrid& grid) {
    RequirePoints(reflectivity);
    RequirePoints(whiteBeam);
    const Interpolator1D reflectivityAt(reflectivity);
    const Interpolator1D beamAt(whiteBeam);
    spectre map(grid.theta.Count(), grid.lambda.Count());
    ForEachPoint(map, [&](spectrepoint& point, int i, int j, int /*k*/) {
        point.x = grid.theta[i];
        point.y = grid.lambda[j];
        point.value = reflectivityAt(QzOf(point.x, point.y)) * beamAt(point.y);
    });
    return map;
}

spectre ReconstructReflectivity(const spectre& map, const spectre& whiteBeam, const MapGrid& grid,
                                const RegularGrid& qz) {
    const int angles = grid.theta.Count();
    const int wavelengths = grid.lambda.Count();
    // A larger map passes and its surplus points are ignored. The map's own axes are not read, so
    // the grid must be the one it was made on.
    if (!map.Contains(angles - 1, wavelengths - 1)) {
        throw OperationError(Concat('"', map.name, "\" has ", SizesText(map), " points, fewer than the ",
                                    SizesText(angles, wavelengths, 1), " of the theta and lambda grids"));
    }
    RequirePoints(whiteBeam);
    const Interpolator1D beamAt(whiteBeam);
    spectre curve(qz.Count());

    // A bin's points spread over a whole step of Qz, where R may fall by orders of magnitude: their mean
    // value belongs at their mean Qz.
    std::vector<double> counts(curve.size());
    std::vector<double> qzSums(curve.size());
    for (int i = 0; i < angles; ++i) {
        for (int j = 0; j < wavelengths; ++j) {
            const double q = QzOf(grid.theta[i], grid.lambda[j]);
            // Bins are centred on the grid's points: with a minimum of 0.01 and a step of 0.002, q
            // = 0.0147 lies 2.35 steps up and goes to bin 2.
            const int bin = RoundToInt((q - qz.min) / qz.step);
            // Where no beam arrives, the map tells nothing of the reflectivity.
            const double beam = beamAt(grid.lambda[j]);
            if (!curve.Contains(bin) || !(beam > 0 && std::isfinite(beam))) continue;
            qzSums[bin] += q;
            curve(bin).value += map(i, j).value / beam;
            ++counts[bin];
        }
    }
    if (std::ranges::none_of(counts, [](double count) { return count > 0; })) {
        throw OperationError(Concat("No point of \"", map.name,
                                    "\" falls in the Qz range where the white beam \"", whiteBeam.name,
                                    "\" is above 0"));
    }
    for (int bin = 0; bin < curve.nx(); ++bin) {
        // Points at 0.010 and 0.012 with ratios 0.8 and 0.4 give 0.6 at 0.011. For an empty bin
        // only x needs the guard: its value becomes 0 / 0, the NaN that marks it.
        curve(bin).x = counts[bin] > 0 ? qzSums[bin] / counts[bin] : qz[bin];
        curve(bin).value /= counts[bin];
    }
    return curve;
}

Smeared SmearMap(const spectre& map, int points, double sigmaX, double sigmaY) {
    return Smear(map, points, sigmaX, sigmaY);
}

Smeared SmearCurve(const spectre& curve, int points, double sigma) {
    return Smear(curve, points, sigma, std::nullopt);
}

}  // namespace korvane
