// Bringing a map to the size of a drawing. Points that are merged give their largest value, so that a single
// hot one stays in sight.
#pragma once

#include "numerics/array_2d.h"
#include "plot/graphs/scale.h"

namespace korvane {

/// Consecutive points along an axis, both ends included.
struct IndexRun {
    int first;
    int last;

    bool operator==(const IndexRun&) const = default;
};

/// For each pair of runs, the share on the scale of the block's largest value; NaN when it has no number.
Array2D<float> LargestShares(const ValueGrid& map, const std::vector<IndexRun>& alongX,
                             const std::vector<IndexRun>& alongY, const Scale& values);

/// The shares at the middles of `columns` × `rows` equal cells that cover the scales x and y. Where the map
/// has fewer points than that, they are interpolated.
Array2D<float> SampleShares(const ValueGrid& map, const Scale& x, int columns, const Scale& y, int rows,
                            const Scale& values);

}  // namespace korvane
