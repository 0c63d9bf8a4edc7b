// Text formats of single curves. Each reader makes a new curve, named after the file.
#pragma once

#include <string>

#include "spectra/spectre.h"

namespace korvane {

/// What SaveAscii1D writes: a comment, the number of points, then x and value on each line.
spectre ReadAscii1D(const std::string& path);

/// A ".00" file: a header line, then x and value on each line.
spectre Read00(const std::string& path);

/// The counts of a McStas scan, one step on each line up to the line that names the output file; x is the
/// step.
spectre ReadMcStasScan(const std::string& path);

/// x, value and the value's square root on each line, with the user's decimal separator.
void SaveXY(const spectre& curve, const std::string& path);

}  // namespace korvane
