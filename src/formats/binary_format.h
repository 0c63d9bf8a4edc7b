// The binary 1D/2D/3D format: a whole spectrum with its axes and parameters, but without the points' mon.
#pragma once

#include <string>

#include "spectra/spectre.h"

namespace korvane {

/// Replaces an existing file. The format has room for 21 parameters; a spectrum with more is refused.
void SaveBinary(const spectre& spectrum, const std::string& path);

/// The spectrum keeps its name and its append cursor; every mon becomes 1.
void LoadBinary(spectre& spectrum, const std::string& path);

}  // namespace korvane
