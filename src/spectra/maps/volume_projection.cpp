/*
 * Makes maps from a volume by summing along one axis or by cutting at one plane. The caller names
 * the two axes to keep and ThirdAxis gives the remaining one. MapOfVolume then builds the map from
 * a function that returns the value at each index triple. IntegratedVolume finds the range between
 * two corners and leaves the summing to ProjectVolume.
 */
#include "spectra/maps/volume_projection.h"

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

/// How far above the layer before it a layer's range starts.
constexpr double kLayerGap = 0.01;

}  // namespace

int ThirdAxis(int abscissa, int ordinate) {
    if (abscissa == ordinate) throw OperationError("A projection needs two different axes");
    // The axis numbers 0, 1 and 2 add up to 3, so keeping 0 and 2 leaves 1. Both must be within 0
    // to 2.
    return 3 - abscissa - ordinate;
}

spectre ProjectVolume(const spectre& volume, int abscissa, int ordinate,
                      const std::array<ValueRange, 3>& ranges) {
    const int summed = ThirdAxis(abscissa, ordinate);
    RequirePoints(volume);
    const int size = std::array{volume.nx(), volume.ny(), volume.nz()}[summed];
    const ValueRange range = Axis::Along(volume, summed).Widened(ranges[summed].min, ranges[summed].max);

    // Points are chosen by their own coordinate, ends included, so uneven or unordered axes need
    // no special care. The index is a copy, which the loop may advance.
    const auto sum = [&](std::array<int, 3> index) {
        double total = 0;
        for (; index[summed] < size; ++index[summed]) {
            const spectrepoint& point = volume(index[0], index[1], index[2]);
            const double along = point.*kCoordinates[summed];
            if (range.min <= along && along <= range.max) total += point.value;
        }
        return total;
    };
    return MapOfVolume(volume, abscissa, ordinate, sum, size);
}

ValueRange RangeOfLayer(const spectre& volume, int layer) {
    if (!volume.Contains(0, 0, layer))
        throw OperationError(Concat('"', volume.name, "\" has no slice ", layer + 1));
    const double z = volume(0, 0, layer).z;
    const bool descending = volume(0, 0, volume.nz() - 1).z < volume(0, 0, 0).z;
    // With layers at z = 1, 2, 3, the first gets 0 to 1 and the second 1.01 to 2, so neighbours do
    // not share a plane. The minimum below keeps the range from being reversed when z is negative
    // or layers are closer than the gap.
    const double start = layer == 0 ? 0 : volume(0, 0, layer - 1).z + kLayerGap;
    return {descending ? z : MinOf(start, z), z};
}

spectre IntegratedVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& corner1,
                         const Point3D& corner2) {
    const int across = ThirdAxis(abscissa, ordinate);
    // The entries of the two kept axes stay 0, as ProjectVolume reads only that of the summed
    // axis.
    std::array<ValueRange, 3> ranges{};
    ranges[across] = CoordinatesOfPlanes(volume, across, corner1[across], corner2[across]);
    return ProjectVolume(volume, abscissa, ordinate, ranges);
}

spectre SliceOfVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& through) {
    const int across = ThirdAxis(abscissa, ordinate);
    RequirePoints(volume);
    const Axis axis = Axis::Along(volume, across);
    // Within half a step beyond an end, the end's plane is the nearest.
    const std::optional<int> plane = axis.size() == 1 ? 0 : axis.NearestIndex(through[across]);
    if (!plane) {
        throw OperationError(Concat("No plane of ", kAxisNames[across], " lies at ", through[across],
                                    ": the axis runs ", RunOf(axis)));
    }
    const int nearest = *plane;
    return MapOfVolume(volume, abscissa, ordinate, [&](std::array<int, 3> index) {
        index[across] = nearest;
        return volume(index[0], index[1], index[2]).value;
    });
}

}  // namespace korvane
