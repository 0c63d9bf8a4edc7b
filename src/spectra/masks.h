// Masks on the grid of an image: value and mon are 1 where data pass, and 0 where they are masked.
// "In" masks the inside of its shape, "Out" the outside.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

/// Two opposite corners, in coordinates. The border passes in both.
spectre MaskRectangleIn(const spectre& image, double x1, double y1, double x2, double y2);
spectre MaskRectangleOut(const spectre& image, double x1, double y1, double x2, double y2);

/// The centre and a point of the rim, in point indices. The rim belongs to the disk.
spectre MaskDiskIn(const spectre& image, double ic, double jc, double ie, double je);
spectre MaskDiskOut(const spectre& image, double ic, double jc, double ie, double je);

/// Passes a sector around (ic, jc), in point indices. Angles are in degrees: 0 towards decreasing j, 90
/// towards increasing i. An opening of 0 passes the points on the ray alone, and one of 360 or more every
/// point. The centre itself has the value 0 and the mon 1, but in a whole turn. A negative or NaN opening
/// throws OperationError.
spectre MaskSector(const spectre& image, double ic, double jc, double direction, double opening);

/// Throws OperationError unless the mask of a sector around (ic, jc) toward `direction` passes a point of
/// `image`: a mask that passes nothing would make every later sum 0.
void RequireSectorPasses(const spectre& mask, const spectre& image, double ic, double jc, double direction);

/// Whether an angle of 0 to 360 degrees lies on the arc from start to end, which may pass through 0. An arc
/// of a whole turn or more holds every angle.
bool AngleInSector(double start, double angle, double end);

}  // namespace korvane
