/*
 * Compares a same-size convolution of a large, mostly empty table with a sum built spike by spike.
 */
#include "numerics/convolution.h"

#include <gmock/gmock.h>

namespace korvane {
namespace {

TEST(Convolution, LargeTablesSpreadEachSpikeAndEachGapOverTheKernelOnly) {
    Array2D<double> kernel(70, 61);
    for (int a = 0; a < kernel.nx(); ++a) {
        // Each entry is unique, so a mirrored or shifted kernel shows up.
        for (int b = 0; b < kernel.ny(); ++b) kernel(a, b) = 1 + a + b / 100.0;
    }
    const struct {
        int i;
        int j;
        double height;
    } spikes[] = {{0, 0, 1}, {180, 190, -2}, {200, 210, 3}, {599, 499, 5}, {400, 30, NAN}};
    Array2D<double> data(600, 500);
    // The full size is 600 + 70 - 1 by 500 + 61 - 1; the result is its middle part, from half the
    // kernel, (35, 30), onwards.
    Array2D<double> expected(669, 560);
    for (const auto& [i, j, height] : spikes) {
        data(i, j) = height;
        for (int a = 0; a < kernel.nx(); ++a) {
            for (int b = 0; b < kernel.ny(); ++b) expected(i + a, j + b) += height * kernel(a, b);
        }
    }

    const Array2D<double> result = SameSizeConvolution(data, kernel);
    ASSERT_EQ(result.data().size(), data.data().size());
    int mismatches = 0;
    for (int i = 0; i < result.nx(); ++i) {
        for (int j = 0; j < result.ny(); ++j) {
            const double wanted = expected(35 + i, 30 + j);
            // NaN must appear exactly where the NaN spike's kernel reaches. The negated comparison
            // also counts a stray NaN as a mismatch.
            mismatches +=
                std::isnan(wanted) ? !std::isnan(result(i, j)) : !(std::abs(result(i, j) - wanted) < 1e-10);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace korvane
