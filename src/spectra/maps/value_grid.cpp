/*
 * Copies a spectrum's axes and values into a compact grid with ordered axes, and reads it at any
 * position or along a line. GridAxis puts the axes in order and SourcesOfValues finds the point
 * behind each value; both start from DrawableAxis and use the same ranks, so coordinates and
 * values match. The constructor gathers the values in parallel together with their spread, and
 * IsOfMap repeats the derivation to compare. Reading goes through IndexWithin, which turns
 * coordinates into fractional indices kept inside the grid.
 */
#include "spectra/maps/value_grid.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "base/parallel.h"

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Starts from infinities, so the first finite value replaces them. If there was none they remain,
// which Combined recognises.
struct RunningSpread {
    void Add(double value) {
        if (!std::isfinite(value)) return;
        min = MinOf(value, min);
        max = MaxOf(value, max);
        // A value of 0 or less enters as infinity and so cannot lower the result.
        positive = MinOf(value > 0 ? value : kInfinity, positive);
    }

    double min = kInfinity;
    double max = -kInfinity;
    double positive = kInfinity;
};

ValueSpread Combined(const std::vector<RunningSpread>& parts) {
    RunningSpread all;
    for (const RunningSpread& part : parts) {
        // The results of a part are themselves values of the data, so they can be added like any
        // others. A part of -2, 5 and 3 gives back minimum -2, maximum 5 and smallest positive 3.
        // The infinities of a part without finite values are skipped by Add.
        for (const double value : {part.min, part.max, part.positive}) all.Add(value);
    }
    const auto orZero = [](double value) { return std::isfinite(value) ? value : 0; };
    return {orZero(all.min), orZero(all.max), orZero(all.positive)};
}

/// The axis as the grid holds it: drawable, and its points sorted when they are listed out of order.
Axis GridAxis(const Axis& axis) {
    // Made drawable before the order is tested, since indices that replace unusable coordinates
    // are in order already.
    Axis drawable = DrawableAxis(axis);
    if (drawable.ordered()) return drawable;
    std::vector<double> sorted(drawable.size());
    for (int rank = 0; rank < drawable.size(); ++rank) sorted[rank] = drawable[drawable.IndexOfRank(rank)];
    return Axis(std::move(sorted));
}

/// The index into a spectrum's points of each value of its grid, which lists every axis in order. Empty when
/// the spectrum's own listing is in order: the values are then every `stride`-th point.
std::vector<std::size_t> SourcesOfValues(const spectre& spectrum, int layers) {
    // When only the first layer of several is wanted, a z axis of one point stands in, so k stays
    // 0.
    const std::array axes{DrawableAxis(Axis::X(spectrum)), DrawableAxis(Axis::Y(spectrum)),
                          layers == spectrum.nz() ? DrawableAxis(Axis::Z(spectrum)) : Axis({0.0})};
    if (std::ranges::all_of(axes, &Axis::ordered)) return {};
    std::vector<std::size_t> sources;
    sources.reserve(spectrum.size() / (spectrum.nz() / layers));
    for (int i = 0; i < axes[0].size(); ++i) {
        for (int j = 0; j < axes[1].size(); ++j) {
            for (int k = 0; k < axes[2].size(); ++k) {
                const auto index = [&](int a, int rank) {
                    return static_cast<std::size_t>(axes[a].ordered() ? rank : axes[a].IndexOfRank(rank));
                };
                // Points are stored with z running fastest and x slowest. With ny = 4 and nz = 2,
                // the point (1, 2, 1) is number (1 * 4 + 2) * 2 + 1 = 13.
                sources.push_back((index(0, i) * spectrum.ny() + index(1, j)) * spectrum.nz() + index(2, k));
            }
        }
    }
    return sources;
}

}  // namespace

Axis DrawableAxis(const Axis& axis) {
    // Several points with equal ends count as undrawable, as does any coordinate that is not
    // finite: 5, 5, 5 becomes 0, 1, 2. An empty axis becomes the single index 0.
    bool drawable = axis.size() == 1 || (axis.size() > 1 && axis.first() != axis.last());
    for (int index = 0; index < axis.size(); ++index) drawable = drawable && std::isfinite(axis[index]);
    if (drawable) return axis;
    std::vector<double> indices(std::max(axis.size(), 1));
    std::iota(indices.begin(), indices.end(), 0);
    return Axis(std::move(indices));
}

