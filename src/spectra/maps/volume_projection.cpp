#include "spectra/maps/volume_projection.h"

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

constexpr double spectrepoint::*kCoordinate[] = {&spectrepoint::x, &spectrepoint::y, &spectrepoint::z};
/// How far above the layer before it a layer's range starts.
constexpr double kLayerGap = 0.01;

/// The range widened by the tolerance of the grid along that axis, so that a bound typed as 0.3 takes the
/// plane at 0.30000000000000004, as a box snapped to the grid does. An empty range stays empty.
ValueRange WithGridTolerance(ValueRange range, const spectre& volume, int axis) {
    if (!(range.min <= range.max)) return range;
    const int size = std::array{volume.nx(), volume.ny(), volume.nz()}[axis];
    const spectrepoint& first = volume(0, 0, 0);
    const spectrepoint& last = volume(volume.nx() - 1, volume.ny() - 1, volume.nz() - 1);
    const double slack =
        size < 2 ? 0
                 : kGridTolerance * std::abs(last.*kCoordinate[axis] - first.*kCoordinate[axis]) / (size - 1);
    return {range.min - slack, range.max + slack};
}

}  // namespace

spectre ProjectVolume(const spectre& volume, int abscissa, int ordinate,
                      const std::array<ValueRange, 3>& ranges) {
    if (abscissa == ordinate) throw OperationError("A projection needs two different axes");
    RequirePoints(volume);
    const int summed = 3 - abscissa - ordinate;
    const std::array sizes{volume.nx(), volume.ny(), volume.nz()};
    const ValueRange range = WithGridTolerance(ranges[summed], volume, summed);

    const auto project = [&](spectrepoint& sum, int a, int b, int) {
        std::array<int, 3> index{};
        index[abscissa] = a;
        index[ordinate] = b;
        const spectrepoint& base = volume(index[0], index[1], index[2]);
        sum = {
            .mon = 1, .x = base.*kCoordinate[abscissa], .y = base.*kCoordinate[ordinate], .z = 0, .value = 0};
        for (; index[summed] < sizes[summed]; ++index[summed]) {
            const spectrepoint& point = volume(index[0], index[1], index[2]);
            const double along = point.*kCoordinate[summed];
            if (range.min <= along && along <= range.max) sum.value += point.value;
        }
    };
    spectre map = spectre::Unset(sizes[abscissa], sizes[ordinate]);
    ForEachPoint(map, project, sizes[summed]);
    map.monitor = volume.monitor;
    return map;
}

ValueRange RangeOfLayer(const spectre& volume, int layer) {
    if (!volume.Contains(0, 0, layer))
        throw OperationError(Concat('"', volume.name, "\" has no slice ", layer + 1));
    const double z = volume(0, 0, layer).z;
    const bool descending = volume(0, 0, volume.nz() - 1).z < volume(0, 0, 0).z;
    const double start = layer == 0 ? 0 : volume(0, 0, layer - 1).z + kLayerGap;
    return {descending ? z : MinOf(start, z), z};
}

}  // namespace korvane
