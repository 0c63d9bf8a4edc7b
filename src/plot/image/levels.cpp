/*
 * Turns the first layer of a map into palette levels, on a linear or log scale, and a share of
 * that scale back into a value.
 */
#include "plot/image/levels.h"

#include "base/parallel.h"

namespace korvane {

double ZScale::ValueAt(double fraction) const {
    // The ends are returned exactly, since log10 and pow could round them.
    if (fraction == 0) return min;
    if (fraction == 1) return max;
    return log ? std::pow(10, std::lerp(std::log10(min), std::log10(max), fraction))
               : std::lerp(min, max, fraction);
}

LevelMap::LevelMap(const spectre& map, const ZScale& scale) {
    if (map.empty()) return;
    nx_ = map.nx();
    ny_ = map.ny();
    levels_.resize(map.size() / map.nz());

    const auto height = [log = scale.log](double value) { return log ? std::log10(value) : value; };
    const double bottom = height(scale.min);
    // A scale whose ends coincide would otherwise divide by zero.
    const double span = height(scale.max) == bottom ? 1 : height(scale.max) - bottom;
    const spectrepoint* points = map.data().data();
    ParallelFor(levels_.size(), 1, [=, levels = levels_.data(), nz = map.nz()](std::size_t index) {
        const double value = points[index * nz].value;
        // On a log scale from 1 to 1000, the value 10 lies a third of the way up and gets level
        // 85.
        levels[index] = scale.log && !(value > 0) ? 0 : ToByteLevel((height(value) - bottom) / span);
    });
}

}  // namespace korvane
