// The two dialogs that set how the 1D chart looks. Each works on a copy, and gives nothing back when
// cancelled.
#pragma once

#include <optional>
#include <vector>

#include "plot/chart_1d.h"

namespace korvane {

/// Titles, limits, logarithmic scales and grids.
std::optional<ChartAppearance> RunGraphDesigner(TChart1D& chart);

/// Colour, line and points of the chart's first `count` series.
std::optional<std::vector<SeriesStyle>> RunSeriesWizard(TChart1D& chart, int count);

}  // namespace korvane
