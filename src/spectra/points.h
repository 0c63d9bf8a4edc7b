// Visiting the points of a spectrum.
#pragma once

#include "base/parallel.h"
#include "spectra/spectre.h"

namespace korvane {

/// Calls `visit(point, i, j, k)` for every point, in parallel when there are many: a call may write to its
/// own point only. `cost` is as in ParallelBlocks.
template <typename Spectrum, typename Visit>
void ForEachPoint(Spectrum& spectrum, const Visit& visit, std::size_t cost = 1) {
    const int ny = spectrum.ny();
    const int nz = spectrum.nz();
    ParallelBlocks(spectrum.size(), cost, [&](std::size_t begin, std::size_t end) {
        auto i = static_cast<int>(begin / nz / ny);
        auto j = static_cast<int>(begin / nz % ny);
        auto k = static_cast<int>(begin % nz);
        for (auto& point : spectrum.data().subspan(begin, end - begin)) {
            visit(point, i, j, k);
            if (++k < nz) continue;
            k = 0;
            if (++j < ny) continue;
            j = 0;
            ++i;
        }
    });
}

/// Calls `visit(point)` for the points of the layer k = 0, one after the other, i outer and j inner.
template <typename Spectrum, typename Visit>
void ForFirstLayer(Spectrum& spectrum, const Visit& visit) {
    const auto points = spectrum.data();
    for (std::size_t index = 0; index < points.size(); index += spectrum.nz()) visit(points[index]);
}

/// What point (i, j, k) holds after a reset.
inline spectrepoint ResetPoint(int i, int j, int k) {
    return {.mon = 1,
            .x = static_cast<double>(i),
            .y = static_cast<double>(j),
            .z = static_cast<double>(k),
            .value = 0};
}

}  // namespace korvane
