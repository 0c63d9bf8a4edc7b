/*
 * Reads lines, bands and circles of an image into curves, and adds up values. A cut turns its
 * coordinate into a row or column index and copies that line. Projections and range sums get
 * widened bounds from RangeWithPoints, which throws when no point lies between them, and then test
 * the coordinates of the points themselves.
 */
#include "spectra/cuts.h"

#include "base/angles.h"
#include "base/error.h"
#include "base/parallel.h"
#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/interpolation.h"
#include "spectra/maps/box.h"

namespace korvane {
namespace {

constexpr int kDegreesInTurn = 360;

bool Between(double low, double value, double high) {
    return low <= value && value <= high;
}

// The points keep what the constructor gives them. The projections start their sums from it, and
// CircularProfile reads the x as its angle.
spectre CurveFor(const spectre& image, int size) {
    spectre curve(size);
    curve.typX = image.typX;
    return curve;
}

/// The line nearest to a coordinate, found by the lines' own coordinates, whatever the steps.
int NearestIndex(const Axis& axis, double coordinate, char axisName) {
    // A single line is taken whatever the coordinate. Its cell has no width, so the search below
    // would refuse almost any other value.
    if (axis.size() == 1) return 0;
    if (const std::optional<int> index = axis.NearestIndex(coordinate)) return *index;
    throw OperationError(
        Concat("Cannot cut at ", axisName, " = ", coordinate, ": the axis runs ", RunOf(axis)));
}

// The coordinate along the cut becomes the x of the curve, even when it was a y in the image.
spectrepoint CurvePoint(double x, const spectrepoint& source) {
    return {.mon = source.mon, .x = x, .y = 0, .z = 0, .value = source.value};
}

void Accumulate(spectrepoint& sum, const spectrepoint& point) {
    sum.value += point.value;
    sum.mon += point.mon;
}

}  // namespace

spectre CutAlongX(const spectre& image, double y) {
    // An axis without points would fail the search, and RunOf would then read its missing first
    // point for the message.
    if (image.empty()) return CurveFor(image, image.nx());
    return CutAlongRow(image, NearestIndex(Axis::Y(image), y, 'y'));
}

spectre CutAlongY(const spectre& image, double x) {
    if (image.empty()) return CurveFor(image, image.ny());
    return CutAlongColumn(image, NearestIndex(Axis::X(image), x, 'x'));
}

spectre CutAlongRow(const spectre& image, int j) {
    spectre cut = CurveFor(image, image.nx());
    for (int i = 0; i < image.nx(); ++i) cut(i) = CurvePoint(image(i, j).x, image(i, j));
    return cut;
}

spectre CutAlongColumn(const spectre& image, int i) {
    spectre cut = CurveFor(image, image.ny());
    for (int j = 0; j < image.ny(); ++j) cut(j) = CurvePoint(image(i, j).y, image(i, j));
    return cut;
}

spectre ProjectOnX(const spectre& image, double y1, double y2) {
    const auto [ymin, ymax] = RangeWithPoints(image, 'y', Axis::Y(image), y1, y2);
    spectre projection = CurveFor(image, image.nx());
    ParallelFor(image.nx(), image.ny(), [&](int i) {
        // Sums into a local copy that starts with the point's initial mon, and writes it back
        // once. Each i touches only its own point of the projection, so the threads share no sum.
        spectrepoint sum = projection(i);
        sum.x = image(i, 0).x;
        for (int j = 0; j < image.ny(); ++j) {
            if (Between(ymin, image(i, j).y, ymax)) Accumulate(sum, image(i, j));
        }
        projection(i) = sum;
    });
    return projection;
}

spectre ProjectOnY(const spectre& image, double x1, double x2) {
    const auto [xmin, xmax] = RangeWithPoints(image, 'x', Axis::X(image), x1, x2);
    spectre projection = CurveFor(image, image.ny());
    for (int j = 0; j < image.ny(); ++j) projection(j).x = image(0, j).y;
    // Each thread takes a strip of j, wide enough for memory to be read in long runs.
    constexpr int kStripWidening = 8;
    ParallelBlocks(image.ny(), image.nx() / kStripWidening, [&](std::size_t begin, std::size_t end) {
        // With i outermost, each strip reads a run of neighbouring j for one i before it moves on.
        // A projection(j) belongs to one strip, so it needs no lock.
        for (int i = 0; i < image.nx(); ++i) {
            for (auto j = static_cast<int>(begin); j < static_cast<int>(end); ++j) {
                if (Between(xmin, image(i, j).x, xmax)) Accumulate(projection(j), image(i, j));
            }
        }
    });
    return projection;
}

double SumInRange(const spectre& curve, double x1, double x2) {
    const auto [xmin, xmax] = RangeWithPoints(curve, 'x', Axis::X(curve), x1, x2);
    // Points outside the range add 0, so a NaN value there does not spoil the sum; one inside
    // does.
    return ParallelSum(curve.nx(), 1,
                       [&](int i) { return Between(xmin, curve(i).x, xmax) ? curve(i).value : 0; });
}

double SumInBox(const spectre& image, double x1, double y1, double x2, double y2) {
    const auto [xmin, xmax] = RangeWithPoints(image, 'x', Axis::X(image), x1, x2);
    const auto [ymin, ymax] = RangeWithPoints(image, 'y', Axis::Y(image), y1, y2);
    // The ranges above must come first: they throw for an image without points before this
    // division by nz(). Each step takes the first of the nz() points at one (x, y). With 3 × 2 × 4
    // points there are 6 steps, and the last reads element 20.
    return ParallelSum(image.size() / image.nz(), 1, [&](std::size_t index) {
        const spectrepoint& point = image.data()[index * image.nz()];
        return Between(xmin, point.x, xmax) && Between(ymin, point.y, ymax) ? point.value : 0;
    });
}

double SumAll(const spectre& spectrum) {
    return ParallelSum(spectrum.size(), 1, [&](std::size_t index) { return spectrum.data()[index].value; });
}

spectre CircularProfile(const spectre& image, double xc, double yc, double r) {
    RequireExtentInXAndY(image);
    const Interpolator2D valueAt(image);
    spectre profile = CurveFor(image, kDegreesInTurn);
    // Off the image a point is 0: a circle that lies wholly off it would pass for a circle through nothing.
    bool crosses = false;
    for (spectrepoint& point : profile.data()) {
        // The x of the curve is the angle in degrees. At 90, a circle of radius 2 around (1, 1) is
        // sampled at (1, 3), but for rounding.
        const double angle = ToRadians(point.x);
        const double x = xc + r * std::cos(angle);
        const double y = yc + r * std::sin(angle);
        crosses = crosses || valueAt.Covers(x, y);
        point.value = valueAt(x, y);
    }
    // Checked after the whole turn, because a circle may lie partly off the image; one covered
    // point is enough.
    if (!crosses) {
        throw OperationError(Concat("The circle of radius ", r, " around (", xc, ", ", yc, ") misses \"",
                                    image.name, '"', CoverageText(image)));
    }
    return profile;
}

}  // namespace korvane
