/*
 * Turns claimed sizes into a number of points to hold against the file, and tells curves, maps and
 * volumes apart by their sizes.
 */
#include "formats/file_sizes.h"

#include "base/error.h"
#include "base/text.h"
#include "spectra/spectre.h"

namespace korvane {
namespace {

template <typename File>
double CountPoints(const File& file, int nx, int ny, int nz) {
    try {
        RequireValidSizes(nx, ny, nz);
    } catch (const OperationError& refusal) {
        // The refusal of the sizes is thrown again as an error of the file.
        file.Fail(refusal.what());
    }
    // Multiplied as double, since the product of three int sizes need not fit an int.
    return static_cast<double>(nx) * ny * nz;
}

}  // namespace

void RequireGrid(const InputFile& file, int nx, int ny, int nz, double bytesPerPoint) {
    file.Require(CountPoints(file, nx, ny, nz) * bytesPerPoint);
}

void RequireGrid(const LineReader& file, int nx, int ny, int nz) {
    file.RequireRoomFor(CountPoints(file, nx, ny, nz));
}

void RequireSparseGrid(const LineReader& file, int nx, int ny) {
    // Called for its check alone; the count is dropped.
    CountPoints(file, nx, ny, 1);
}

std::optional<std::string> ExcessDimensions(const spectre& spectrum, const std::string& path, int dimension) {
    // The last axis longer than 1 decides, so 10 × 1 × 5 points are a volume.
    const int held = spectrum.nz() > 1 ? 3 : spectrum.ny() > 1 ? 2 : 1;
    if (held <= dimension) return std::nullopt;
    constexpr const char* kKinds[] = {"a curve", "a map", "a volume"};
    return Concat(path, " holds ", kKinds[held - 1], " of ", SizesText(spectrum), " points, not ",
                  kKinds[dimension - 1]);
}

void RequireDimension(const spectre& spectrum, const std::string& path, int dimension) {
    if (auto excess = ExcessDimensions(spectrum, path, dimension)) throw OperationError(std::move(*excess));
}

}  // namespace korvane
