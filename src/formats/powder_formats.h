// Angle scans of the powder diffractometers. Both readers set typX and the points' x and value, and keep the
// rest of the spectrum.
#pragma once

#include <string>

#include "spectra/spectre.h"

namespace korvane {

void LoadUxd(spectre& spectrum, const std::string& path);

/// Files of H83 and H95. Also sets the comment. The scan stops one step short of its end angle.
void LoadH83Dat(spectre& spectrum, const std::string& path);

}  // namespace korvane
