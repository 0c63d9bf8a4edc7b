// The two ways to show a volume between two corners: as a coloured block, and as an iso-surface.
#pragma once

#include "plot/scene/scene.h"

namespace korvane {

/// In the order of the list that offers them. A cut along an axis takes away the quarter of the block that
/// runs along it; the sector is one eighth.
enum class CutStyle { kNotCut, kAlongX, kAlongY, kAlongZ, kSector };

struct Block {
    Point3D openCorner;  ///< a cut takes away what lies between the cut point and this corner
    Point3D farCorner;
    Point3D cutPoint;
    CutStyle cut = CutStyle::kNotCut;

    /// The part of the block that lies in the volume, along one axis. Its min is above its max when there is
    /// none.
    ValueRange RangeIn(const ValueGrid& volume, int axis) const;
};

/// The faces of the block, coloured by the values on them, and its edges.
Mesh BlockMesh(const ValueGrid& volume, const Scene& scene, const Block& block, const Scale& values,
               const ColorBands& colours);

/// The surface on which the volume has that value, inside the uncut block. NaN counts as below it.
Mesh IsoMesh(const ValueGrid& volume, const Scene& scene, const Block& block, double level, bool draft);

}  // namespace korvane
