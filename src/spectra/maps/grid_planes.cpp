#include "spectra/maps/grid_planes.h"

#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

std::array<Axis, 3> AxesOf(const spectre& spectrum) {
    RequirePoints(spectrum);
    return {Axis::X(spectrum), Axis::Y(spectrum), Axis::Z(spectrum)};
}

/// The number of the plane at or below a coordinate, counted from the lowest. It may lie outside the axis.
double RankBelow(const Axis& axis, double coordinate) {
    if (axis.size() == 1) return 0;
    const double step = std::abs(axis.last() - axis.first()) / (axis.size() - 1);
    return std::trunc((coordinate - axis.span().min) / step + kGridTolerance);
}

int ClampedRank(const Axis& axis, double coordinate, int further = 0) {
    return std::clamp(TruncateToInt(RankBelow(axis, coordinate) + further), 0, axis.size() - 1);
}

int IndexOfRank(const Axis& axis, int rank) {
    return axis.last() < axis.first() ? axis.size() - 1 - rank : rank;
}

double SnappedDown(const Axis& axis, double coordinate, int further = 0) {
    return axis[IndexOfRank(axis, ClampedRank(axis, coordinate, further))];
}

constexpr char kAxisNames[] = {'x', 'y', 'z'};

/// The planes of an axis, by their numbers counted from the lowest.
struct PlaneSpan {
    int lowest;
    int highest;
};

/// The planes whose coordinate lies between two bounds. Throws OperationError when there is none.
PlaneSpan PlanesBetween(const Axis& axis, int axisNumber, double bound1, double bound2) {
    const ValueRange range = RangeOnGrid(bound1, bound2, axis.first(), axis.last(), axis.size());
    PlaneSpan span{axis.size(), -1};
    for (int rank = 0; rank < axis.size(); ++rank) {
        const double coordinate = axis[IndexOfRank(axis, rank)];
        if (range.min <= coordinate && coordinate <= range.max) span = {std::min(span.lowest, rank), rank};
    }
    if (span.highest < 0) {
        throw OperationError(Concat("No plane of ", kAxisNames[axisNumber], " lies between ", bound1, " and ",
                                    bound2, ": the axis runs from ", axis.first(), " to ", axis.last()));
    }
    return span;
}

void RequireOnAxis(const Axis& axis, double coordinate, char axisName) {
    if (const double rank = RankBelow(axis, coordinate); rank >= 0 && rank < axis.size()) return;
    throw OperationError(Concat(axisName, " = ", coordinate, " lies outside the axis, which runs from ",
                                axis.first(), " to ", axis.last()));
}

}  // namespace

ValueRange CoordinatesOfPlanes(const spectre& spectrum, int axisNumber, double bound1, double bound2) {
    const Axis axis = AxesOf(spectrum)[axisNumber];
    const PlaneSpan span = PlanesBetween(axis, axisNumber, bound1, bound2);
    return {axis[IndexOfRank(axis, span.lowest)], axis[IndexOfRank(axis, span.highest)]};
}

Box SnappedBox(const spectre& map, MapPosition cursor1, MapPosition cursor2) {
    const auto [x, y, z] = AxesOf(map);
    return {{SnappedDown(x, cursor1.x), SnappedDown(y, cursor1.y)},
            {SnappedDown(x, cursor2.x, 1), SnappedDown(y, cursor2.y, 1)}};
}

Box SnappedToGrid(const spectre& map, MapPosition corner, MapPosition opposite) {
    const std::array axes = AxesOf(map);
    const auto snapped = [&](MapPosition position) {
        RequireOnAxis(axes[0], position.x, 'x');
        RequireOnAxis(axes[1], position.y, 'y');
        return MapPosition{SnappedDown(axes[0], position.x), SnappedDown(axes[1], position.y)};
    };
    return {snapped(corner), snapped(opposite)};
}

spectre ExtractedVolume(const spectre& volume, const Point3D& corner1, const Point3D& corner2) {
    const std::array axes = AxesOf(volume);
    std::array<int, 3> lowest{};
    std::array<int, 3> sizes{};
    for (int a = 0; a < 3; ++a) {
        const PlaneSpan span = PlanesBetween(axes[a], a, corner1[a], corner2[a]);
        lowest[a] = span.lowest;
        sizes[a] = span.highest - span.lowest + 1;
    }
    spectre piece = spectre::Unset(sizes[0], sizes[1], sizes[2]);
    ForEachPoint(piece, [&](spectrepoint& point, int i, int j, int k) {
        point = volume(IndexOfRank(axes[0], lowest[0] + i), IndexOfRank(axes[1], lowest[1] + j),
                       IndexOfRank(axes[2], lowest[2] + k));
        point.mon = 1;
    });
    piece.typX = volume.typX;
    piece.typY = volume.typY;
    piece.typZ = volume.typZ;
    return piece;
}

}  // namespace korvane
