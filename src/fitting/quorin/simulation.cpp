#include "fitting/quorin/simulation.h"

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

ValueRange MapGrid::QzRange() const {
    const ValueRange range{QzOf(theta.min, lambda.max), QzOf(theta.max, lambda.min)};
    if (!(std::isfinite(range.min) && std::isfinite(range.max))) {
        throw OperationError(Concat("Angles from ", theta.min, " to ", theta.max, " and wavelengths from ",
                                    lambda.min, " to ", lambda.max, " give Qz from ", range.min, " to ",
                                    range.max, ": both ends must be finite"));
    }
    return range;
}
namespace {

double Gaussian(double u, double sigma) {
    return std::exp(-(u / sigma) * (u / sigma) / 2) / (std::sqrt(2 * kPi) * sigma);
}

/// Without `sigmaY`, only the row j = 0 is smeared.
Smeared Smear(const spectre& data, int points, double sigmaX, std::optional<double> sigmaY) {
    if (points < 1) throw OperationError("The resolution needs one point at least");
    if (!data.Contains(1, sigmaY ? 1 : 0)) {
        throw OperationError(Concat('"', data.name, "\" needs two points along each axis to be convolved"));
    }
    const double dx = data(1, 0).x - data(0, 0).x;
    const double dy = sigmaY ? data(0, 1).y - data(0, 0).y : 1;

    Smeared smeared{spectre(points, sigmaY ? points : 1), spectre(data.nx(), sigmaY ? data.ny() : 1)};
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
        point.value = sums(i, j) * std::abs(dx * dy);
    });
    return smeared;
}

}  // namespace

spectre SimulateMap(const spectre& reflectivity, const spectre& whiteBeam, const MapGrid& grid) {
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
    if (!map.Contains(angles - 1, wavelengths - 1)) {
        throw OperationError(Concat('"', map.name, "\" has ", SizesText(map), " points, fewer than the ",
                                    SizesText(angles, wavelengths, 1), " of the theta and lambda grids"));
    }
    const Interpolator1D beamAt(whiteBeam);
    spectre curve(qz.Count());

    // A bin's points spread over a whole step of Qz, where R may fall by orders of magnitude: their mean
    // value belongs at their mean Qz.
    std::vector<double> counts(curve.size());
    std::vector<double> qzSums(curve.size());
    for (int i = 0; i < angles; ++i) {
        for (int j = 0; j < wavelengths; ++j) {
            const double q = QzOf(grid.theta[i], grid.lambda[j]);
            const int bin = RoundToInt((q - qz.min) / qz.step);
            if (!curve.Contains(bin)) continue;
            qzSums[bin] += q;
            curve(bin).value += map(i, j).value / beamAt(grid.lambda[j]);
            ++counts[bin];
        }
    }
    for (int bin = 0; bin < curve.nx(); ++bin) {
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
