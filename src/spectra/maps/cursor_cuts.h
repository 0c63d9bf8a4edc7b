// The curves that follow a map's two cursors, under their fixed names. Each carries the type of the axis that
// it runs along. Moving a cursor is never an error: a curve for which the list has no room is dropped.
#pragma once

#include "spectra/maps/box.h"
#include "spectra/spectlist.h"

namespace korvane {

/// "C1H" and "C1V" for cursor 0, "C2H" and "C2V" for cursor 1, through point (i, j), which must exist.
void StoreCursorCuts(spectlist& curves, const spectre& map, int cursor, int i, int j);
/// The same through the point nearest to a position. A map without points has no cuts.
void StoreCursorCuts(spectlist& curves, const spectre& map, int cursor, MapPosition position);

/// Whether a point of the map lies in the box, but for rounding.
bool HoldsPoints(const spectre& map, const Box& box);

/// "PH", the sum over the box's range of y, and "PV", the sum over its range of x. A box between the points
/// of the map has none.
void StoreProjections(spectlist& curves, const spectre& map, const Box& box);

}  // namespace korvane
