#include "base/angles.h"
#include "base/text.h"
#include "fitting/scattering/dwba.h"
#include "fitting/scattering/form_factor_plots.h"
#include "fitting/scattering/form_factors.h"
#include "fitting/scattering/structure_factor.h"
#include "fitting/scattering/tubes.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

auto Close(double expected, double tolerance = 1e-9) {
    return DoubleNear(expected, tolerance * std::abs(expected));
}

/// Radius 25, length 100, and ends of diameter 10 and thickness 2.
Population Single(Shape shape) {
    return BuildModelDistributions({.objectShape = shape});
}

/// Tilted dumbbells with three samples of nearly everything. The figures expected of their maps and of DWBA
/// come from the scripts in tests/references, which loop over every sample; the others were worked out with
/// numpy the same way.
ScatteringModel Dumbbells() {
    ScatteringModel model{Shape::kDumbbell, {30, 20, 12, 60, 40, 5, 2, 0.5, 0, 0.8, 3, 25, 70, 1.5}};
    for (int code = 0; const double fwhm : {10., 8., 3., 10., 6., 1., .4, .2, .2, .1, 0., 20., 30., 0.})
        model.distributions[code++] = {fwhm > 0, fwhm, 3, 1};
    return model;
}

/// (0.3, −0.1) is the point (7, 3) of its map, and (3, 3) of its half map.
constexpr QGrid kCoarse{4, 0.1, 3, 0.05};
const spectre kRisingStructure = Curve({1, 3});

TEST(Distribution, IsSampledAtHalfWidthsWithGaussianWeights) {
    // Each step of a half width at half maximum takes the weight to 2^(−j²).
    for (const int points : {4, 5}) {
        ScatteringModel model;
        model.distributions[kRadius] = {true, 2, points, 2};
        const spectre plot = PlotDistribution(model, kRadius, "radius");
        EXPECT_THAT(FieldOf(plot, &spectrepoint::x),
                    Pointwise(DoubleNear(1e-4), {22.6452, 23.8226, 25.0, 26.1774, 27.3548}));
        EXPECT_THAT(ValuesOf(plot),
                    Pointwise(DoubleNear(1e-15), {1 / 34., 8 / 34., 16 / 34., 8 / 34., 1 / 34.}));
    }
    // With a multiplier of 1 the five samples reach one half width, so each step takes the weight to
    // 2^(−j²/4).
    std::vector<double> values, weights;
    for (const auto& [value, weight] : SampleGaussian(10, {true, 4, 5, 1})) {
        values.push_back(value);
        weights.push_back(weight);
    }
    const double sum = 1 + 2 * std::pow(2, -0.25) + 2 * 0.5;
    EXPECT_THAT(values, Pointwise(DoubleNear(1e-12), {7.64517995496905, 8.822589977484526, 10.0,
                                                      11.177410022515474, 12.35482004503095}));
    EXPECT_THAT(weights, Pointwise(DoubleNear(1e-15), {0.5 / sum, std::pow(2, -0.25) / sum, 1 / sum,
                                                       std::pow(2, -0.25) / sum, 0.5 / sum}));
    EXPECT_THAT(SampleGaussian(7, {true, 0, 5, 2}), Each(testing::FieldsAre(7, 0.2)));
    EXPECT_THAT(SampleGaussian(7, {true, 3, 1, 2}), testing::ElementsAre(testing::FieldsAre(7, 1)));
    EXPECT_EQ(SampleGaussian(7, {true, 3, 98, 2}).size(), 99);
    for (const int points : {0, 100})
        EXPECT_THAT([&] { SampleGaussian(7, {true, 1, points, 2}); }, FailsWith("1 to 99 points"));
}

TEST(FormFactor, IsTheVolumeAtZero) {
    const std::pair<Shape, double> cases[] = {
        {Shape::kSphere, 4 * kPi * 15625 / 3},
        {Shape::kDisc, kPi * 625},
        {Shape::kCylinder, kPi * 62500},
        {Shape::kCone, 1},
        {Shape::kPoint, 1},
        {Shape::kDumbbell, kPi * (62500 + 2 * 25 * 2)},
        {Shape::kWall, 25},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_THAT(FormFactorAmplitude(Single(shape), {0, 0, 0}).mean, Close(volume, 1e-15));
        EXPECT_THAT(FormFactorIntensity(Single(shape), {0, 0, 0}), Close(volume * volume, 1e-6));
    }
}

