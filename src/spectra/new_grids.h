// Making the grid of a result, and work tables, and the checks that come before.
#pragma once

#include <cmath>

#include "base/error.h"
#include "base/text.h"
#include "numerics/array_2d.h"
#include "spectra/points.h"

namespace korvane {

/// Throws OperationError for a spectrum of 0 points.
void RequirePoints(const spectre& spectrum);

/// A size that was computed from a range and a step, rounded. Throws OperationError unless it is at least 1.
int PointCount(double count);

/// Throws OperationError unless `coordinateAt(index)` is finite for each index below `size`, and differs from
/// the one before: an axis of NaN or infinities is never made, nor one whose points fall together, as with a
/// step of 0 or one that rounding loses.
template <typename CoordinateAt>
void RequireFiniteAxis(char axisName, int size, const CoordinateAt& coordinateAt) {
    double previous = NAN;
    for (int index = 0; index < size; ++index) {
        const double coordinate = coordinateAt(index);
        if (!std::isfinite(coordinate)) {
            throw OperationError(Concat("The ", axisName, " axis would hold ", coordinate, " at point ",
                                        index, ": every coordinate must be a finite number"));
        }
        if (coordinate == previous) {
            throw OperationError(Concat("The ", axisName, " axis would hold ", coordinate, " at points ",
                                        index - 1, " and ", index, ": a step of 0 is refused"));
        }
        previous = coordinate;
    }
}

/// Evenly spaced coordinates.
struct UniformAxis {
    /// From `first` to the multiple of `step` nearest to `last`. Throws like PointCount.
    static UniformAxis Spanning(double first, double step, double last);
    /// The points from the lower of `first` and `last` by steps of that size toward the higher, listed the
    /// way from `first` to `last`: the same points whichever way an axis runs.
    static UniformAxis Toward(double first, double step, double last);

    double operator[](int index) const { return first + index * step; }

    double first;
    double step;
    int size;
};

/// The nx of the layer k = 0, which a spectrum without points does not have.
inline int WidthOf(const spectre& spectrum) {
    return spectrum.empty() ? 0 : spectrum.nx();
}

/// A new image of reset points, each then changed by `fill(point, i, j)`. `cost` is as in ParallelBlocks.
template <typename Fill>
spectre ImageOf(int nx, int ny, const Fill& fill, std::size_t cost = 1) {
    spectre image = spectre::Unset(nx, ny);
    const auto visit = [&](spectrepoint& point, int i, int j, int k) {
        point = ResetPoint(i, j, k);
        fill(point, i, j);
    };
    ForEachPoint(image, visit, cost);
    return image;
}

/// A new image on these axes, with the values `valueAt(i, j)`.
template <typename ValueAt>
spectre ImageOnAxes(const UniformAxis& x, const UniformAxis& y, const ValueAt& valueAt,
                    std::size_t cost = 1) {
    const auto fill = [&](spectrepoint& point, int i, int j) {
        point.x = x[i];
        point.y = y[j];
        point.value = valueAt(i, j);
    };
    return ImageOf(x.size, y.size, fill, cost);
}

/// A new image with the x and y of `source`, and the values `valueAt(i, j)`.
template <typename ValueAt>
spectre ImageLike(const spectre& source, const ValueAt& valueAt) {
    return ImageOf(WidthOf(source), source.ny(), [&](spectrepoint& point, int i, int j) {
        point.x = source(i, j).x;
        point.y = source(i, j).y;
        point.value = valueAt(i, j);
    });
}

/// A new curve whose point i lies at `xAt(i)` and has the value `valueAt(i)`.
template <typename XAt, typename ValueAt>
spectre CurveOf(int size, const XAt& xAt, const ValueAt& valueAt) {
    return ImageOf(size, 1, [&](spectrepoint& point, int i, int) {
        point.x = xAt(i);
        point.value = valueAt(i);
    });
}

template <typename NumberAt>
auto TableOf(int nx, int ny, const NumberAt& numberAt) {
    Array2D<std::invoke_result_t<NumberAt, int, int>> table(nx, ny);
    ParallelFor(nx, ny, [&](int i) {
        for (int j = 0; j < ny; ++j) table(i, j) = numberAt(i, j);
    });
    return table;
}

/// An image of these values, whose coordinates are its indices.
spectre ImageOfTable(const Array2D<double>& values);

}  // namespace korvane
