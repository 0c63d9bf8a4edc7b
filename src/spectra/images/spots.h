// The spots of a binary image as lists of pixels, and their statistics.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "numerics/array_2d.h"
#include "spectra/spectre.h"

namespace korvane {

struct Pixel {
    int x;
    int y;

    auto operator<=>(const Pixel&) const = default;
};

inline constexpr std::array<Pixel, 8> kNeighbours{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// Never empty.
using Spot = std::vector<Pixel>;

/// 1 where a value rounds to 1, else 0.
using LitPixels = Array2D<std::uint8_t>;
LitPixels LitPixelsOf(const Array2D<double>& values);

/// 1 at the mean position of each spot, and 0 elsewhere.
spectre ImageOfCentres(int nx, int ny, const std::vector<Spot>& spots);

struct SpotAnalysis {
    spectre centres;
    spectre sizes;  ///< a curve: how many spots have x pixels, up to 2047 or the largest spot
    spectre shape;  ///< 256 × 256: how many spots cover each point, when their centres are laid on (128, 128)
    spectre power;  ///< 256 × 256: the sum of their power spectra, with 0 at the zero frequency in the centre
};

/// A spot is a group of lit pixels that touch by a side or a corner, and do not touch the image's border.
/// Shape and power leave out the pixels that fall beyond their 256 × 256 points.
SpotAnalysis AnalyseSpots(const Array2D<double>& values);

}  // namespace korvane