TEST(FormFactor, ChangesSignAtItsFirstZero) {
    const std::pair<Shape, ObjectQ> zeros[] = {
        {Shape::kSphere, {0.6 * 4.493409 / 25, 0, 0.8 * 4.493409 / 25}},
        {Shape::kDisc, {1, 3.831706 / 25, 0}},
        {Shape::kCylinder, {0, 0, 3.831706 / 25}},
        {Shape::kCylinder, {2 * kPi / 100, 0, 0}},
        {Shape::kWall, {1, 1, 2 * kPi / 25}},
    };
    for (const auto& [shape, q] : zeros) {
        for (const double side : {-1e-5, 1e-5}) {
            const double scale = 1 + side;
            EXPECT_LT(side * FormFactorAmplitude(Single(shape), {scale * q.a, scale * q.b, scale * q.c}).mean,
                      0);
        }
    }
}

TEST(FormFactor, OfASphereKeepsItsDigitsAtSmallQ) {
    for (const long double x : {0.01L, 0.0999L, 0.1001L}) {
        const double expected = 4 * kPi * 15625 * (std::sin(x) - x * std::cos(x)) / (x * x * x);
        const ObjectQ q{static_cast<double>(x / 25), 0, 0};
        EXPECT_THAT(FormFactorAmplitude(Single(Shape::kSphere), q).mean, Close(expected, 1e-13));
    }
}

TEST(FormFactorPlots, AverageWithTheSamplesWeights) {
    const ScatteringModel model = Dumbbells();
    EXPECT_THAT(ModelIntensity2D(BuildModelDistributions(model), -0.1, 0.3), Close(10068889.50353111));

    // The detector's map is the fit's model, contrasts sampled; the maps built on it follow it.
    // At (7, 3), and at the centre, where q = 0 (tests/references/form_factor_maps.py).
    const spectre detector = PlotFormFactorDetector(model, kCoarse, Dimension::k2D);
    const auto [up, down, product] = PlotNuclearMagneticFormFactor(model, kCoarse);
    const std::tuple<spectre, double, double> maps[] = {
        {detector, 10068889.50353111, 4650962153.15151},
        {IntensityMap(detector, kRisingStructure, model), 16100962.918861322, 4650962153.15151},
        {PlotDiffuseScattering(model, kCoarse), 606679.1079650903, 33265099.14922794},
        {PlotMagneticFormFactor(model, kCoarse), 5663707.19048186, 2679495009.7630887},
        {up, 80068701.17993869, 44776106191.88165},
        {down, 6457657.8955372255, 3392562133.851512},
        {product, 18402760.821100365, 10345886014.507534},
    };
    for (const auto& [map, expected, atCentre] : maps) {
        ASSERT_EQ(SizesText(map), "9 × 9");
        EXPECT_THAT(map(7, 3), testing::FieldsAre(1, Close(0.3), Close(-0.1), 0, Close(expected)));
        EXPECT_THAT(map(4, 4), testing::FieldsAre(1, 0, 0, 0, Close(atCentre))) << expected;
    }
    EXPECT_THAT(PlotFormFactorEigenaxis(model, kCoarse, Dimension::k3D)(7, 3, 2).value,
                Close(567949.6454809308));
}

TEST(FormFactorPlots, LikeObjectsScatterNothingDiffusely) {
    EXPECT_THAT(ValuesOf(PlotDiffuseScattering({}, kCoarse)), Each(0));
}

TEST(PercusYevick, AgreesWithItsClosedForm) {
    const double eta = 0.45;
    const double a = std::pow(1 + 2 * eta, 2) / std::pow(1 - eta, 4);
    const double b = -6 * eta * std::pow(1 + eta / 2, 2) / std::pow(1 - eta, 4);
    const spectre curve = ComputePercusYevick({50, eta}, {});
    ASSERT_EQ(curve.nx(), 100);
    for (int i = 0; i < curve.nx(); ++i) {
        const double x = 50 * 0.005 * (i + 1), s = std::sin(x), c = std::cos(x), x2 = x * x;
        const double g =
            a * (s - x * c) / x2 + b * (2 * x * s + (2 - x2) * c - 2) / (x2 * x) +
            eta * a / 2 * (-x2 * x2 * c + 4 * ((3 * x2 - 6) * c + (x2 - 6) * x * s + 6)) / (x2 * x2 * x);
        EXPECT_THAT(curve(i).value, Close(1 / (1 + 24 * eta * g / x)));
    }
}

TEST(PercusYevick, TheWavelengthBandSpansFivePercentEachWay) {
    // A peak of half width 10 % is met at 0, ±1 ... ±5 % of its position.
    const spectre band = AverageOverWavelengthBand(Curve({0, 1, 0}, {0.9, 1, 1.1}));
    EXPECT_THAT(band(1).value, Close(1 - 2 * 1.5 / 11));
}

