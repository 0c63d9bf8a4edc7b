#include "numerics/convolution.h"

#include <gmock/gmock.h>

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(Convolution, FullHasEveryOverlap) {
    EXPECT_THAT(FullConvolution(std::vector{1.0, 2.0, 3.0}, std::vector{1.0, 10.0}),
                ElementsAre(1, 12, 23, 30));
    EXPECT_THAT(FullConvolution(std::vector{1.0}, {}), ElementsAre());
}

TEST(Convolution, LargeTablesSpreadEachSpikeAndEachGapOverTheKernelOnly) {
    Array2D<double> kernel(70, 61);
    for (int a = 0; a < kernel.nx(); ++a) {
        for (int b = 0; b < kernel.ny(); ++b) kernel(a, b) = 1 + a + b / 100.0;
    }
    const struct {
        int i;
        int j;
        double height;
    } spikes[] = {{0, 0, 1}, {180, 190, -2}, {200, 210, 3}, {599, 499, 5}, {400, 30, NAN}};
    Array2D<double> data(600, 500);
    Array2D<double> expected(669, 560);
    for (const auto& [i, j, height] : spikes) {
        data(i, j) = height;
        for (int a = 0; a < kernel.nx(); ++a) {
            for (int b = 0; b < kernel.ny(); ++b) expected(i + a, j + b) += height * kernel(a, b);
        }
    }

    const auto mismatches = [&](const Array2D<double>& result, int firstI, int firstJ) {
        int count = 0;
        for (int i = 0; i < result.nx(); ++i) {
            for (int j = 0; j < result.ny(); ++j) {
                const double wanted = expected(firstI + i, firstJ + j);
                count += std::isnan(wanted) ? !std::isnan(result(i, j))
                                            : !(std::abs(result(i, j) - wanted) < 1e-10);
            }
        }
        return count;
    };
    const Array2D<double> full = FullConvolution(data, kernel);
    ASSERT_EQ(full.data().size(), expected.data().size());
    EXPECT_EQ(mismatches(full, 0, 0), 0);
    EXPECT_EQ(mismatches(SameSizeConvolution(data, kernel), 35, 30), 0);
}

}  // namespace
}  // namespace korvane
