#include "numerics/special_functions.h"

#include <gmock/gmock.h>

#include "base/angles.h"
#include "numerics/quadrature.h"

namespace korvane {
namespace {

using Complex = std::complex<double>;

struct Case {
    Complex (*function)(double, double);
    double order;
    double x;
    Complex expected;
};

TEST(SpecialFunctions, AgreeWithScipyAtNegativeOrdersAndArguments) {
    const Case cases[] = {
        {BesselJ, 1.3, 2.5, {0.530819123667793, 0}},
        {BesselJ, -1.3, 2.5, {-0.335345883824371, 0}},
        {BesselJ, 1.3, -2.5, {-0.312007652526744, -0.429441691986461}},
        {BesselJ, -1.3, -2.5, {0.19711136492895, -0.271300519007603}},
        {BesselJ, -3, -0.7, {0.00692965482675083, 0}},
        {BesselY, 1.3, 2.5, {-0.0288476403584806, 0}},
        {BesselY, -1.3, 2.5, {-0.41248547442031, 0}},
        {BesselY, 1.3, -2.5, {0.0169562175661513, -0.647353536351115}},
        {BesselY, -1.3, -2.5, {0.242452878649123, 0.727930488596744}},
        {BesselY, -3, -0.7, {-15.8194790528196, 0.0138593096535013}},
        {BesselI, 1.3, 2.5, {2.13208755277825, 0}},
        {BesselI, -1.3, 2.5, {2.08935328765831, 0}},
        {BesselI, 1.3, -2.5, {-1.2532096201194, -1.7248950636929}},
        {BesselI, -1.3, -2.5, {-1.22809104931435, 1.69032231696874}},
        {BesselI, -3, -0.7, {-0.007367373607628, 0}},
        {BesselK, 1.3, 2.5, {0.0829733208886856, 0}},
        {BesselK, -1.3, 2.5, {0.0829733208886856, 0}},
        {BesselK, 1.3, -2.5, {-0.0487704943521004, -6.63102376593972}},
        {BesselK, -1.3, -2.5, {-0.0487704943521004, -6.63102376593972}},
        {BesselK, -3, -0.7, {-21.9721690256509, -0.0231452868019755}},
        {BesselH, 1.3, 2.5, {0.530819123667794, -0.0288476403584806}},
        {BesselH, -1.3, 2.5, {-0.335345883824371, -0.41248547442031}},
        {BesselH, 1.3, -2.5, {0.335345883824371, -0.41248547442031}},
        {BesselH, -1.3, -2.5, {-0.530819123667794, -0.0288476403584806}},
        {BesselH, -3, -0.7, {-0.00692965482674946, -15.8194790528196}},
    };
    for (const auto& [function, order, x, expected] : cases)
        EXPECT_LT(std::abs(function(order, x) - expected), 1e-13 * std::abs(expected)) << expected;

    EXPECT_NEAR(AiryAi(1.5), 0.0717494970081053, 1e-13);
    EXPECT_NEAR(AiryBi(1.5), 1.87894150374789, 1e-13);
    EXPECT_NEAR(AiryAi(-4), -0.0702655329492896, 1e-13);
    EXPECT_NEAR(AiryBi(-4), 0.392234705706999, 1e-13);
}

TEST(SpecialFunctions, AreExactNearTheirEdges) {
    // mpmath, 40 digits.
    const struct {
        double x;
        double ai;
        double bi;
    } airy[] = {
        {8.6e-7, 0.35502783130312997748, 0.61492701297398805951},
        {-8.6e-7, 0.35502827647250450104, 0.6149262419180134108},
        {3e-6, 0.35502727742960586244, 0.6149279723110727994},
        {1e-5, 0.35502546569377937036, 0.6149311103295743759},
        {-1e-5, 0.35503064208185510816, 0.6149221445624270944},
        {2e-5, 0.35502287749974185649, 0.61493559321314863159},
        {1e-9, 0.35502805362899783547, 0.6149266278942890925},
        {1e-300, 0.35502805388781723926, 0.61492662744600073515},
    };
    for (const auto& [x, ai, bi] : airy) {
        EXPECT_NEAR(AiryAi(x), ai, 1e-14 * ai) << x;
        EXPECT_NEAR(AiryBi(x), bi, 1e-14 * bi) << x;
    }

    // J(2e5, 1) = 7.1e-1033557 and I(2e5, 1.32e5) = 8.8e-436 underflow; I(2e5, 1) likewise.
    for (const auto& [function, order, x] : {std::tuple{&BesselJ, 2e5, 1.0},
                                             {BesselJ, 2e5, -1},
                                             {BesselJ, -2e5, 1},
                                             {BesselJ, 3e7, 0},
                                             {BesselI, 2e5, 1},
                                             {BesselI, -2e5, 1},
                                             {BesselI, 2e5, 1.32e5}}) {
        EXPECT_EQ(function(order, x), Complex(0)) << order << ", " << x;
    }
}

TEST(SpecialFunctions, HighOrdersAgreeWithFortyDigitRecurrences) {
    // mpmath at 40 digits: Y and K by forward recurrence from mpmath's functions of order ν − ⌊ν⌋ and one
    // more, J by forward recurrence where x >= ν and otherwise from the Wronskian with Y and the ratio
    // J(ν+1)/J(ν) of a backward recurrence, I likewise from K.
    const Case cases[] = {
        {BesselJ, 100001, 1e5, 0.0094462635180193951},
        {BesselY, 100001, 1e5, -0.0170220118208524113},
        {BesselJ, 2e5, 2e5, 0.00764884754372242275},
        {BesselY, 2e5, 2e5, -0.0132481925948009349},
        {BesselJ, 100000.5, 99000.495, 2.48010598845889644e-44},
        {BesselY, 100000.5, 99000.495, -9.09818031028034134e+38},
        {BesselJ, 100000.5, 99990.5, 0.00775900165586187324},
        {BesselY, 100000.5, 100100.5, 0.00980126625164749662},
        {BesselJ, 100000.5, 150000.75, 0.00220161932502672183},
        {BesselY, 100000.5, 150000.75, -0.000920295726456692831},
        {BesselJ, 2e5, 4e5, -0.00123096915863012383},
        {BesselY, 2e5, 4e5, 0.000567871389694836925},
        {BesselJ, 1234567.25, 1233332.683, 1.72414515174527835e-19},
        {BesselY, 1234567.25, 1233332.683, -33448562935265.9647},
        {BesselJ, 1234567.25, 1234567.25, 0.00416966425237068961},
        {BesselI, 100000.5, 66274.33, 0.000618709514895070496},
        {BesselK, 100000.5, 66274.33, 0.00673622830667842535},
        {BesselI, 2e5, 132440, 2.7864694567745863e-89},
        {BesselK, 2e5, 132440, 7.48047979317542936e+82},
        {BesselK, -2e5, 132660, 8.36796933274982984e-91},
        // J and Y of a whole order n reflect with the factor (−1)^n, in the order and in x.
        {BesselJ, -100001, 1e5, -0.0094462635180193951},
        {BesselY, -100001, 1e5, 0.0170220118208524113},
        {BesselJ, 2e5, -2e5, 0.00764884754372242275},
    };
    for (const auto& [function, order, x, expected] : cases)
        EXPECT_LT(std::abs(function(order, x) - expected), 1e-10 * std::abs(expected)) << order << ", " << x;
    EXPECT_EQ(BesselH(100001, 1e5), Complex(BesselJ(100001, 1e5).real(), BesselY(100001, 1e5).real()));

    // |J(2e5, 195048.48)| is about e^-749, below half the smallest subnormal; Y is as far above the largest
    // double. I(2e5, 2e5) is e^46278 and K its inverse.
    EXPECT_EQ(BesselJ(2e5, 195048.48), Complex(0));
    EXPECT_EQ(BesselY(2e5, 195048.48).real(), -INFINITY);
    EXPECT_EQ(BesselI(2e5, 2e5).real(), INFINITY);
    EXPECT_EQ(BesselK(2e5, 2e5), Complex(0));
    // A phase of some 1e16 radians, or an exponent that is the difference of two of 1.2e9, cannot be known to
    // 1e-10: no value rather than a wrong one.
    EXPECT_TRUE(std::isnan(BesselJ(1e16, 2e16).real()));
    EXPECT_TRUE(std::isnan(BesselI(1e9, 662743400).real()));
}

TEST(SpecialFunctions, HaveTheirLimitsAtZeroAndAnswerAnyArgument) {
    EXPECT_EQ(BesselJ(0, 0), Complex(1));
    EXPECT_EQ(BesselI(0, 0), Complex(1));
    EXPECT_EQ(BesselJ(-2, 0), Complex(0));
    EXPECT_EQ(BesselI(-2, 0), Complex(0));
    EXPECT_EQ(BesselY(1, 0), Complex(-INFINITY, -INFINITY));
    EXPECT_EQ(BesselK(1, 0), Complex(INFINITY, INFINITY));
    EXPECT_EQ(BesselI(0.5, 1e4).real(), INFINITY);

    const std::vector<double> extremes = {NAN, INFINITY, -1e300, 1e300, 1e9, -99999.5, 5000, 1e-320, 0};
    for (const double x : extremes) {
        EXPECT_NO_THROW(AiryAi(x));
        EXPECT_NO_THROW(AiryBi(x));
        for (const double order : extremes) {
            for (const auto function : {BesselJ, BesselY, BesselI, BesselK, BesselH})
                EXPECT_NO_THROW(function(order, x));
        }
    }
}

TEST(Quadrature, EachRuleIsExactUpToItsDegree) {
    const Integrand power = [](double x, const IntegrandParameters& p) { return std::pow(x, p.p6); };
    for (const int n : {2, 3, 4, 5, 6, 10, 15}) {
        for (double degree = 0; degree < 2 * n; ++degree)
            EXPECT_NEAR(GaussLegendreIntegrate(n, power, 0, 1, {.p6 = degree}), 1 / (degree + 1), 1e-14) << n;
    }
    EXPECT_THAT([&] { GaussLegendreIntegrate(8, power, 0, 1); },
                testing::ThrowsMessage<EQuadratureError>("GaussLegendre:  8-point formula not implemented."));
}

TEST(Quadrature, FollowsOscillations) {
    constexpr double kQ = 200;
    const IntegrandParameters sphere{.p1 = kQ / 2, .p2 = 2, .p4 = 3};
    EXPECT_NEAR(IntegrateOscillating(15, PercusYevickIntegrand, 0, 1, kQ, sphere),
                3 * (std::sin(kQ) - kQ * std::cos(kQ)) / (kQ * kQ * kQ), 1e-15);

    const Integrand sine = [](double x, const IntegrandParameters&) { return std::sin(x); };
    EXPECT_NEAR(IntegrateOscillating(15, sine, 0, kPi, -1), 2, 1e-14);
    EXPECT_THROW(IntegrateOscillating(15, sine, 0, 1, INFINITY), OperationError);
}

}  // namespace
}  // namespace korvane