double IndexWithin(const Axis& axis, double coordinate) {
    // On an axis 0, 10, 30 the coordinate 20 gives 1.5, and 50 gives 2, the last index.
    return MinOf(MaxOf(axis.IndexAt(coordinate), 0), axis.size() - 1);
}

ValueGrid::ValueGrid(const spectre& spectrum, int layers)
    : axes_{GridAxis(Axis::X(spectrum)), GridAxis(Axis::Y(spectrum)),
            layers == spectrum.nz() ? GridAxis(Axis::Z(spectrum)) : Axis({0.0})} {
    // The axes have one point each here, which matches the one value. Returning now also avoids
    // dividing by `layers`, which is 0 for a volume without layers.
    if (spectrum.empty()) {
        values_.assign(1, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    // Of a map with 3 layers, points 0, 3, 6 and so on are taken, each with k = 0. For a volume
    // the stride is 1.
    const std::size_t stride = spectrum.nz() / layers;
    const std::vector<std::size_t> sources = SourcesOfValues(spectrum, layers);
    values_.resize(spectrum.size() / stride);
    // Each range writes only its own values and returns its own spread, so the parallel parts
    // share nothing that they change.
    spread_ = Combined(ParallelPartials(values_.size(), 2, [&](std::size_t begin, std::size_t end) {
        RunningSpread spread;
        for (std::size_t n = begin; n < end; ++n)
            spread.Add(values_[n] = spectrum.data()[sources.empty() ? n * stride : sources[n]].value);
        return spread;
    }));
}

bool ValueGrid::IsOfMap(const spectre& map) const {
    if (map.empty() || axes_[2].size() != 1) return false;
    // Equal axes mean equal sizes, so this must come before the values are compared by index.
    if (axes_[0] != GridAxis(Axis::X(map)) || axes_[1] != GridAxis(Axis::Y(map))) return false;
    const std::vector<std::size_t> sources = SourcesOfValues(map, 1);
    const auto differs = [&](std::size_t n) -> std::size_t {
        const double value = map.data()[sources.empty() ? n * map.nz() : sources[n]].value;
        // NaN is unequal to itself. Without the second test, a map that holds one would never
        // match its own grid.
        return values_[n] != value && !(std::isnan(values_[n]) && std::isnan(value));
    };
    return ParallelSum(values_.size(), 2, differs) == 0;
}

ValueRange ValueGrid::RangeOf(int number) const {
    const Axis& along = axes_[number];
    // An ordered axis may run downward, so either end can be the lower.
    return {MinOf(along.first(), along.last()), MaxOf(along.first(), along.last())};
}

double ValueGrid::ValueAt(const Point3D& point) const {
    // The cell's lowest corner and the position within it: index 1.25 gives cell 1 and fraction
    // 0.25, hence weights of 0.75 and 0.25 along that axis.
    std::array<int, 3> cell{};
    Point3D fraction{};
    for (int a = 0; a < 3; ++a) {
        const double index = IndexWithin(axes_[a], point[a]);
        cell[a] = TruncateToInt(index);
        fraction[a] = index - cell[a];
    }
    double sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the near or far side on each axis: corner 5, binary
        // 101, is far in x and z and near in y.
        const std::array step{corner & 1, corner >> 1 & 1, corner >> 2};
        double weight = 1;
        for (int a = 0; a < 3; ++a) weight *= step[a] ? fraction[a] : 1 - fraction[a];
        // A corner without weight may lie outside the grid, or hold NaN.
        if (weight > 0) sum += weight * (*this)(cell[0] + step[0], cell[1] + step[1], cell[2] + step[2]);
    }
    return sum;
}

spectre CrossSection(const ValueGrid& map, MapPosition from, MapPosition to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Measured in indices, so the sampling follows the grid's own density: a line across 3 cells
    // in x and 4 in y gets 5 steps, or 6 points.
    const double cells = std::hypot(IndexWithin(map.axis(0), to.x) - IndexWithin(map.axis(0), from.x),
                                    IndexWithin(map.axis(1), to.y) - IndexWithin(map.axis(1), from.y));
    // A line with length but within one cell, or wholly beyond an edge, still gets both its ends.
    const int steps = length > 0 ? std::max(RoundToInt(cells), 1) : 0;
    spectre section(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double share = static_cast<double>(i) / std::max(steps, 1);
        section(i).x = share * length;
        section(i).value = map.ValueAt({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), 0});
    }
    return section;
}

}  // namespace korvane
