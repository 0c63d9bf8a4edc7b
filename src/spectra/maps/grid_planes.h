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

/// The lowest and highest coordinates of the planes of axis `axisNumber` (0 for x, 1 for y, 2 for z) that
/// ExtractedVolume would take between two bounds. Throws OperationError when there is none.
ValueRange CoordinatesOfPlanes(const spectre& spectrum, int axisNumber, double bound1, double bound2);

}  // namespace korvane
