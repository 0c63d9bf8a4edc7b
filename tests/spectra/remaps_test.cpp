#include "spectra/reflectometry/remaps.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "spectra/points.h"
#include "support/spectra.h"

namespace korvane {
namespace {

constexpr double kDegree = M_PI / 180;

TEST(Remaps, LargeGridsAgreeWithTheFormulaAtEveryPoint) {
    // On a source whose values are linear in its coordinates, the interpolation is exact: each point of the
    // result holds the value at its source coordinates, or 0 off the source. The grids are wider than the
    // columns and taller than the rows that the remap fills at a time.
    const auto linear = [](double u, double v) { return 3 * u - 2 * v + 1; };
    const double k = 2 * M_PI / 0.5;
    const struct {
        const GridRemap& remap;
        double setting;
        UniformAxis x;
        UniformAxis y;
        std::function<std::pair<double, double>(double, double)> sourceOf;
        int covered;
    } cases[] = {
        {kQxQzToTiTf,
         0.5,
         {0, 0.03, 70},
         {0.01, 0.02, 100},
         [&](double in, double out) {
             return std::pair{k * (std::cos(out * kDegree) - std::cos(in * kDegree)),
                              k * (std::sin(in * kDegree) + std::sin(out * kDegree))};
         },
         3963},
        {kQxQzToTof,
         1.2,
         {3, 0.05, 90},
         {0.2, 0.015, 77},
         [&](double wavelength, double out) {
             const double kOfTof = 2 * M_PI / (wavelength / 10);
             return std::pair{kOfTof * (std::cos(out * kDegree) - std::cos(1.2 * kDegree)),
                              kOfTof * (std::sin(1.2 * kDegree) + std::sin(out * kDegree))};
         },
         3968},
    };
    for (const auto& [remap, setting, x, y, sourceOf, expectedCovered] : cases) {
        // The source covers part of the result: u from -0.01 to 0.002, v from 0.05 to 0.6.
        spectre source(41, 56);
        ForEachPoint(source, [&](spectrepoint& point, int i, int j, int) {
            point.x = -0.01 + 0.0003 * i;
            point.y = 0.05 + 0.01 * j;
            point.value = linear(point.x, point.y);
        });
        const spectre result = Remapped(source, remap, setting, x, y).whole;
        ASSERT_EQ(result.nx(), x.size);
        ASSERT_EQ(result.ny(), y.size);
        int covered = 0;
        for (int i = 0; i < x.size; ++i) {
            for (int j = 0; j < y.size; ++j) {
                const auto [u, v] = sourceOf(x[i], y[j]);
                const bool inside = -0.01 <= u && u <= 0.002 && 0.05 <= v && v <= 0.6;
                covered += inside;
                EXPECT_EQ(result(i, j).x, x[i]);
                EXPECT_EQ(result(i, j).y, y[j]);
                EXPECT_NEAR(result(i, j).value, inside ? linear(u, v) : 0, 1e-12) << i << ", " << j;
            }
        }
        EXPECT_EQ(covered, expectedCovered);
    }
}

}  // namespace
}  // namespace korvane
