// The lines along which a table of numbers crosses a level.
#pragma once

#include <QLineF>
#include <QList>

#include "numerics/array_2d.h"

namespace korvane {

/// Short pieces of line, in fractional indices of the table. Cells with a NaN have none.
QList<QLineF> LinesAtLevel(const Array2D<float>& table, double level);

/// The same for the borders between `bands` equal parts of 0 to 1. They are left out where they crowd, since
/// they would only blacken the colours there.
QList<QLineF> LinesBetweenBands(const Array2D<float>& table, int bands);

}  // namespace korvane
