// Projecting a volume onto a map: sums along one axis, and slices. Axes are numbered 0 for x, 1 for y and 2
// for z.
#pragma once

#include <array>

#include "spectra/maps/value_grid.h"
#include "spectra/points.h"

namespace korvane {

/// The axis that is neither of two. Throws OperationError when they are the same.
int ThirdAxis(int abscissa, int ordinate);

/// The map whose x and y are the volume's axes `abscissa` and `ordinate`, with the volume's monitor. Each
/// value is `valueAt(index)`, where `index` holds the point's indices along the two axes and 0 along the
/// third. The two axes must differ.
template <typename ValueAt>
spectre MapOfVolume(const spectre& volume, int abscissa, int ordinate, const ValueAt& valueAt,
                    std::size_t cost = 1) {
    const std::array sizes{volume.nx(), volume.ny(), volume.nz()};
    spectre map = spectre::Unset(sizes[abscissa], sizes[ordinate]);
    ForEachPoint(
        map,
        [&](spectrepoint& point, int a, int b, int) {
            std::array<int, 3> index{};
            index[abscissa] = a;
            index[ordinate] = b;
            const spectrepoint& base = volume(index[0], index[1], index[2]);
            point = {.mon = 1,
                     .x = base.*kCoordinates[abscissa],
                     .y = base.*kCoordinates[ordinate],
                     .z = 0,
                     .value = valueAt(index)};
        },
        cost);
    map.monitor = volume.monitor;
    return map;
}

/// The map of the axes `abscissa` and `ordinate` that sums the points whose third coordinate lies in that
/// axis's entry of `ranges`, ends included, whichever is the higher. Throws OperationError when the two axes
/// are the same.
spectre ProjectVolume(const spectre& volume, int abscissa, int ordinate,
                      const std::array<ValueRange, 3>& ranges);

/// A range of z that holds that layer, counted from 0, and no other. Throws OperationError when there is
/// none.
ValueRange RangeOfLayer(const spectre& volume, int layer);

/// The sum along the third axis of the planes that ExtractedVolume (grid_planes.h) would take on it, as the
/// map of the axes `abscissa` and `ordinate`, with the volume's monitor. Throws OperationError when the two
/// axes are the same or when no plane lies between the corners.
spectre IntegratedVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& corner1,
                         const Point3D& corner2);

/// The plane of the axes `abscissa` and `ordinate` that is nearest to the point, with the volume's monitor.
/// Throws OperationError when the two axes are the same, and for a point more than half a step off the
/// volume.
spectre SliceOfVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& through);

}  // namespace korvane
