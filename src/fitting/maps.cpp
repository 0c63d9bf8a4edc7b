/*
 * Runs a function over the points of a grid in parallel batches of rows, and reports between
 * batches on the calling thread. The two checks frame such work: one refuses maps too large for
 * memory beforehand, the other refuses results that are not finite afterwards.
 */
#include "fitting/maps.h"

#include <algorithm>

#include "base/error.h"
#include "base/parallel.h"
#include "base/rounding.h"
#include "base/text.h"

namespace korvane {

void RequireRoomForMaps(int nx, int ny) {
    constexpr double kMostMaps = 8;
    // The product starts from a double, so nx * ny cannot overflow an int.
    if (kMostMaps * nx * ny * sizeof(spectrepoint) > MemoryLimitBytes())
        throw OperationError("Maps of " + SizesText(nx, ny, 1) +
                             " points would not fit in this machine's memory");
}

void RequireFiniteValues(const spectre& map) {
    const auto bad = std::ranges::find_if(
        map.data(), [](const spectrepoint& point) { return !std::isfinite(point.value); });
    if (bad == map.data().end()) return;
    throw OperationError(Concat("These parameters and data give ", bad->value, " at (", bad->x, ", ", bad->y,
                                "), beyond the range of numbers, so nothing is stored"));
}

void VisitByRows(const spectre& grid, double cost, const Progress& progress,
                 const std::function<void(std::size_t)>& visit) {
    // The threads wait for each other at the end of a batch, so a batch is made worth the wait.
    constexpr double kLeastBatchCost = 1e8;
    // An empty grid gets no report, and leaving here avoids a division by 0 rows.
    if (grid.empty()) return;
    const int rows = grid.nx();
    const std::size_t rowLength = grid.size() / rows;
    // With a cost of 1e4 and 1000 points in a row, a batch has 1e8 / 1e7 + 1 = 11 rows. The 1
    // added keeps a batch from having 0 rows, with which the loop would never end. Without a
    // listener one batch takes all rows.
    const int batch = progress ? TruncateToInt(MinOf(kLeastBatchCost / (cost * rowLength) + 1, rows)) : rows;

    if (progress) progress(0, rows - 1);
    for (int done = 0; done < rows;) {
        const int count = std::min(batch, rows - done);
        ParallelFor(count * rowLength, TruncateToInt(cost),
                    [&, first = done * rowLength](std::size_t index) { visit(first + index); });
        done += count;
        if (progress) progress(done - 1, rows - 1);
    }
}

}  // namespace korvane
