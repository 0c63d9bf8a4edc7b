// The check that every reader makes on the sizes a file claims, before it allocates anything.
#pragma once

#include <string>

#include "base/input_file.h"
#include "base/line_reader.h"

namespace korvane {

class spectre;

/// Throws FileError unless a spectrum may have these sizes and the rest of the file can hold its points.
void RequireGrid(const InputFile& file, int nx, int ny, int nz, double bytesPerPoint);
void RequireGrid(const LineReader& file, int nx, int ny, int nz);
/// For a file that need not list every point: only the sizes are checked.
void RequireSparseGrid(const LineReader& file, int nx, int ny);

/// Throws OperationError, naming the file and its sizes, unless `spectrum` as read from `path` is a curve:
/// a list of curves takes no map or volume.
void RequireCurve(const spectre& spectrum, const std::string& path);

}  // namespace korvane
