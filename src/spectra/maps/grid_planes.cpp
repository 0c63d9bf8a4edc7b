#include "spectra/maps/grid_planes.h"

#include "spectra/maps/volume_projection.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

std::array<Axis, 3> AxesOf(const spectre& spectrum) {
    RequirePoints(spectrum);
    return {Axis::X(spectrum), Axis::Y(spectrum), Axis::Z(spectrum)};
}

/// The number of the plane at or below a coordinate, or of one further up, counted from the lowest plane.
int RankBelow(const Axis& axis, double coordinate, int further = 0) {
    const int top = axis.size() - 1;
    const double steps =
        (coordinate - MinOf(axis.first(), axis.last())) * top / std::abs(axis.last() - axis.first());
    return std::clamp(TruncateToInt(std::trunc(steps + kGridTolerance) + further), 0, top);
}

int IndexOfRank(const Axis& axis, int rank) {
    return axis.last() < axis.first() ? axis.size() - 1 - rank : rank;
}

}  // namespace

Box SnappedBox(const spectre& map, MapPosition cursor1, MapPosition cursor2) {
    const std::array axes = AxesOf(map);
    const auto snapped = [&](MapPosition cursor, int further) {
        return MapPosition{axes[0][IndexOfRank(axes[0], RankBelow(axes[0], cursor.x, further))],
                           axes[1][IndexOfRank(axes[1], RankBelow(axes[1], cursor.y, further))]};
    };
    return {snapped(cursor1, 0), snapped(cursor2, 1)};
}

spectre ExtractedVolume(const spectre& volume, const Point3D& corner1, const Point3D& corner2) {
    const std::array axes = AxesOf(volume);
    std::array<int, 3> lowest{};
    std::array<int, 3> sizes{};
    for (int a = 0; a < 3; ++a) {
        const auto [low, high] =
            std::minmax({RankBelow(axes[a], corner1[a]), RankBelow(axes[a], corner2[a])});
        lowest[a] = low;
        sizes[a] = high - low + 1;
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

spectre SliceOfVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& through) {
    // A sum over no range gives the map its coordinates and monitor.
    constexpr ValueRange kNothing{1, 0};
    spectre map = ProjectVolume(volume, abscissa, ordinate, {kNothing, kNothing, kNothing});

    const int across = 3 - abscissa - ordinate;
    const Axis axis = AxesOf(volume)[across];
    const int nearest = axis.size() < 2 ? 0 : RoundToInt((through[across] - axis.first()) / axis.firstStep());
    ForEachPoint(map, [&](spectrepoint& point, int p, int q, int) {
        std::array<int, 3> index{};
        index[abscissa] = p;
        index[ordinate] = q;
        index[across] = std::clamp(nearest, 0, axis.size() - 1);
        point.value = volume(index[0], index[1], index[2]).value;
    });
    return map;
}

}  // namespace korvane