TEST(Fresnel, ReflectsAllBelowTheCriticalAngleAndConservesTheFluxAbove) {
    const double Nb = 5.75e-4;
    const double critical = ToRadians(CriticalAngle(RefractiveIndex(1, Nb)));
    EXPECT_NEAR(ToDegrees(critical), 0.775, 5e-4);
    EXPECT_THAT(ComputeFresnelRT(critical / 2, 1, Nb), testing::FieldsAre(1, Close(1, 1e-4)));
    EXPECT_THAT(SquaredFresnelAmplitudes(critical / 2, 1, Nb), testing::FieldsAre(Close(1), Close(1, 1e-4)));

    // At 5/3 of the critical angle, the refracted angle is 4/3 of it.
    const auto [R, T] = ComputeFresnelRT(critical * 5 / 3, 1, Nb);
    EXPECT_THAT(R, Close(1 / 81.0, 1e-3));
    EXPECT_THAT(R + T * 4 / 5, Close(1, 1e-4));
}

TEST(Fresnel, CurvesAverageOverTheBeamAndTheSpotIsAsHighAsTheReflectivity) {
    const auto [R, T] = PlotRandT(Dumbbells(), {.nz = 3, .dqz = 0.1}, 5.75e-4, ComputeFresnelRT);
    EXPECT_THAT(R(2).value, Close(0.2648834875656109));
    EXPECT_THAT(T(2).value, Close(2.0638369940039074));

    // The spot lies in the mirror direction kf = ki − 2(ki·n)n, with the beam along z and the surface's
    // normal n = (cos θ, 0, −sin θ): x is kf's component across the beam, as on the DWBA maps. At 5° and 1 nm
    // that is 0.4 % short of 4π sin θ / λ.
    const double theta = ToRadians(5);
    const Vector3 ki{0, 0, WaveNumber(1)};
    const Vector3 normal{std::cos(theta), 0, -std::sin(theta)};
    const Vector3 kf = ki - 2 * GetDotProduct(ki, normal) * normal;
    const double dq = kf.x / 2;
    const spectre spot = PlotSpecularMap({}, {3, dq}, {.thetaIn = 5}, 2 * dq, dq);
    const double height = ComputeFresnelRT(theta, 1, 5.75e-4).R;
    EXPECT_THAT(spot(2, 3).value, Close(height));
    EXPECT_THAT(spot(1, 3).value, Close(height * std::exp(-0.5)));
    EXPECT_THAT(spot(2, 2).value, Close(height * std::exp(-2)));
    EXPECT_THAT(spot(1, 2).value, Close(height * std::exp(-0.5 - 2)));
}

/// The maps of both DWBA commands at one point: buried, Ti·Tf, surface, its four terms.
std::array<double, 7> DwbaAt(const ScatteringModel& model, const QGrid& grid,
                             const GrazingIncidence& incidence, int i, int j) {
    const auto buried = PlotDwbaBuried(model, grid, incidence, kRisingStructure);
    const auto surface = PlotDwbaSurface(model, grid, incidence, kRisingStructure);
    return {buried[0](i, j).value,  buried[1](i, j).value,  surface[0](i, j).value, surface[1](i, j).value,
            surface[2](i, j).value, surface[3](i, j).value, surface[4](i, j).value};
}

void ExpectCloseMaps(const std::array<double, 7>& maps, const std::array<double, 7>& expected,
                     const std::string& where) {
    for (int map = 0; map < 7; ++map)
        EXPECT_THAT(maps[map], Close(expected[map])) << "map " << map << " " << where;
}

// The expected figures of both tests below come from tests/references/dwba.py: a direct sum over every ray
// and size sample, from the scattering vector q = kf − ki of each detector point.

TEST(Dwba, SumsTheRaysThatLeaveAboveTheHorizon) {
    const std::array<double, 7> expected{1156051227.860737, 2.9323548204080354, 700656441.5097156,
                                         279472827.4006063, 93633509.89635703,  463765.3717626168,
                                         300797.09917358594};
    ExpectCloseMaps(DwbaAt(Dumbbells(), kCoarse, {.thetaIn = 0.6}, 3, 3), expected, "at 3, 3");
    const auto buried = PlotDwbaBuried(Dumbbells(), kCoarse, {.thetaIn = 0.6}, kRisingStructure);
    const auto surface = PlotDwbaSurface(Dumbbells(), kCoarse, {.thetaIn = 0.6}, kRisingStructure);
    for (const spectre* map :
         {&buried[0], &buried[1], &surface[0], &surface[1], &surface[2], &surface[3], &surface[4]})
        EXPECT_EQ((*map)(0, 3).value, 0);
    EXPECT_THAT(surface[5](3, 3).value, Close(-0.0068378699386100195));
}

