#include "spectra/reshaping/assembling.h"

#include <cmath>

#include "base/rounding.h"
#include "base/text.h"
#include "spectra/axis.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

constexpr double kLargestStepDifference = 1e-8;
/// How far from a line of the joined grid a point may lie and be on it, as a share of a step: coordinates
/// computed as first + index × step lie far closer.
constexpr double kLargestGridOffset = 1e-6;

using Coordinate = double spectrepoint::*;

struct Extent {
    double first;
    double last;
    double step;  ///< 1 along an axis of one point
};

Extent ExtentOf(const spectre& image, Coordinate coordinate) {
    RequirePoints(image);
    const int size = coordinate == &spectrepoint::x ? image.nx() : image.ny();
    const double first = image(0, 0).*coordinate;
    const double last = image(image.nx() - 1, image.ny() - 1).*coordinate;
    return {first, last, size == 1 ? 1 : (last - first) / (size - 1)};
}

/// Whichever way each runs: Merged puts both on the axis of the first.
bool StepsDiffer(const spectre& a, const spectre& b, Coordinate coordinate) {
    const double one = std::abs(ExtentOf(a, coordinate).step);
    const double other = std::abs(ExtentOf(b, coordinate).step);
    return std::abs(one - other) > kLargestStepDifference;
}

/// Runs the same way as the axis of `a`.
UniformAxis CommonAxis(const spectre& a, const spectre& b, Coordinate coordinate) {
    const Extent one = ExtentOf(a, coordinate);
    const Extent other = ExtentOf(b, coordinate);
    const double low = MinOf(MinOf(one.first, one.last), MinOf(other.first, other.last));
    const double high = MaxOf(MaxOf(one.first, one.last), MaxOf(other.first, other.last));
    return {one.step > 0 ? low : high, one.step, PointCount((high - low) / std::abs(one.step) + 1)};
}

void CopyXYValue(const spectrepoint& source, spectrepoint& point) {
    point.x = source.x;
    point.y = source.y;
    point.value = source.value;
}

/// The image's points on a larger grid whose axes are "raw".
spectre Enlarged(const spectre& image, int nx, int ny) {
    spectre enlarged = ImageOf(nx, ny, [&](spectrepoint& point, int i, int j) {
        if (image.Contains(i, j)) CopyXYValue(image(i, j), point);
    });
    enlarged.typX = enlarged.typY = "raw";
    return enlarged;
}

}  // namespace

spectre AsRow(const spectre& curve, double y, const std::string& typY) {
    spectre row = ImageOf(WidthOf(curve), 1, [&](spectrepoint& point, int i, int) {
        CopyXYValue({.x = curve(i).x, .y = y, .value = curve(i).value}, point);
    });
    row.typX = curve.typX;
    row.typY = typY;
    return row;
}

spectre AsColumn(const spectre& curve) {
    spectre column = WithColumn(spectre(0, WidthOf(curve)), curve);
    column.typY = curve.typX;
    return column;
}

spectre WithColumn(const spectre& image, const spectre& curve) {
    spectre result = Enlarged(image, image.nx() + 1, image.ny());
    for (int j = 0; j < image.ny(); ++j) {
        spectrepoint& point = result(image.nx(), j);
        point.y = curve.Contains(j) ? curve(j).x : result(0, j).y;
        point.value = curve.Contains(j) ? curve(j).value : 0;
    }
    return result;
}

spectre WithRow(const spectre& image, const spectre& curve, std::optional<double> y) {
    spectre result = Enlarged(image, image.nx(), image.ny() + 1);
    for (int i = 0; i < image.nx(); ++i) {
        spectrepoint& point = result(i, image.ny());
        point.x = curve.Contains(i) ? curve(i).x : result(i, 0).x;
        point.y = y.value_or(image.ny());
        point.value = curve.Contains(i) ? curve(i).value : 0;
    }
    if (y) {
        result.typX = image.typX;
        result.typY = image.typY;
    }
    return result;
}

std::vector<std::string> Incompatibilities(const spectre& a, const spectre& b) {
    std::vector<std::string> found;
    if (a.typX != b.typX) found.emplace_back("X coordinate types not compatible");
    if (a.typY != b.typY) found.emplace_back("Y coordinate types not compatible");
    if (StepsDiffer(a, b, &spectrepoint::x)) found.emplace_back("X step sizes not compatible");
    if (StepsDiffer(a, b, &spectrepoint::y)) found.emplace_back("Y step sizes not compatible");
    return found;
}

spectre Merged(const spectre& a, const spectre& b) {
    // Each point is placed by its number of steps from the corner, which only an even grid tells.
    for (const spectre* image : {&a, &b}) {
        RequirePoints(*image);
        for (const auto& [axis, name] : {std::pair{Axis::X(*image), 'x'}, {Axis::Y(*image), 'y'}}) {
            if (!axis.even()) {
                throw OperationError(
                    Concat("The ", name, " of \"", image->name,
                           "\" are not evenly spaced: two images are joined on an even grid"));
            }
        }
    }
    const UniformAxis x = CommonAxis(a, b, &spectrepoint::x);
    const UniformAxis y = CommonAxis(a, b, &spectrepoint::y);
    spectre merged = ImageOnAxes(x, y, [](int, int) { return 0; });
    // A point between the grid's lines would take a neighbour's place, or be taken by one, in silence.
    const auto onGrid = [](double steps) { return std::abs(steps - std::rint(steps)) <= kLargestGridOffset; };
    for (const spectre* image : {&a, &b}) {
        ForFirstLayer(*image, [&](const spectrepoint& point) {
            const double i = (point.x - x.first) / x.step;
            const double j = (point.y - y.first) / y.step;
            if (!onGrid(i) || !onGrid(j)) {
                throw OperationError(Concat("The point (", point.x, ", ", point.y, ") of \"", image->name,
                                            "\" lies between the lines of the joined grid, which runs from (",
                                            x.first, ", ", y.first, ") by steps of ", x.step, " and ",
                                            y.step));
            }
            const int column = RoundToInt(i);
            const int row = RoundToInt(j);
            if (merged.Contains(column, row)) CopyXYValue(point, merged(column, row));
        });
    }
    merged.typX = a.typX;
    merged.typY = a.typY;
    return merged;
}

}  // namespace korvane
