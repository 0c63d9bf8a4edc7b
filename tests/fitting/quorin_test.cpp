#include <cmath>

#include "fitting/quorin/processing.h"
#include "fitting/quorin/simulation.h"
#include "fitting/slit_resolution.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

TEST(Quorin, ASimulatedMapReconstructsToItsReflectivity) {
    const spectre reflectivity = Curve({1, 0}, {0, 5});
    const spectre beam = Curve({900, 100}, {0, 3});
    const MapGrid grid{{0.4, 0.04, 4}, {0.2, 0.01, 3}};

    const spectre map = SimulateMap(reflectivity, beam, grid);
    EXPECT_EQ(SizesText(map), "91 × 281");
    EXPECT_NEAR(map(40, 130).value, (1 - 0.29237333 / 5) * 500, 1e-5);  // 2°, 1.5 nm

    const RegularGrid qz{0.001, 0.002, 5.001};
    const spectre curve = ReconstructReflectivity(map, beam, grid, qz);
    ASSERT_EQ(curve.nx(), 2501);
    for (int bin = 20; bin < 300; ++bin) EXPECT_NEAR(curve(bin).value, 1 - qz[bin] / 5, 0.001 / 5);
    EXPECT_TRUE(std::isnan(curve(2500).value));
    EXPECT_NEAR(curve(2500).x, 5.001, 1e-12);

    EXPECT_THAT([&] { ReconstructReflectivity(map.Resized(90, 281), beam, grid, qz); }, FailsWith("fewer"));
    EXPECT_THAT([&] { SimulateMap(reflectivity, beam, {{0, 0, 4}, grid.lambda}); }, FailsWith("step of 0"));
}

TEST(Quorin, SmearingASpikeGivesTheGaussianAlsoWithAnEvenKernel) {
    // scipy.stats.norm.pdf at 0, 1 and 2, for a width of one step.
    const double g[] = {0.3989422804, 0.2419707245, 0.0539909665};
    const Smeared curve = SmearCurve(Curve({0, 0, 1, 0}, {3, 2.5, 2, 1.5}), 4, 0.5);
    EXPECT_THAT(ValuesOf(curve.result), Pointwise(DoubleNear(1e-9), {g[2], g[1], g[0], g[1]}));
    EXPECT_EQ(curve.result(3).x, 1.5);

    const Smeared map = SmearMap(Image(3, 4, [](int i, int j) { return i == 1 && j == 2; }), 3, 1, 0.5);
    EXPECT_NEAR(map.result(2, 3).value, g[1] * 2 * g[2], 1e-9);
    EXPECT_EQ(map.result(1, 0).value, 0);
}

TEST(Quorin, ASawtoothGivesItsMeanStrokesHoweverLong) {
    constexpr int kRise = 1200;
    constexpr int kFall = 600;
    spectre record(3 * (kRise + kFall));
    for (int n = 0; n < record.nx(); ++n) {
        const int phase = n % (kRise + kFall);
        record(n).x = 0.5 * n;
        record(n).value = phase < kRise ? phase + 1 : 2 * (kRise + kFall - 1 - phase);
    }
    const auto [rising, falling] = ProcessTrajectory(record);
    ASSERT_THAT((std::pair{rising.nx(), falling.nx()}), testing::Pair(kRise, kFall));
    EXPECT_EQ(rising(1000), (spectrepoint{1, 500, 0, 0, 1001}));
    EXPECT_EQ(falling(1), (spectrepoint{1, 0.5, 0, 0, 1196}));
    EXPECT_EQ(ProcessTrajectory(Curve({1, 2})).falling.nx(), 999);
}

TEST(SlitProfile, CountsTheRaysThatPassStrictlyInside) {
    const double ray = 10000 / (6000 * 6.28);
    const spectre profile = SlitProfile({20, 10, 4000, 2000, 40, 1});
    ASSERT_EQ(profile.nx(), 41);
    EXPECT_NEAR(profile(20).value, 21 * ray, 1e-12);
    EXPECT_EQ(profile(0), (spectrepoint{1, -20, 0, 0, 0}));

    // The slit lies half way, so the ray from r to x meets it at (r + x) / 2, which is its edge for r + x =
    // ±2.
    const spectre narrow = SlitProfile({2, 2, 3000, 3000, 5, 1});
    EXPECT_THAT(FieldOf(narrow, &spectrepoint::x), ElementsAre(-2, -1, 0, 1, 2, 3));
    EXPECT_THAT(ValuesOf(narrow), Pointwise(DoubleNear(1e-12), {ray, 2 * ray, 3 * ray, 2 * ray, ray, 0.0}));

    for (const double step : {0.0, -1.0, 1e-9, std::nan("")}) {
        EXPECT_THAT([&] { SlitProfile({20, 10, 4000, 2000, 40, step}); }, FailsWith<OperationError>("step"));
    }
}

}  // namespace
}  // namespace korvane
