/*
 * Builds a new image in which a point looks up its value in the source, so no value is overwritten
 * before it is read.
 */
#include "spectra/images/detector_corrections.h"

#include "base/text.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

constexpr int kSide = 128;
constexpr int kShiftPeriod = 126;
constexpr double kDivisor = 24 * 24;

}  // namespace

spectre WithHalvesAligned(const spectre& image) {
    return ImageLike(image, [&](int i, int j) {
        if (i >= kSide / 2) return image(i, j).value;
        return j > 0 ? image(i, j - 1).value : 0;
    });
}

spectre ScaledAndShifted(const spectre& image, int shift) {
    if (!image.Contains(kSide - 1, kSide - 1)) {
        throw OperationError(Concat('"', image.name, "\" has ", SizesText(image),
                                    " points, and the correction needs ", SizesText(kSide, kSide, 1)));
    }
    if (shift < 0 || shift > kShiftPeriod)
        throw OperationError(Concat("The shift must lie between 0 and ", kShiftPeriod));

    return ImageLike(image, [&](int i, int j) {
        // With a shift of 3, i = 124 reads 127, i = 125 wraps round to 2, and 126 and 127 hold 0.
        // Indices from 128 on count as wrapped even at shift 0, so they hold 0 too.
        const bool wrapped = i + shift >= kSide;
        if (j >= kSide || (wrapped && i >= kShiftPeriod)) return 0.0;
        return image(i + shift - (wrapped ? kShiftPeriod : 0), j).value / kDivisor;
    });
}

}  // namespace korvane
