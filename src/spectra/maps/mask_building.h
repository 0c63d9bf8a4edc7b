// Building a named mask shape by shape: each new shape is multiplied into the mask that is already there.
#pragma once

#include <array>

#include "spectra/maps/box.h"
#include "spectra/workspace.h"

namespace korvane {

/// A slit and a hole mask their inside; the other shapes let their inside through.
enum class MaskShape { kRectangle, kSlit, kCircle, kHole, kRing, kSector };

/// A rectangle or slit has the cursors as corners; a circle or hole has the first as centre and the second on
/// its rim. Throws OperationError for a ring or sector.
void SetMaskFromCursors(Workspace& workspace, const std::string& name, const spectre& map, MaskShape shape,
                        MapPosition cursor1, MapPosition cursor2);

/// The parameters of a rectangle or slit are x1, y1, x2, y2. The other shapes count in point indices, and
/// start with their centre; then comes the radius, the inner and outer radius, or the direction and opening
/// in degrees.
///
/// Several `sectors` are spread evenly around the centre and added up, and they replace the earlier mask.
/// Neither they nor a ring leave a `name`_Z.
void SetMask(Workspace& workspace, const std::string& name, const spectre& map, MaskShape shape,
             const std::array<double, 4>& parameters, int sectors = 1);

}  // namespace korvane
