/*
 * Resamples a map in two passes. Each axis is first reduced to a list of distinct runs of points,
 * with a tap for each cell that names one or two runs by number. The largest value of each block
 * of runs is then turned into a share, and the cells interpolate between those shares.
 */
#include "plot/graphs/sampling.h"

#include "base/parallel.h"

namespace korvane {
namespace {

/// Which points of an axis feed each cell of a drawing.
class AxisSampling {
public:
    /// Two runs, by their numbers, and the weight of the second. They are the same when one is enough.
    struct Tap {
        int from;
        int to;
        float weight;
    };

    // The edges of a cell are turned into indices of the axis. A cell at least one index wide
    // merges its points, and a narrower one interpolates at its middle.
    AxisSampling(const Axis& axis, const Scale& scale, int cells) {
        const auto indexAt = [&](double cell) { return IndexWithin(axis, scale.ValueAt(cell / cells)); };
        for (int cell = 0; cell < cells; ++cell) {
            const auto [low, high] = std::minmax({indexAt(cell), indexAt(cell + 1)});
            taps.push_back(high - low >= 1 ? Merging(low, high) : Between(indexAt(cell + 0.5)));
        }
    }

    std::vector<IndexRun> runs;
    std::vector<Tap> taps;

private:
    Tap Merging(double low, double high) {
        // A width of at least 1 ensures that the run holds a point: edges at 2.3 and 4.6 give
        // points 3 to 4.
        const int run = NumberOf({TruncateToInt(std::ceil(low)), TruncateToInt(high)});
        return {run, run, 0};
    }

    Tap Between(double index) {
        const int below = TruncateToInt(index);
        const int above = TruncateToInt(std::ceil(index));
        // Index 2.3 gives points 2 and 3 with a weight of 0.3; a whole index gives the same run
        // twice.
        return {NumberOf({below, below}), NumberOf({above, above}), static_cast<float>(index - below)};
    }

    int NumberOf(IndexRun run) {
        const auto count = static_cast<int>(runs.size());
        // Neighbouring cells share their points, whichever way the axis runs.
        for (int recent = std::max(count - 3, 0); recent < count; ++recent) {
            if (runs[recent] == run) return recent;
        }
        runs.push_back(run);
        return count;
    }
};

/// Next to a NaN, each of the two keeps its own half.
float Interpolated(float from, float to, float weight) {
    const float between = from + (to - from) * weight;
    if (!std::isnan(between)) return between;
    // At a weight of 0.3 the result is `from`, even if that is the NaN, so a hole keeps its size.
    return weight < 0.5F ? from : to;
}

}  // namespace

Array2D<float> LargestShares(const ValueGrid& map, const std::vector<IndexRun>& alongX,
                             const std::vector<IndexRun>& alongY, const Scale& values) {
    Array2D<float> shares(static_cast<int>(alongX.size()), static_cast<int>(alongY.size()));
    ParallelFor(shares.nx(), 8 * static_cast<std::size_t>(map.axis(1).size()), [&](int a) {
        for (int b = 0; b < shares.ny(); ++b) {
            // Stays NaN when the whole block is NaN; the first value read replaces it.
            double largest = std::numeric_limits<double>::quiet_NaN();
            for (int i = alongX[a].first; i <= alongX[a].last; ++i) {
                for (int j = alongY[b].first; j <= alongY[b].last; ++j) {
                    largest = std::isnan(largest) ? map(i, j) : MaxOf(map(i, j), largest);
                }
            }
            shares(a, b) = static_cast<float>(values.ShareOf(largest));
        }
    });
    return shares;
}

Array2D<float> SampleShares(const ValueGrid& map, const Scale& x, int columns, const Scale& y, int rows,
                            const Scale& values) {
    const AxisSampling alongX(map.axis(0), x, columns);
    const AxisSampling alongY(map.axis(1), y, rows);
    const Array2D<float> nodes = LargestShares(map, alongX.runs, alongY.runs, values);

    Array2D<float> shares(columns, rows);
    ParallelFor(columns, 4 * static_cast<std::size_t>(rows), [&](int column) {
        const AxisSampling::Tap across = alongX.taps[column];
        const auto at = [&](int run) {
            // First across the columns, at each of the two runs of rows, and then between those
            // two results.
            return Interpolated(nodes(across.from, run), nodes(across.to, run), across.weight);
        };
        for (int row = 0; const AxisSampling::Tap& up : alongY.taps) {
            shares(column, row++) = Interpolated(at(up.from), at(up.to), up.weight);
        }
    });
    return shares;
}

}  // namespace korvane
