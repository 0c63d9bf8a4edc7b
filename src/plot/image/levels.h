// From the values of a map to the 256 levels of a palette.
#pragma once

#include <cstdint>

#include "base/rounding.h"
#include "spectra/spectre.h"

namespace korvane {

/// 0 to 1 as 0 to 255. NaN gives 0.
inline std::uint8_t ToByteLevel(double fraction) {
    if (!(fraction > 0)) return 0;
    return fraction >= 1 ? 255 : RoundToInt(255 * fraction);
}

/// The values that the two ends of a palette stand for.
struct ZScale {
    double min = 0;
    double max = 1;
    bool log = false;

    /// The value that lies that fraction of the way up the scale.
    double ValueAt(double fraction) const;
};

/// The level of every point of a map's first layer.
class LevelMap {
public:
    LevelMap() = default;
    /// On a log scale, a value that is not above 0 gets level 0.
    LevelMap(const spectre& map, const ZScale& scale);

    int nx() const { return nx_; }
    int ny() const { return ny_; }
    std::uint8_t operator()(int i, int j) const { return levels_[static_cast<std::size_t>(i) * ny_ + j]; }

private:
    int nx_ = 0;
    int ny_ = 0;
    LargeArray<std::uint8_t> levels_;
};

}  // namespace korvane
