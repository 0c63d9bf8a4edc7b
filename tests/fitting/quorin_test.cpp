#include <cmath>
#include <complex>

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

/// The reflectivity of 20 nm of copper (6.55e-4 nm⁻²) on silicon (2.07e-4 nm⁻²), with Qz in nm⁻¹.
double CopperOnSilicon(double qz) {
    using Complex = std::complex<double>;
    const auto kz = [qz](double Nb) { return std::sqrt(Complex(qz * qz / 4 - 4 * kPi * Nb)); };
    const Complex air = qz / 2, copper = kz(6.55e-4), silicon = kz(2.07e-4);
    const Complex top = (air - copper) / (air + copper), bottom = (copper - silicon) / (copper + silicon);
    const Complex phase = std::exp(Complex(0, 2 * 20) * copper);
    return std::norm((top + bottom * phase) / (1.0 + top * bottom * phase));
}

TEST(Quorin, AReconstructedBinStandsAtTheMeanQzOfItsPoints) {
    spectre reflectivity(5001);
    for (int n = 0; n < reflectivity.nx(); ++n) {
        reflectivity(n).x = 0.001 * n;
        reflectivity(n).value = CopperOnSilicon(reflectivity(n).x);
    }
    const spectre beam = Curve({900, 100}, {0, 3});
    const MapGrid grid{{0.4, 0.04, 4}, {0.2, 0.01, 3}};
    const spectre curve =
        ReconstructReflectivity(SimulateMap(reflectivity, beam, grid), beam, grid, {0.4, 0.04, 4});
    ASSERT_EQ(curve.nx(), 91);

    // Each bin's mean Qz and mean value, from numpy replaying the map point by point with the same curve.
    const std::array<double, 3> bins[] = {
        {0, 0.3993039318939906, 0.0018336701897138498},   {5, 0.5995082666560647, 0.0005457181243371447},
        {17, 1.0799429906660112, 0.00012756020380428967}, {30, 1.5999888690964066, 2.34669778875855e-06},
        {45, 2.201397286722447, 3.984692420530416e-07},   {60, 2.7993609649364677, 4.785643102282767e-07},
        {75, 3.396740412646167, 5.564819673333027e-07},   {90, 3.9936689199179605, 5.053128729913328e-07},
    };
    for (const auto& [bin, x, value] : bins) {
        EXPECT_NEAR(curve(static_cast<int>(bin)).x, x, 1e-12) << bin;
        EXPECT_NEAR(curve(static_cast<int>(bin)).value, value, 1e-9 * value) << bin;
    }
    // So the curve reads R where it stands: within 1.3 % for half the bins, against 17 % at their last Qz.
    std::vector<double> deviations;
    for (const spectrepoint& bin : curve.data())
        deviations.push_back(std::abs(bin.value / CopperOnSilicon(bin.x) - 1));
    std::ranges::nth_element(deviations, deviations.begin() + 45);
    EXPECT_LT(deviations[45], 0.013);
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
    // A ray carries 10000 / (6000 mm · 6.28), worked out with python's fractions. The second slit lies two
    // thirds of the way, so the ray from r to x meets it at r/3 + 2x/3, which is inside for |r + 2x| < 15:
    // these are the origins r = -10 … 10 that pass, counted by hand for x = -20 … 20.
    constexpr double kRay = 0.2653927813163482;
    const std::vector<int> rays{0,  0,  0,  0,  0,  0,  0,  0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 21, 21,
                                21, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 0, 0,  0,  0,  0,  0,  0,  0};
    const spectre profile = SlitProfile({20, 10, 4000, 2000, 40, 1});
    ASSERT_EQ(profile.nx(), 41);
    for (int i = 0; i < profile.nx(); ++i) EXPECT_NEAR(profile(i).value, rays[i] * kRay, 1e-12) << i;
    EXPECT_EQ(profile(0), (spectrepoint{1, -20, 0, 0, 0}));
    EXPECT_EQ(profile(40).x, 20);

    // The slit lies half way, so the ray from r to x meets it at (r + x) / 2, which is its edge for r + x =
    // ±2.
    const spectre narrow = SlitProfile({2, 2, 3000, 3000, 5, 1});
    EXPECT_THAT(FieldOf(narrow, &spectrepoint::x), ElementsAre(-2, -1, 0, 1, 2, 3));
    EXPECT_THAT(ValuesOf(narrow),
                Pointwise(DoubleNear(1e-12), {kRay, 2 * kRay, 3 * kRay, 2 * kRay, kRay, 0.0}));

    for (const double step : {0.0, -1.0, 1e-9, std::nan(""), HUGE_VAL}) {
        EXPECT_THAT([&] { SlitProfile({20, 10, 4000, 2000, 40, step}); }, FailsWith<OperationError>("step"));
    }
    // Each would give a profile of zeros, or of NaN.
    const std::pair<SlitGeometry, const char*> refused[] = {
        {{0, 10, 4000, 2000, 40, 1}, "The first slit's width must be a finite length above 0, not 0"},
        {{20, -5, 4000, 2000, 40, 1}, "The second slit's width must be a finite length above 0, not -5"},
        {{20, NAN, 4000, 2000, 40, 1}, "second slit's width"},
        {{20, 10, NAN, 2000, 40, 1}, "The collimation distance"},
        {{20, 10, 4000, INFINITY, 40, 1}, "The detector's distance must be a finite length of 0 or more"},
        {{20, 10, 4000, -1e308, 40, 1}, "The detector's distance"},
        {{20, 10, 4000, 2000, NAN, 1}, "The detector's width"},
        // From 1e308 mm away, each ray weighs nothing.
        {{20, 10, 4000, 1e308, 40, 1}, "No ray from the first slit passes the second onto the detector"},
    };
    for (const auto& [geometry, message] : refused)
        EXPECT_THAT([&] { SlitProfile(geometry); }, FailsWith<OperationError>(message)) << message;
}

}  // namespace
}  // namespace korvane
