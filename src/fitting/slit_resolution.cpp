/*
 * Sums, for each detector position, the straight rays from evenly spaced origins in the first slit
 * that clear the second one. SlitProfile first checks the lengths, then bounds the amount of work,
 * and only then makes the profile and traces the rays. Each position gathers its own rays
 * independently of the others, and a profile left without intensity is refused.
 */
#include "fitting/slit_resolution.h"

#include <algorithm>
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

/// A width of 0 lets no ray through, and NaN or an infinity lets no sum be made.
void RequireLength(const char* what, double length, bool zeroAllowed) {
    if (std::isfinite(length) && (length > 0 || (zeroAllowed && length == 0))) return;
    throw OperationError(Concat(what, " must be a finite length ", zeroAllowed ? "of 0 or more" : "above 0",
                                ", not ", length));
}

}  // namespace

spectre SlitProfile(const SlitGeometry& geometry) {
    const double step = geometry.step;
    if (!(step > 0 && std::isfinite(step)))
        throw OperationError(Concat("The step must be a finite length above 0, not ", step));
    RequireLength("The first slit's width", geometry.firstWidth, false);
    RequireLength("The second slit's width", geometry.secondWidth, false);
    RequireLength("The collimation distance", geometry.collimationDistance, false);
    RequireLength("The detector's distance", geometry.detectorDistance, true);
    RequireLength("The detector's width", geometry.detectorWidth, true);
    const double positions = std::rint(geometry.detectorWidth / step) + 1;
    const double origins = std::abs(geometry.firstWidth) / step + 1;
    // The counts are compared as doubles before any conversion to int: both are at least 1, so a
    // product within the limit means that each fits. The negated form also refuses NaN.
    if (!(MaxOf(std::abs(positions), 1) * origins <= kMostRays)) {
        throw OperationError(Concat("A step of ", step, " is too small for these widths"));
    }

    const double flightPath = geometry.collimationDistance + geometry.detectorDistance;
    // By similar triangles: with 1000 to the second slit and 3000 beyond it the share is 0.25, and
    // a ray from −1 to 3 crosses that slit at −1 + 4 · 0.25 = 0.
    const double shareToSecondSlit = geometry.collimationDistance / flightPath;
    // The weight is proportional to the step, so a finer step traces more rays without raising the
    // sum in proportion.
    const double rayWeight = step * kSourceStrength / (flightPath * kFullTurn);

    spectre profile(TruncateToInt(positions));
    const auto countRays = [&](spectrepoint& point, int i, int /*j*/, int /*k*/) {
        point.x = -std::rint(geometry.detectorWidth / 2) + i * step;
        double origin = -geometry.firstWidth / 2;
        while (origin <= geometry.firstWidth / 2) {
            const double crossing = origin + (point.x - origin) * shareToSecondSlit;
            // A ray exactly on the slit's edge is stopped.
            if (std::abs(crossing) < geometry.secondWidth / 2) point.value += rayWeight;
            origin += step;
        }
    };
    ForEachPoint(profile, countRays, TruncateToInt(origins));
    if (std::ranges::none_of(profile.data(), [](const spectrepoint& point) { return point.value > 0; }))
        throw OperationError("No ray from the first slit passes the second onto the detector");
    return profile;
}

}  // namespace korvane
