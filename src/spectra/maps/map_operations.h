// Rotating a map, putting its axes in order, and dividing it by its monitor. Each throws OperationError when
// it cannot be done.
#pragma once

#include "spectra/maps/box.h"

namespace korvane {

/// The map turned about its middle, from x toward y, on a grid that holds all of it and has the same middle.
/// Points that it does not cover are 0. The grid has the source's mean steps, but at a whole number of
/// quarter turns it is the source's own grid turned, in ascending order, so that every point moves exactly
/// whatever the steps.
spectre Rotated(const spectre& map, double degrees);

/// Divides the values in place, and sets the map's monitor to 1.
void DivideByMonitor(spectre& map, double monitor);

}  // namespace korvane
