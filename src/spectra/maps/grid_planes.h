// Taking pieces out of a map or a volume along its grid planes. Axes are taken as uniform and may run either
// way. Each throws OperationError when there are no points.
#pragma once

#include "spectra/maps/value_grid.h"

namespace korvane {

/// The box from the grid lines at or below the first cursor to those above the second. A cursor outside the
/// grid stands for its edge.
Box SnappedBox(const spectre& map, MapPosition cursor1, MapPosition cursor2);

/// The box between the grid lines at or below two corners. Here a corner outside the grid is an error.
Box SnappedToGrid(const spectre& map, MapPosition corner, MapPosition opposite);

/// The points that lie between two corners, in ascending order of their coordinates. On each axis it takes
/// the planes between the corners' coordinates, ends included, whichever is the higher; it throws
/// OperationError when there is none.
spectre ExtractedVolume(const spectre& volume, const Point3D& corner1, const Point3D& corner2);

/// The sum along the third axis of the planes that ExtractedVolume would take on it, as the map of the axes
/// `abscissa` and `ordinate`, with the volume's monitor. Throws OperationError when the two axes are the same
/// or when no plane lies between the corners.
spectre IntegratedVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& corner1,
                         const Point3D& corner2);

/// The plane of the axes `abscissa` and `ordinate` that is nearest to the point, with the volume's monitor.
/// Throws OperationError when the two axes are the same.
spectre SliceOfVolume(const spectre& volume, int abscissa, int ordinate, const Point3D& through);

}  // namespace korvane
