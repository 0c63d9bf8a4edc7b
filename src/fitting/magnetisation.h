// A magnetisation field on a grid of cells: cuts through it, and the induction that its dipoles make.
#pragma once

#include <optional>

#include "fitting/maps.h"
#include "fitting/vector3.h"
#include "spectra/spectlist.h"

namespace korvane {

/// Three volumes of equal sizes, of which the first gives the cells' positions.
struct MagnetisationField {
    /// The volumes named `base` + "x", "y" and "z". Throws OperationError if one is absent, empty or of
    /// another size.
    MagnetisationField(const spectlist& volumes, const std::string& base);

    const spectre& x;
    const spectre& y;
    const spectre& z;
};

/// The maps of |M|, Mx, My and Mz in the layer nearest to that index.
std::array<spectre, 4> CutMagnetisation(const MagnetisationField& field, double layer);

struct InductionGrid {
    double volumeMultiplier = 2;  ///< how many times the field's length the grid covers
    double cellStep = 0;          ///< in nm; 0 takes the field's own steps
};

/// In the plane z = 0, for y ≥ 0: the maps of Mx, My, Mz (0 outside the field), then |B|, Bx, By and Bz.
/// B = 2M/3 + Σ V/4π · (3(d̂·M)d̂ − M) / r³ over the cells, with V each cell's own volume, from halfway to
/// its neighbours along each axis, whichever grid the maps are on. A field of one layer has cells as thick as
/// they are long along y, and its magnetisation within half that thickness of the layer. The grid runs up
/// from the field's lowest x, whichever way the field's axes run. Throws OperationError when the field has
/// one cell along x or y.
std::array<spectre, 7> ComputeInduction(const MagnetisationField& field, const InductionGrid& options,
                                        const Progress& progress = {});

/// The dipole field of all cells, averaged over 21³ points that span the central one along each axis.
///
/// It takes a copy of the field before it first reports, so `goOn` may let the volumes be deleted. There is
/// no result once that returns false.
std::optional<Vector3> CellAveragedField(const MagnetisationField& field,
                                         const std::function<bool(int position, int maximum)>& goOn);

}  // namespace korvane
