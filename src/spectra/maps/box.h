// Rectangles in the coordinates of a map.
#pragma once

#include "base/rounding.h"
#include "base/text.h"
#include "spectra/axis.h"

namespace korvane {

struct MapPosition {
    double x = 0;
    double y = 0;
};

/// Its border belongs to it.
struct Box {
    /// From two opposite corners, in any order.
    Box(MapPosition a, MapPosition b)
        : xmin(MinOf(a.x, b.x)), xmax(MaxOf(a.x, b.x)), ymin(MinOf(a.y, b.y)), ymax(MaxOf(a.y, b.y)) {}

    bool Contains(double x, double y) const { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; }
    bool Contains(const Box& other) const {
        return Contains(other.xmin, other.ymin) && Contains(other.xmax, other.ymax);
    }

    double xmin;
    double xmax;
    double ymin;
    double ymax;
};

/// The box between the first and the last point of a map, which must have points.
inline Box BoundsOf(const spectre& map) {
    const spectrepoint& last = map(map.nx() - 1, map.ny() - 1);
    return {{map(0, 0).x, map(0, 0).y}, {last.x, last.y}};
}

/// ", which covers x from … to … and y from … to …", or ", which has no points", for a message about a map.
inline std::string CoverageText(const spectre& map) {
    if (map.empty()) return ", which has no points";
    const Box bounds = BoundsOf(map);
    return Concat(", which covers x from ", bounds.xmin, " to ", bounds.xmax, " and y from ", bounds.ymin,
                  " to ", bounds.ymax);
}

/// Whether the map has points, and the position lies within its bounds, but for rounding.
inline bool Covers(const spectre& map, double x, double y) {
    return Axis::X(map).Covers(x) && Axis::Y(map).Covers(y);
}

/// Whether the map has points, and the box lies within its bounds, but for rounding.
inline bool Covers(const spectre& map, const Box& box) {
    const Axis x = Axis::X(map);
    if (!x.Covers(box.xmin) || !x.Covers(box.xmax)) return false;
    const Axis y = Axis::Y(map);
    return y.Covers(box.ymin) && y.Covers(box.ymax);
}

}  // namespace korvane
