// Mirroring an image in place. Values and mons move; coordinates stay.
#pragma once

#include "spectra/spectre.h"

namespace korvane {

void FlipX(spectre& image);
void FlipY(spectre& image);

}  // namespace korvane
