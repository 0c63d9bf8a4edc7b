// The check that every reader makes on the sizes a file claims, before it allocates anything.
#pragma once

#include <optional>
#include <string>

#include "base/input_file.h"
#include "base/line_reader.h"
#include "spectra/spectre.h"

namespace korvane {

/// Throws FileError unless a spectrum may have these sizes and the rest of the file can hold its points.
void RequireGrid(const InputFile& file, int nx, int ny, int nz, double bytesPerPoint);
void RequireGrid(const LineReader& file, int nx, int ny, int nz);
/// For a file that need not list every point: only the sizes are checked.
void RequireSparseGrid(const LineReader& file, int nx, int ny);

/// Why `spectrum` as read from `path` has more than `dimension` (1 to 3) dimensions, naming the file and its
/// sizes, if it has: a list of curves takes no map or volume, one of maps no volume.
std::optional<std::string> ExcessDimensions(const spectre& spectrum, const std::string& path, int dimension);
/// Throws that reason as an OperationError.
void RequireDimension(const spectre& spectrum, const std::string& path, int dimension);

/// Reads `path` with `load` into `spectrum`, which is left as it was unless the file holds a spectrum of no
/// more than `dimension` dimensions.
template <typename Load>
void LoadWithin(spectre& spectrum, const std::string& path, int dimension, const Load& load) {
    spectre read = spectrum;
    load(read, path);
    RequireDimension(read, path, dimension);
    spectrum = std::move(read);
}

}  // namespace korvane
