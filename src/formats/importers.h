// Importers of the files of other instruments and programs.
//
// Each makes new spectra in `list`, in place of any of the same names. When one throws, the list is as it
// was.
#pragma once

#include <string>

#include "spectra/spectlist.h"

namespace korvane {

/// The part of a KSF image to read. Pixels count from 1; x runs over the file's rows and y over its columns.
struct KsfOptions {
    int xmin = 1;
    int xmax = 2300;
    int ymin = 1;
    int ymax = 2300;
    int sampling = 4;      ///< of each block of this side, the last pixel is kept
    int imageSize = 2300;  ///< 1200, 1600, 2300 or 2400
};

// Detector images.

/// 286 × 500 counts from a text file of LAMP.
void ImportLampD17(spectlist& list, const std::string& path, const std::string& name);
/// y decreases as the second index grows. Throws OperationError for options that do not fit an image.
void ReadKsfImage(spectlist& list, const std::string& path, const std::string& name,
                  const KsfOptions& options);
/// 256 × 256 counts, named after the file.
void ImportHadasPsd(spectlist& list, const std::string& path);
/// Reads three files, named like `path` with ".x", ".y" and ".logz" in place of its last four characters when
/// they are a point and three more, such as ".dat"; any other path ("glatt", "glatt.d", "m.logz") is the base
/// name itself, which they follow.
void ImportHadasGlatt(spectlist& list, const std::string& path, const std::string& name);
/// 800 × 600 counts.
void ReadTarnelDat(spectlist& list, const std::string& path, const std::string& name);

// Text grids.

/// A square of lines "x y log10(value)", x varying fastest. Both square readers refuse a file whose x does
/// not rise or fall at every point along the first index, or y along the second: one listed in the other
/// order.
void ReadVrpxCalculation(spectlist& list, const std::string& path, const std::string& name);
/// A square of lines "x y value", y varying fastest.
void ReadMatlabAscii(spectlist& list, const std::string& path, const std::string& name);
/// A regular grid, then points in any order. Cells without a point hold 0.
void ReadFreeXYZ(spectlist& list, const std::string& path, const std::string& name);
/// A comment, nx, ny, then lines "x y value". The coordinates tell whether x or y varies fastest.
void ReadThreeColumns(spectlist& list, const std::string& path, const std::string& name);
/// Rows that the file lacks hold 0.
void ReadSurferGrid(spectlist& list, const std::string& path, const std::string& name);

// Simulations.

/// Makes `name`_SAS, `name`_IF and `name`_SF.
void ReadIsGisaxsOut(spectlist& list, const std::string& path, const std::string& name);
/// The first layer of an OOMMF text file, as `name`_M, _Mx, _My and _Mz, with lengths in nm.
void ReadOvf2D(spectlist& list, const std::string& path, const std::string& name);
/// The same for all layers; `list` is that of the volumes.
void ReadOvf3D(spectlist& list, const std::string& path, const std::string& name);

}  // namespace korvane
