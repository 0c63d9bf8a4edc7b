/*
 * Builds, copies and measures grids of points held in one flat array, where k varies fastest.
 * Construction and resizing both pass through Unset, which checks the sizes before it allocates
 * and leaves the points for its caller to fill. Sizes and array length therefore agree, which the
 * unchecked index arithmetic relies on.
 */
#include "spectra/spectre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/points.h"

namespace korvane {

void SpectrumHeader::AssignParam(std::string_view paramName, double value) {
    // Searches from the back, so of duplicate names the last one takes the value: with A=1, B=2,
    // A=3, assigning A changes the 3.
    const auto last = std::ranges::find(params.rbegin(), params.rend(), paramName, &spectreparam::name);
    if (last != params.rend()) {
        last->value = value;
    } else {
        params.push_back({std::string(FirstCharacters(paramName, spectreparam::kNameLength)), value});
    }
}

spectre::spectre(int nx, int ny, int nz) : spectre(Unset(nx, ny, nz)) {
    Reset();
}

spectre spectre::Unset(int nx, int ny, int nz) {
    RequireValidSizes(nx, ny, nz);
    spectre result;
    result.nx_ = nx;
    result.ny_ = ny;
    result.nz_ = nz;
    // The cast comes first so that the product is formed in std::size_t, not int. A 3 × 2 × 4 grid
    // gets 24 places, and point (1, 1, 2) is number (1 * 2 + 1) * 4 + 2 = 14.
    result.data_.resize(static_cast<std::size_t>(nx) * ny * nz);
    return result;
}

void spectre::Reset() {
    ForEachPoint(*this, [](spectrepoint& point, int i, int j, int k) { point = ResetPoint(i, j, k); });
    curI = curJ = curK = 0;
}

spectre spectre::Resized(int nx, int ny, int nz) const {
    spectre result = Unset(nx, ny, nz);
    result.header() = header();
    // Contains asks about the old sizes, since `this` is the source. From 4 × 4 to 2 × 6, point
    // (1, 3) is copied and (1, 5) is a reset point.
    ForEachPoint(result, [this](spectrepoint& point, int i, int j, int k) {
        point = Contains(i, j, k) ? (*this)(i, j, k) : ResetPoint(i, j, k);
    });
    return result;
}

ValueRange spectre::MinMaxValue(bool finiteOnly) const {
    // Must come first: nz_ may be 0 here, and the block count below divides by it.
    if (empty()) return {};
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr ValueRange kNothing{kInfinity, -kInfinity};
    // A NaN fails both comparisons, and so leaves the range as it is.
    const auto widened = [](ValueRange range, ValueRange by) {
        return ValueRange{MinOf(by.min, range.min), MaxOf(by.max, range.max)};
    };
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        ValueRange range = kNothing;
        for (std::size_t index = begin; index < end; ++index) {
            // Points of the layer k = 0 lie nz_ places apart: with nz_ = 16, index 5 reads place
            // 80.
            const double value = data_[index * nz_].value;
            if (!finiteOnly || std::isfinite(value)) range = widened(range, {value, value});
        }
        return range;
    };
    ValueRange range = kNothing;
    for (const ValueRange& partial : ParallelPartials(size() / nz_, 1, ofBlock))
        range = widened(range, partial);
    // The range is still inverted, from +infinity to -infinity, when no value was counted.
    return range.min <= range.max ? range : ValueRange{};
}

void RequireValidSizes(int nx, int ny, int nz) {
    const auto refuse = [&](const char* reason) {
        throw OperationError(Concat("A spectrum of ", SizesText(nx, ny, nz), " points ", reason));
    };
    // Has to precede the product, in which a negative size would pass as 1.
    if (nx < 0 || ny < 0 || nz < 0) refuse("has a negative size");
    // A size of 0 counts as 1: the other axes still size cuts, tables and loops.
    const double points = MaxOf(nx, 1) * MaxOf(ny, 1) * MaxOf(nz, 1);
    if (points * sizeof(spectrepoint) > MemoryLimitBytes())
        refuse("is larger than half this machine's memory");
}

void RequireEqualSizes(const spectre& a, const spectre& b) {
    // Compares axis by axis: 4 × 6 and 6 × 4 differ, though both have 24 points.
    if (a.HasSizesOf(b)) return;
    throw OperationError(Concat("The sizes differ: \"", a.name, "\" has ", SizesText(a), " points and \"",
                                b.name, "\" has ", SizesText(b)));
}

std::string SizesText(int nx, int ny, int nz) {
    if (nz != 1) return Concat(nx, " × ", ny, " × ", nz);
    return ny != 1 ? Concat(nx, " × ", ny) : Concat(nx);
}

std::string SizesText(const spectre& spectrum) {
    return SizesText(spectrum.nx(), spectrum.ny(), spectrum.nz());
}

}  // namespace korvane
