// The program's own text formats: the ASCII exports and the mask text. Each has the comment, the sizes on a
// line each, then a line of TAB-separated numbers for each point, the last index varying fastest.
#pragma once

#include <string>

#include "spectra/spectre.h"

namespace korvane {

/// x and value of the row j = 0.
void SaveAscii1D(const spectre& spectrum, const std::string& path);
/// x, y and value of the layer k = 0.
void SaveAscii2D(const spectre& spectrum, const std::string& path);
/// x, y, z and value of every point.
void SaveAscii3D(const spectre& spectrum, const std::string& path);
/// Saves with one of those three under a new comment, which the spectrum keeps unless the saving fails.
void SaveWithComment(spectre& spectrum, const std::string& comment, const std::string& path,
                     void (*save)(const spectre&, const std::string&));

/// x, y, value and mon of the layer k = 0.
void SaveMask(const spectre& spectrum, const std::string& path);
/// Names the spectrum after the file and drops its parameters; it keeps its comment, types and monitor.
void LoadMask(spectre& spectrum, const std::string& path);

}  // namespace korvane
