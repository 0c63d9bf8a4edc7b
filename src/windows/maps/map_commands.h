// The small commands that every map window offers on its shown spectrum.
#pragma once

#include "windows/maps/map_context.h"

namespace korvane {

/// Adds the menus "Scalar" and "Between spectra", whose items bring up the arithmetic dialogs.
void AddArithmeticMenus(QMenu* parent, Workbench& workbench);

/// The box in which Enter computes a formula over the 2D spectra. Nothing is redrawn.
QLineEdit* MiniParserBox(Workbench& workbench);

/// Stores the shown spectrum, turned by that many degrees, under its name followed by "_r".
void StoreRotation(const MapContext& context, double degrees);

/// Deletes the shown spectrum, then shows the last one among the first hundred slots.
void DeleteShownMap(const MapContext& context);

/// Brings up the window that sets how KSF images are read.
void ShowKsfOptions(Workbench& workbench);

}  // namespace korvane
