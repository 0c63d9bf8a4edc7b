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

/// The ranks of the planes whose coordinate lies between two bounds. Throws OperationError when there is
/// none.
Axis::Ranks PlanesBetween(const spectre& spectrum, const Axis& axis, int axisNumber, double bound1,
                          double bound2) {
    if (const std::optional<Axis::Ranks> ranks = axis.RanksBetween(bound1, bound2)) return *ranks;
    ThrowNoPointBetween(spectrum, kAxisNames[axisNumber], bound1, bound2, axis);
}

/// The points of the given ranks along each axis, in the order of the ranks.
spectre PieceOfRanks(const spectre& spectrum, const std::array<Axis, 3>& axes,
                     const std::array<Axis::Ranks, 3>& ranks) {
    const auto count = [&](int a) { return ranks[a].highest - ranks[a].lowest + 1; };
    const auto index = [&](int a, int rank) { return axes[a].IndexOfRank(ranks[a].lowest + rank); };
    spectre piece = spectre::Unset(count(0), count(1), count(2));
    ForEachPoint(piece, [&](spectrepoint& point, int i, int j, int k) {
        point = spectrum(index(0, i), index(1, j), index(2, k));
        point.mon = 1;
    });
    piece.typX = spectrum.typX;
    piece.typY = spectrum.typY;
    piece.typZ = spectrum.typZ;
    return piece;
}

/// The coordinate of the point nearest to a cursor, or the edge beyond which it lies.
double CursorPoint(const Axis& axis, double cursor) {
    if (const std::optional<int> nearest = axis.NearestIndex(cursor)) return axis[*nearest];
    return std::clamp(cursor, axis.span().min, axis.span().max);
}

/// The coordinate of the highest point at or below a coordinate on the axis, but for rounding.
double SnappedDown(const spectre& map, const Axis& axis, double coordinate, char axisName) {
    if (!axis.Covers(coordinate)) {
        throw OperationError(Concat(axisName, " = ", coordinate, " lies outside the axis of \"", map.name,
                                    "\", which runs ", RunOf(axis)));
    }
    return axis[axis.IndexOfRank(axis.RanksBetween(axis.span().min, coordinate)->highest)];
}

}  // namespace

ValueRange CoordinatesOfPlanes(const spectre& spectrum, int axisNumber, double bound1, double bound2) {
    const Axis axis = AxesOf(spectrum)[axisNumber];
    const Axis::Ranks ranks = PlanesBetween(spectrum, axis, axisNumber, bound1, bound2);
    return {axis[axis.IndexOfRank(ranks.lowest)], axis[axis.IndexOfRank(ranks.highest)]};
}

Box CursorBox(const spectre& map, MapPosition cursor1, MapPosition cursor2) {
    const auto [x, y, z] = AxesOf(map);
    const auto onAxis = [&](const Axis& axis, double a, double b, char name) {
        // A box beyond one edge would shrink to that edge's line, which the cursors do not hold.
        const ValueRange range = axis.Widened(a, b);
        if (!(range.max >= axis.span().min && range.min <= axis.span().max))
            ThrowNoPointBetween(map, name, a, b, axis);
        return ValueRange{CursorPoint(axis, a), CursorPoint(axis, b)};
    };
    const ValueRange xs = onAxis(x, cursor1.x, cursor2.x, 'x');
    const ValueRange ys = onAxis(y, cursor1.y, cursor2.y, 'y');
    return {{xs.min, ys.min}, {xs.max, ys.max}};
}

Box SnappedToGrid(const spectre& map, MapPosition corner, MapPosition opposite) {
    const auto [x, y, z] = AxesOf(map);
    const auto snapped = [&](MapPosition position) {
        return MapPosition{SnappedDown(map, x, position.x, 'x'), SnappedDown(map, y, position.y, 'y')};
    };
    return {snapped(corner), snapped(opposite)};
}

spectre Extracted(const spectre& map, const Box& box) {
    const std::array axes = AxesOf(map);
    return PieceOfRanks(map, axes,
                        {PlanesBetween(map, axes[0], 0, box.xmin, box.xmax),
                         PlanesBetween(map, axes[1], 1, box.ymin, box.ymax), Axis::Ranks{0, 0}});
}

spectre ExtractedBetweenCursors(const spectre& map, MapPosition cursor1, MapPosition cursor2) {
    return Extracted(map, CursorBox(map, cursor1, cursor2));
}

spectre ExtractedVolume(const spectre& volume, const Point3D& corner1, const Point3D& corner2) {
    const std::array axes = AxesOf(volume);
    std::array<Axis::Ranks, 3> ranks{};
    for (int a = 0; a < 3; ++a) ranks[a] = PlanesBetween(volume, axes[a], a, corner1[a], corner2[a]);
    return PieceOfRanks(volume, axes, ranks);
}

}  // namespace korvane
