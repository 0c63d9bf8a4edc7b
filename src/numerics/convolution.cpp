#include "numerics/convolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/parallel.h"
#include "base/rounding.h"
#include "numerics/fourier.h"

namespace korvane {
namespace {

using Table = Array2D<double>;

/// Products that take a fraction of a second.
constexpr double kMostDirectProducts = 1e9;
/// Up to this many points, a kernel is faster without transforms.
constexpr std::size_t kSmallKernel = 64;
constexpr double kSmallestTile = 128;
constexpr double kKernelsInTile = 3;

/// The part of the full convolution that is wanted.
struct Window {
    int firstI;
    int firstJ;
    int nx;
    int ny;
};

Table ConvolveDirectly(const Table& data, const Table& kernel, const Window& window) {
    Table result(window.nx, window.ny);
    ParallelFor(window.nx, kernel.data().size() * window.ny, [&](int i) {
        const int fullI = window.firstI + i;
        for (int a = std::max(0, fullI - data.nx() + 1); a < std::min(kernel.nx(), fullI + 1); ++a) {
            for (int b = 0; b < kernel.ny(); ++b) {
                const double weight = kernel(a, b);
                const int shift = b - window.firstJ;
                const int end = std::min(window.ny, data.ny() + shift);
                for (int j = std::max(0, shift); j < end; ++j)
                    result(i, j) += weight * data(fullI - a, j - shift);
            }
        }
    });
    return result;
}

/// A few kernels long, so that little of it is overlap, but no longer than the results need.
int TileLength(int kernel, int results) {
    const double wanted = MinOf(MaxOf(kSmallestTile, kKernelsInTile * kernel), results + (kernel - 1.0));
    return TruncateToInt(std::exp2(std::ceil(std::log2(wanted))));
}

/// The piece of a table that starts at (firstI, firstJ), with zeros beyond the table.
ComplexArray2D TileOf(const Table& table, const Window& piece) {
    ComplexArray2D tile(piece.nx, piece.ny);
    for (int i = std::max(0, -piece.firstI); i < std::min(piece.nx, table.nx() - piece.firstI); ++i) {
        for (int j = std::max(0, -piece.firstJ); j < std::min(piece.ny, table.ny() - piece.firstJ); ++j)
            tile(i, j) = table(piece.firstI + i, piece.firstJ + j);
    }
    return tile;
}

/// Overlap-save: each tile is convolved cyclically, and the margin that wraps round is dropped.
Table ConvolveByTiles(const Table& data, const Table& kernel, const Window& window) {
    const int tileX = TileLength(kernel.nx(), window.nx);
    const int tileY = TileLength(kernel.ny(), window.ny);
    const int marginX = kernel.nx() - 1;
    const int marginY = kernel.ny() - 1;
    const int keptX = tileX - marginX;
    const int keptY = tileY - marginY;
    const int tilesY = (window.ny - 1) / keptY + 1;
    const int tiles = ((window.nx - 1) / keptX + 1) * tilesY;

    ComplexArray2D response = TileOf(kernel, {0, 0, tileX, tileY});
    const FourierTransform transform(tileX, tileY);
    transform(response);
    const std::size_t tileSize = response.data().size();
    const double scale = 1 / static_cast<double>(tileSize);

    Table result(window.nx, window.ny);
    ParallelFor(tiles, tileSize, [&](int index) {
        const int i0 = index / tilesY * keptX;
        const int j0 = index % tilesY * keptY;
        ComplexArray2D tile =
            TileOf(data, {window.firstI + i0 - marginX, window.firstJ + j0 - marginY, tileX, tileY});
        transform(tile);
        // The forward transform of the conjugate is the inverse transform, as far as the real part goes.
        for (std::size_t n = 0; n < tileSize; ++n)
            tile.data()[n] = std::conj(tile.data()[n] * response.data()[n]);
        transform(tile);
        for (int i = 0; i < std::min(keptX, window.nx - i0); ++i) {
            for (int j = 0; j < std::min(keptY, window.ny - j0); ++j)
                result(i0 + i, j0 + j) = scale * tile(marginX + i, marginY + j).real();
        }
    });
    return result;
}

/// A transform would spread a NaN over its whole tile, so such data are left out and their reach is marked.
Table ConvolveAroundGaps(Table data, const Table& kernel, const Window& window) {
    Table gaps(data.nx(), data.ny());
    for (std::size_t n = 0; n < data.data().size(); ++n) {
        if (std::isfinite(data.data()[n])) continue;
        data.data()[n] = 0;
        gaps.data()[n] = 1;
    }
    Table footprint(kernel.nx(), kernel.ny());
    std::ranges::fill(footprint.data(), 1);
    const Table gapsInReach = ConvolveByTiles(gaps, footprint, window);

    Table result = ConvolveByTiles(data, kernel, window);
    for (std::size_t n = 0; n < result.data().size(); ++n) {
        if (RoundToInt(gapsInReach.data()[n]) > 0)
            result.data()[n] = std::numeric_limits<double>::quiet_NaN();
    }
    return result;
}

}  // namespace

Table SameSizeConvolution(const Table& data, const Table& kernel) {
    const Window window{kernel.nx() / 2, kernel.ny() / 2, data.nx(), data.ny()};
    const std::size_t kernelSize = kernel.data().size();
    const double products = static_cast<double>(data.data().size()) * static_cast<double>(kernelSize);
    if (kernelSize <= kSmallKernel || products <= kMostDirectProducts)
        return ConvolveDirectly(data, kernel, window);
    const bool finite = std::ranges::all_of(data.data(), [](double datum) { return std::isfinite(datum); });
    return finite ? ConvolveByTiles(data, kernel, window) : ConvolveAroundGaps(data, kernel, window);
}

}  // namespace korvane
