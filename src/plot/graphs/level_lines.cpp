/*
 * Walks a table cell by cell and joins the points where the sides of a cell cross a level. Both
 * public functions share one tracer and differ only in the level they choose for a cell.
 */
#include "plot/graphs/level_lines.h"

#include <array>

#include "base/rounding.h"

namespace korvane {
namespace {

/// In bands for each cell.
constexpr double kSteepestOutlined = 0.8;

/// Round the cell.
constexpr std::array<QPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// `levelOf(low, high)` gives the level to trace in a cell whose corners span that range.
template <typename LevelOf>
QList<QLineF> Trace(const Array2D<float>& table, const LevelOf& levelOf) {
    QList<QLineF> lines;
    for (int i = 0; i + 1 < table.nx(); ++i) {
        for (int j = 0; j + 1 < table.ny(); ++j) {
            const std::array<double, 4> at{table(i, j), table(i + 1, j), table(i + 1, j + 1),
                                           table(i, j + 1)};
            if (std::isnan(at[0] + at[1] + at[2] + at[3])) continue;
            const auto [low, high] = std::ranges::minmax(at);
            const double level = levelOf(low, high);
            // At least one corner is now below the level and one is not, so the crossed sides
            // number 2 or 4.
            if (!(low < level && level <= high)) continue;

            std::array<QPointF, 4> crossings;
            int count = 0;
            for (int from = 0; from < 4; ++from) {
                const int to = (from + 1) % 4;
                if ((at[from] < level) == (at[to] < level)) continue;
                const QLineF side = QLineF(kCorners[from], kCorners[to]).translated(i, j);
                // Corners of 0.2 and 0.6 with a level of 0.3 cross a quarter of the way along.
                crossings[count++] = side.pointAt((level - at[from]) / (at[to] - at[from]));
            }
            // With four crossings, the pairs cut off corners 1 and 3.
            for (int n = 0; n < count; n += 2) lines.emplace_back(crossings[n], crossings[n + 1]);
        }
    }
    return lines;
}

}  // namespace

QList<QLineF> LinesAtLevel(const Array2D<float>& table, double level) {
    return Trace(table, [level](double, double) { return level; });
}

QList<QLineF> LinesBetweenBands(const Array2D<float>& table, int bands) {
    return Trace(table, [bands](double low, double high) {
        // Returning `low` fails the tracer's test and skips the cell.
        if ((high - low) * bands > kSteepestOutlined) return low;
        // The highest border not above `high`: with 10 bands, a cell from 0.27 to 0.32 is traced
        // at 0.3. `bands` must be at least 2 for the clamp.
        return std::clamp(TruncateToInt(high * bands), 1, bands - 1) / static_cast<double>(bands);
    });
}

}  // namespace korvane
