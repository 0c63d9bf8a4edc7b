// The number of axes of the data that are fitted, or of a plot.
#pragma once

namespace korvane {

enum class Dimension { k1D, k2D, k3D };

}  // namespace korvane
