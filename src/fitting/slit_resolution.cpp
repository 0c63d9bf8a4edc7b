#include "fitting/slit_resolution.h"

#include <cmath>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/points.h"

namespace korvane {
namespace {

/// A few seconds of work.
constexpr double kMostRays = 2e9;
constexpr double kSourceStrength = 10000;
/// Profiles have always been scaled by this rounded 2π, and are compared with earlier ones.
constexpr double kFullTurn = 6.28;

}  // namespace

spectre SlitProfile(const SlitGeometry& geometry) {
    const double step = geometry.step;
    if (!(step > 0)) throw OperationError(Concat("The step must be greater than 0, not ", step));
    const double positions = std::rint(geometry.detectorWidth / step) + 1;
    const double origins = std::abs(geometry.firstWidth) / step + 1;
    if (!(MaxOf(std::abs(positions), 1) * origins <= kMostRays)) {
        throw OperationError(Concat("A step of ", step, " is too small for these widths"));
    }

    const double flightPath = geometry.collimationDistance + geometry.detectorDistance;
    const double shareToSecondSlit = geometry.collimationDistance / flightPath;
    const double rayWeight = step * kSourceStrength / (flightPath * kFullTurn);

    spectre profile(TruncateToInt(positions));
    const auto countRays = [&](spectrepoint& point, int i, int /*j*/, int /*k*/) {
        point.x = -std::rint(geometry.detectorWidth / 2) + i * step;
        double origin = -geometry.firstWidth / 2;
        while (origin <= geometry.firstWidth / 2) {
            const double crossing = origin + (point.x - origin) * shareToSecondSlit;
            if (std::abs(crossing) < geometry.secondWidth / 2) point.value += rayWeight;
            origin += step;
        }
    };
    ForEachPoint(profile, countRays, TruncateToInt(origins));
    return profile;
}

}  // namespace korvane
