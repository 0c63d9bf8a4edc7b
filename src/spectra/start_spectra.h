// The spectra that the program starts with.
#pragma once

#include "spectra/workspace.h"

namespace korvane {

/// Three sample images, two sample volumes, and the six curves that take the cursor cuts and projections.
void AddStartSpectra(Workspace& workspace);

}  // namespace korvane
