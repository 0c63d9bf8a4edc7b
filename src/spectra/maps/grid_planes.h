// Taking pieces out of a map or a volume along its grid planes. The points are found by their coordinates, so
// axes may have uneven steps and run either way, or be listed out of order. Each throws OperationError when
// there are no points.
#pragma once

#include "spectra/maps/value_grid.h"

namespace korvane {

/// The box from the point nearest to one cursor to the point nearest to the other, so that both cursors'
/// points are in it. A cursor beyond an edge stands for the edge. Throws OperationError when the cursors
/// leave the box no point of the map: a NaN, or both beyond the same edge.
Box CursorBox(const spectre& map, MapPosition cursor1, MapPosition cursor2);

/// "Extract selection" of the image, contour and volume windows: the points of the CursorBox.
spectre ExtractedBetweenCursors(const spectre& map, MapPosition cursor1, MapPosition cursor2);

/// The box between the grid lines at or below two corners. Here a corner outside the grid is an error.
Box SnappedToGrid(const spectre& map, MapPosition corner, MapPosition opposite);

/// The points of a map that lie in the box (within the grid tolerance), in ascending order of their
/// coordinates. Throws OperationError when there is none.
spectre Extracted(const spectre& map, const Box& box);

/// The points that lie between two corners, in ascending order of their coordinates. On each axis it takes
/// the planes between the corners' coordinates, ends included, whichever is the higher; it throws
/// OperationError when there is none.
spectre ExtractedVolume(const spectre& volume, const Point3D& corner1, const Point3D& corner2);

/// The lowest and highest coordinates of the planes of axis `axisNumber` (0 for x, 1 for y, 2 for z) that
/// ExtractedVolume would take between two bounds. Throws OperationError when there is none.
ValueRange CoordinatesOfPlanes(const spectre& spectrum, int axisNumber, double bound1, double bound2);

}  // namespace korvane
