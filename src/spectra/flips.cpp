/*
 * Mirrors an image by swapping the value and mon of opposite points.
 */
#include "spectra/flips.h"

#include <utility>

#include "base/parallel.h"

namespace korvane {
namespace {

void SwapData(spectrepoint& a, spectrepoint& b) {
    std::swap(a.value, b.value);
    std::swap(a.mon, b.mon);
}

}  // namespace

void FlipX(spectre& image) {
    if (image.empty()) return;
    // Half the columns suffice: with nx = 5, columns 0 and 1 trade with 4 and 3, and column 2
    // stays. Running over all of them would swap every pair back.
    ParallelFor(image.nx() / 2, image.ny(), [&](int i) {
        for (int j = 0; j < image.ny(); ++j) SwapData(image(i, j), image(image.nx() - 1 - i, j));
    });
}

void FlipY(spectre& image) {
    if (image.empty()) return;
    ParallelFor(image.nx(), image.ny(), [&](int i) {
        for (int j = 0; j < image.ny() / 2; ++j) SwapData(image(i, j), image(i, image.ny() - 1 - j));
    });
}

}  // namespace korvane
