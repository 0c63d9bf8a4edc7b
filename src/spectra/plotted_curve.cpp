/*
 * Turns the row j = 0 of a spectrum into points to plot, and measures such points. PlotCurve
 * chooses the range of indices and the parts to show from typX and the parameters, and PointsOf
 * copies that range in parallel, scaling y but not x. SumBetween and NearestInX work on any span
 * of points and share no state with it.
 */
#include "spectra/plotted_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "base/parallel.h"
#include "spectra/axis.h"

namespace korvane {
namespace {

LargeArray<CurvePoint> PointsOf(const spectre& spectrum, int first, int count, double spectrepoint::*part,
                                double factor) {
    LargeArray<CurvePoint> points(count);
    ParallelFor(count, 1, [&](int n) {
        const spectrepoint& point = spectrum(first + n);
        points[n] = {point.x, factor * (point.*part)};
    });
    return points;
}

}  // namespace

PlottedCurve PlotCurve(const spectre& spectrum, double factor, bool logarithmicX) {
    const std::string& kind = spectrum.typX;
    const bool isRaw = kind == "raw" || kind == "TZKdir" || kind == "TZK" || kind == "FFT";
    const bool isAppended = kind == "reflec";
    const bool isComplex = spectrum.nparam() == 1 && spectrum.params[0].name == "Complex";

    const int length = spectrum.empty() ? 0 : spectrum.nx();
    const int first = isAppended ? 1 : 0;
    // An appended curve leaves out point 0 and shows points 1 to curI, within the length: of 10
    // points, a curI of 5 shows 5 and one of 20 shows 9. The outer max keeps the count at 0 for an
    // empty spectrum.
    const int count = isAppended ? std::max(std::min(spectrum.curI, length - 1), 0) : length;

    PlottedCurve curve{
        .real = {spectrum.name, PointsOf(spectrum, first, count, &spectrepoint::value, factor)}};
    if (isRaw && logarithmicX)
        std::erase_if(curve.real.points, [](CurvePoint point) { return point.x <= 0; });
    if (isComplex && (isRaw || isAppended)) {
        curve.real.name += "_re";
        curve.imaginary = {spectrum.name + "_im",
                           PointsOf(spectrum, first, count, &spectrepoint::mon, factor)};
    }
    return curve;
}

double SumBetween(std::span<const CurvePoint> points, double lower, double upper) {
    // A point that stands on a bound but for rounding is on it, as it is for the integrals of the sequences:
    // the cursors stand on the points of one curve, and another may list the same x computed otherwise.
    double tolerance = 0;
    if (points.size() > 1) {
        const auto [lowest, highest] = std::ranges::minmax(points | std::views::transform(&CurvePoint::x));
        tolerance = kGridTolerance * (highest - lowest) / static_cast<double>(points.size() - 1);
        // When an infinite x makes the spacing infinite or NaN, the bounds apply exactly.
        if (!std::isfinite(tolerance)) tolerance = 0;
    }
    return ParallelSum(points.size(), 1, [&](std::size_t n) {
        // Both bounds shift up by the tolerance, so a point on `lower` is left out and one on
        // `upper` counts. Adjoining ranges over the same points thus never count a shared one
        // twice.
        return points[n].x > lower + tolerance && points[n].x <= upper + tolerance ? points[n].y : 0.0;
    });
}

std::optional<std::size_t> NearestInX(std::span<const CurvePoint> points, double x) {
    std::optional<std::size_t> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t n = 0; n < points.size(); ++n) {
        // The strict comparison keeps the first of equal distances: for points at 1 and 3, x = 2
        // gives index 0. A NaN distance is never less, so such a point is never chosen.
        if (const double distance = std::abs(points[n].x - x); distance < least) {
            least = distance;
            nearest = n;
        }
    }
    return nearest;
}

}  // namespace korvane
