/*
 * Keeps the cuts through a map's cursors and the projections of a box up to date in a list of
 * curves. Positions are first turned into point indices, and the curves then go through
 * StoreIfRoom under fixed names.
 */
#include "spectra/maps/cursor_cuts.h"

#include "base/text.h"
#include "spectra/cuts.h"
#include "spectra/grid_ranges.h"
#include "spectra/maps/value_grid.h"

namespace korvane {
namespace {

void StoreIfRoom(spectlist& curves, const std::string& name, spectre curve, const std::string& type) {
    curve.typX = type;
    // A name already in the list passes even when the list is full, so existing curves go on
    // following the cursor.
    if (curves.Find(name) || curves.Names().size() < spectlist::kSlots) curves.Store(name, std::move(curve));
}

}  // namespace

void StoreCursorCuts(spectlist& curves, const spectre& map, int cursor, int i, int j) {
    StoreIfRoom(curves, Concat('C', cursor + 1, 'H'), CutAlongRow(map, j), map.typX);
    StoreIfRoom(curves, Concat('C', cursor + 1, 'V'), CutAlongColumn(map, i), map.typY);
}

void StoreCursorCuts(spectlist& curves, const spectre& map, int cursor, MapPosition position) {
    if (map.empty() || std::isnan(position.x) || std::isnan(position.y)) return;
    // The row and the column of the point nearest to the cursor, or of the edge beyond which it lies.
    const auto nearest = [](const Axis& axis, double at) {
        // Ranks follow rising coordinates, whichever way the axis runs: on an axis 5, 4, 3, a
        // cursor at 1 takes rank 0, which is index 2.
        if (const std::optional<int> index = axis.NearestIndex(at)) return *index;
        return axis.IndexOfRank(at < axis.span().min ? 0 : axis.size() - 1);
    };
    StoreCursorCuts(curves, map, cursor, nearest(DrawableAxis(Axis::X(map)), position.x),
                    nearest(DrawableAxis(Axis::Y(map)), position.y));
}

bool HoldsPoints(const spectre& map, const Box& box) {
    return RangeOnAxis(Axis::X(map), box.xmin, box.xmax) && RangeOnAxis(Axis::Y(map), box.ymin, box.ymax);
}

void StoreProjections(spectlist& curves, const spectre& map, const Box& box) {
    // Without a point in both ranges neither projection is stored, and earlier ones stay in the
    // list as they were.
    if (!HoldsPoints(map, box)) return;
    StoreIfRoom(curves, "PV", ProjectOnY(map, box.xmin, box.xmax), map.typY);
    StoreIfRoom(curves, "PH", ProjectOnX(map, box.ymin, box.ymax), map.typX);
}

}  // namespace korvane
