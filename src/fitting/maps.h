// Computing spectra point by point on all cores, with word of how far the work has come.
#pragma once

#include <array>
#include <functional>

#include "spectra/spectre.h"

namespace korvane {

/// Told the position reached out of a maximum, on the calling thread. May be empty.
using Progress = std::function<void(int position, int maximum)>;

/// Throws OperationError unless the several maps that one command makes on such a grid fit in memory
/// together.
void RequireRoomForMaps(int nx, int ny);

/// Calls `visit` with the index of each point of the grid, in parallel, and reports the last row done between
/// batches of rows. `cost` is as in ParallelBlocks.
void VisitByRows(const spectre& grid, double cost, const Progress& progress,
                 const std::function<void(std::size_t)>& visit);

/// Throws OperationError at the first value that is NaN or infinite: the computation has left the range of
/// numbers there, and a map that holds such values tells nothing.
void RequireFiniteValues(const spectre& map);

/// Copies of the grid, each of which takes one of the values in the array `valuesAt(point)`.
template <std::size_t kCount, typename ValuesAt>
std::array<spectre, kCount> MapsOn(const spectre& grid, double cost, const Progress& progress,
                                   const ValuesAt& valuesAt) {
    std::array<spectre, kCount> maps;
    maps.fill(grid);
    VisitByRows(grid, cost, progress, [&](std::size_t index) {
        const std::array<double, kCount> values = valuesAt(grid.data()[index]);
        for (std::size_t map = 0; map < kCount; ++map) maps[map].data()[index].value = values[map];
    });
    for (const spectre& map : maps) RequireFiniteValues(map);
    return maps;
}

/// The grid with the values `valueAt(point)`.
template <typename ValueAt>
spectre MapOn(spectre grid, double cost, const Progress& progress, const ValueAt& valueAt) {
    VisitByRows(grid, cost, progress, [&](std::size_t index) {
        spectrepoint& point = grid.data()[index];
        point.value = valueAt(point);
    });
    RequireFiniteValues(grid);
    return grid;
}

}  // namespace korvane