TEST(Dwba, HasNoComponentAlongTheSurfaceAtTheSpecularPoint) {
    // Upright cylinders of radius and length 100 nm, 2° and 1 nm. The point (4, 8) sees the mirror direction,
    // x = k·sin 4°, where q stands normal to the surface, so that S and the radial factor are taken at 0.
    ScatteringModel cylinders{Shape::kCylinder};
    cylinders.values[kRadius] = 100;
    cylinders.values[kLength] = 100;
    const QGrid grid{8, WaveNumber(1) * std::sin(ToRadians(4)) / 4, 3, 0.05};
    const std::pair<std::array<int, 2>, std::array<double, 7>> points[] = {
        {{4, 8},
         {27141983533.94523, 1.1729455892806402, 70060832243.26726, 81741892.28937177, 16337182956.81218,
          16337182956.81228, 223.9749981857027}},
        {{4, 9},
         {31898822.868760932, 1.1729152634012285, 82118638.84007315, 74635.27194415238, 15740253.94581744,
          15729846.143780839, 0.20436744435514323}},
        {{3, 10},
         {12108120.117372312, 1.626709288743859, 11188938.767906005, 2243998.553915699, 38102.55076005297,
          1171145.5886589666, 188.9880151289707}},
        {{6, 7},
         {717378.3712047697, 1.1038170241867242, 8608384.535710996, 9773619.020359086, 145980.7395742823,
          8047.9986028254325, 1.4763950937987593}},
    };
    for (const auto& [point, expected] : points) {
        ExpectCloseMaps(DwbaAt(cylinders, grid, {.thetaIn = 2}, point[0], point[1]), expected,
                        Concat("at ", point[0], ", ", point[1]));
    }
}

TEST(Tubes, SendTheirRaysIntoTheRightBins) {
    ScatteringModel model = Dumbbells();
    model.values[kOmega] = 0.9;
    model.values[kChi] = 0.3;
    model.distributions[kOmega].fwhm = 0.4;
    model.distributions[kChi].fwhm = 0.2;
    const auto [total, reflected, transmitted] = PlotTubeReflection(model, {20, 0.01}, {.facets = 36});
    const spectre vectorial = PlotVectorStructureFactor(model, {20, 0.01}, {.facets = 36}, kRisingStructure);

    // A tube tilted by 20° shows whether each facet's normal is a unit vector: a shorter one sends the rays
    // away from the mirror direction.
    ScatteringModel tilted{Shape::kCylinder};
    tilted.values[kOmega] = 30;
    tilted.values[kChi] = 20;
    tilted.values[kRadius] = 12;
    tilted.values[kLength] = 60;
    tilted.values[kWavelength] = 0.8;
    const spectre steep = PlotTubeReflection(tilted, {40, 0.01}, {.facets = 36})[1];

    // The sums of the value, of x times the value and of y times the value, worked out with numpy.
    const std::pair<const spectre&, Vector3> maps[] = {
        {reflected, {0.0012872958118177783, 0.00013604509681106977, 5.778940147136442e-05}},
        {transmitted, {0.004822392894578923, 0.00029756396596605236, 0.00010913107662849234}},
        {total, {0.006109688706396702, 0.00043360906277712215, 0.00016692047809985675}},
        {vectorial, {24.130119708945728, 3.9687858805486584, 1.641489626687774}},
        {steep, {8.18712553651598e-05, -4.912275321909587e-06, 6.549700429212784e-06}},
    };
    for (const auto& [map, expected] : maps) {
        Vector3 sums;
        for (const spectrepoint& point : map.data()) sums += point.value * Vector3{1, point.x, point.y};
        EXPECT_THAT(sums, testing::FieldsAre(Close(expected.x), Close(expected.y), Close(expected.z)));
    }
}

TEST(Maps, NeedAStepAndRoomInMemory) {
    EXPECT_THAT([] { QGrid{.dq = 0}.Curve(); }, FailsWith("other than 0"));
    EXPECT_THAT([] { QGrid{.nr = 2'000'000'000}.Map(); }, FailsWith("memory"));
}

TEST(Maps, AreComputedInBatchesThatCoverEveryRowAndEndWithAFullBar) {
    std::vector<int> positions;
    const auto note = [&](int position, int maximum) { positions.push_back(100 * position / maximum); };
    const spectre map =
        MapOn(spectre(11, 2), 2e7, note, [](const spectrepoint& p) { return 1 + 2 * p.x + p.y; });
    EXPECT_EQ(map, Image(11, 2, [](int i, int j) { return 1 + 2 * i + j; }));
    EXPECT_THAT(positions, testing::ElementsAre(0, 20, 50, 80, 100));
}

}  // namespace
}  // namespace korvane
