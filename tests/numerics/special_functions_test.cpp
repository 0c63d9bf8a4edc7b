#include "numerics/special_functions.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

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
    // A phase of some 1e23 radians, or an exponent that is the difference of two of 1.2e9, cannot be known to
    // 1e-10: no value rather than a wrong one.
    EXPECT_TRUE(std::isnan(BesselJ(1e23, 1.2e23).real()));
    EXPECT_TRUE(std::isnan(BesselI(1e9, 662743400).real()));
}

TEST(SpecialFunctions, HugeOrdersOscillateWithTheirPhaseWorkedOutInQuadruplePrecision) {
    // From tests/references/bessel_huge_orders.py: order, x, J, Y. Their phases run from 1e7 to 1e22 radians.
    const std::array<double, 4> cases[] = {
        {2e+08, 2.4e+08, 2.2268237618319263e-5, 6.5595942573893631e-5},
        {2.1e+08, 3e+08, -4.4444568849743709e-6, 5.4329857636602559e-5},
        {1e+09, 4e+09, -1.1795550005531282e-5, -5.0238947524217632e-6},
        {1e+10, 1.05e+10, -9.6267588475272848e-6, -1.03039858102669e-5},
        {1e+10, 5e+11, -2.6683391729747261e-7, -1.0964916459525087e-6},
        {1e+12, 1.002e+12, -2.5269403293673008e-6, -1.9171295843140384e-6},
        {1e+16, 2e+16, -5.8312546777904799e-9, 1.6588334990386417e-9},
        {1e+20, 3e+20, 3.9704821754175612e-11, 2.5967632157397568e-11},
        {5e+22, 6e+22, 1.8044728193746175e-12, 3.9923284182632247e-12},
    };
    for (const auto& [order, x, j, y] : cases) {
        const Complex expected(j, y);
        EXPECT_LT(std::abs(BesselH(order, x) - expected), 1e-10 * std::abs(expected)) << order << ", " << x;
        EXPECT_LT(std::abs(BesselJ(order, x).real() - j), 1e-10 * std::abs(expected)) << order << ", " << x;
    }
}

/// Whether `value` is `expected`: both NaN, both the same infinity or 0, or within `relative` of it.
bool IsNear(double value, double expected, double relative) {
    if (std::isnan(expected)) return std::isnan(value);
    if (expected == 0 || std::isinf(expected)) return value == expected;
    return std::abs(value - expected) <= relative * std::abs(expected);
}

/// J(ν+1)·Y(ν) − J(ν)·Y(ν+1) − 2/(πx), and I(ν)·K(ν+1) + I(ν+1)·K(ν) − 1/x, each relative to the larger of
/// its two products; NaN where a product is not a finite number other than 0.
std::array<double, 2> WronskianErrors(double order, double x) {
    const double j = BesselJ(order, x).real(), j1 = BesselJ(order + 1, x).real();
    const double y = BesselY(order, x).real(), y1 = BesselY(order + 1, x).real();
    const double i = BesselI(order, x).real(), i1 = BesselI(order + 1, x).real();
    const double k = BesselK(order, x).real(), k1 = BesselK(order + 1, x).real();
    const auto error = [](double a, double b, double sum) {
        const double size = std::max(std::abs(a), std::abs(b));
        return std::isfinite(a) && std::isfinite(b) && a != 0 && b != 0 ? std::abs(a + b - sum) / size : NAN;
    };
    return {error(j1 * y, -j * y1, 2 / (kPi * x)), error(i * k1, i1 * k, 1 / x)};
}

/// A Wronskian error is below 1e-10 wherever it is defined.
const auto kUnlessUndefined = testing::AnyOf(testing::IsNan(), testing::Lt(1e-10));

TEST(SpecialFunctions, MiddleOrdersAgreeWithScipyAndWithTheirWronskians) {
    // From tests/references/bessel_middle_orders.py. Below order 1e4, J and Y near x = ν come from the
    // library, and everything else from order 1e3 up from the asymptotic expansions.
    const Case cases[] = {
        {BesselJ, 1500, 750, 1.940027345302864e-296},
        {BesselY, 1500, 750, -1.2630497168508968e+292},
        {BesselJ, 2500, 2490, 0.013644264736164284},
        {BesselY, 2500, 2490, -0.10633205577892214},
        {BesselJ, 3500, 7000, -0.006883882123770921},
        {BesselY, 3500, 7000, 0.007591257691266211},
        {BesselJ, 9999, 9999, 0.02076285739534962},
        {BesselY, 9999, 9999, -0.03596232830013895},
        {BesselJ, 10000, 10050, -0.020446877240248452},
        {BesselY, 10000, 10050, 0.014635021014160773},
        {BesselJ, 50000, 49000, 1.4704395704424512e-61},
        {BesselY, 50000, 49000, -2.1756398987185893e+56},
        {BesselI, 2000, 1300, 5.493785959033059e-23},
        {BesselK, 2000, 1300, 3.815418041376099e+18},
        {BesselI, 17000, 11390, 1.1486219616525513e+94},
        {BesselK, 17000, 11390, 2.1272805089148002e-99},
        {BesselI, 60000, 40000, 7.047340458920177e+181},
        {BesselK, 60000, 40000, 9.83882145754862e-188},
        {BesselY, 2000, 2, -INFINITY},
        {BesselK, 4000, 4, INFINITY},
        {BesselY, 30000, 15000, -INFINITY},
        {BesselI, 100000, 50000, 0},
        {BesselK, 100000, 50000, INFINITY},
        // Where I is of order 1/√ν, from Debye's expansions carried to 130 digits.
        {BesselI, 2e4, 2e4 * 0.6627434193491816, 0.00257550410934426},
        {BesselK, 2e4, 2e4 * 0.6627434193491816, 0.00809119811185758},
        {BesselI, 1e5, 1e5 * 0.6627434193491816, 0.00115180121167267},
        {BesselK, 1e5, 1e5 * 0.6627434193491816, 0.00361849141652226},
    };
    for (const auto& [function, order, x, expected] : cases)
        EXPECT_PRED3(IsNear, function(order, x).real(), expected.real(), 1e-10) << order << ", " << x;

    // The pairs of orders straddle the changes of method, so that the methods must agree with each other too.
    for (const double order : {999.5, 1000.0, 1500.25, 4000.0, 9999.5, 10000.0, 20000.0, 50000.0, 99999.5}) {
        for (const double ratio : {0.5, 0.6627, 0.9, 0.99, 1.0, 1.01, 1.5, 3.0}) {
            const auto [jy, ik] = WronskianErrors(order, ratio * order);
            EXPECT_THAT(jy, kUnlessUndefined) << "J, Y at " << order << ", " << ratio * order;
            EXPECT_THAT(ik, kUnlessUndefined) << "I, K at " << order << ", " << ratio * order;
        }
    }
}

TEST(SpecialFunctions, AnswerEveryArgumentWithItsValueOrNaN) {
    const std::vector<double> extremes = {NAN, INFINITY, -1e300, 1e300, 1e9, -99999.5, 5000, 1e-320, 0};
    for (const double x : extremes) {
        EXPECT_NO_THROW(AiryAi(x));
        EXPECT_NO_THROW(AiryBi(x));
        for (const double order : extremes) {
            const auto where = testing::PrintToString(std::pair{order, x});
            Complex j, y, i, k, h;
            EXPECT_NO_THROW(j = BesselJ(order, x));
            EXPECT_NO_THROW(y = BesselY(order, x));
            EXPECT_NO_THROW(i = BesselI(order, x));
            EXPECT_NO_THROW(k = BesselK(order, x));
            EXPECT_NO_THROW(h = BesselH(order, x));
            // Of no number there is no value; at x = 0, K is infinite whatever the order, and Y unless
            // the order is negative.
            if (std::isnan(order) || std::isnan(x)) {
                for (const Complex value : {j, i, h}) EXPECT_TRUE(std::isnan(value.real())) << where;
                if (x != 0) {
                    EXPECT_TRUE(std::isnan(y.real()) && std::isnan(k.real())) << where;
                }
            }
            // H = J + iY, which for x < 0 sets two reflections of the functions against each other.
            if (std::isfinite(j.real()) && std::isfinite(y.real()) && std::isfinite(y.imag()) && x != 0) {
                EXPECT_NEAR(h.real(), (j + Complex(0, 1) * y).real(), 1e-12 * std::abs(h)) << where;
                EXPECT_NEAR(h.imag(), (j + Complex(0, 1) * y).imag(), 1e-12 * std::abs(h)) << where;
            }
            if (x > 0 && std::isfinite(order) && order + 1 != order) {
                const auto [jy, ik] = WronskianErrors(order, x);
                EXPECT_THAT(jy, kUnlessUndefined) << "J, Y at " << where;
                EXPECT_THAT(ik, kUnlessUndefined) << "I, K at " << where;
            }
        }
    }

    // Limits and leading terms, which are exact to rounding here. Near 0, J₀ = I₀ = 1, Y₀ = 2(ln(x/2) + γ)/π
    // and K₀ = −ln(x/2) − γ. At 1e300, J and Y are √(2/πx) times cos and sin of x − νπ/2 − π/4 (with libm's
    // exact cos 1e300 and sin 1e300; νπ/2 is a whole number of turns at orders 1e20 and 5000, half a turn
    // more at 2^53 + 2), and at x = ν they are 2^(1/3)/(3^(2/3) Γ(2/3)) and −2^(1/3)/(3^(1/6) Γ(2/3)) times
    // ν^(-1/3). 1e300 is an even whole number.
    const Case cases[] = {
        {BesselJ, 0, 1e-320, 1},
        {BesselY, 0, 1e-320, -469.1525946653535},
        {BesselK, 0, 1e-320, 736.9431724066322},
        {BesselI, 1e-320, 1e-320, 1},
        {BesselJ, 5000, 1e-320, 0},
        {BesselY, 5000, 1e-320, -INFINITY},
        {BesselI, 5000, 1e-320, 0},
        {BesselK, 5000, 1e-320, INFINITY},
        {BesselJ, 0, 1e300, -7.860673062724094e-151},
        {BesselY, 0, 1e300, -1.3681360450342488e-151},
        {BesselJ, 1e9, 1e300, -7.860673062724094e-151},
        {BesselY, 5000, 1e300, -1.3681360450342488e-151},
        {BesselJ, 1e20, 1e300, -7.860673062724094e-151},
        {BesselY, 1e20, 1e300, -1.3681360450342488e-151},
        {BesselJ, 9007199254740994, 1e300, 7.860673062724094e-151},
        {BesselJ, -99999.5, 1e300, -6.525753502372095e-151},
        {BesselY, -99999.5, 1e300, 4.5909169523131736e-151},
        {BesselI, 1e9, 1e300, INFINITY},
        {BesselK, 1e9, 1e300, 0},
        {BesselJ, 1e300, 1e300, 0.44730731839647225e-100},
        {BesselY, 1e300, 1e300, -0.7747590020600787e-100},
        {BesselJ, 1e300, 1e9, 0},
        {BesselY, 1e300, 1e9, -INFINITY},
        {BesselJ, -1e300, 5000, 0},
        {BesselY, -1e300, 5000, -INFINITY},
        {BesselI, -1e300, 5000, 0},
        {BesselK, -1e300, 5000, INFINITY},
        {BesselJ, 1e9, 5000, 0},
        {BesselK, 1e9, 5000, INFINITY},
    };
    for (const auto& [function, order, x, expected] : cases)
        EXPECT_PRED3(IsNear, function(order, x).real(), expected.real(), 1e-12) << order << ", " << x;

    // Ai(0) and Bi(0); far out Ai underflows and Bi overflows; where they oscillate with a phase 2|x|^(3/2)/3
    // of 1e7 radians or more, its rounding leaves no value.
    for (const auto& [x, ai, bi] : {std::tuple{1e-320, 0.3550280538878172, 0.6149266274460007},
                                    {5000.0, 0.0, INFINITY},
                                    {1e300, 0.0, INFINITY},
                                    {-99999.5, NAN, NAN},
                                    {-1e300, NAN, NAN},
                                    {NAN, NAN, NAN}}) {
        EXPECT_PRED3(IsNear, AiryAi(x), ai, 1e-14) << x;
        EXPECT_PRED3(IsNear, AiryBi(x), bi, 1e-14) << x;
    }
}

TEST(SpecialFunctions, HaveTheirLimitsAtZero) {
    EXPECT_EQ(BesselJ(0, 0), Complex(1));
    EXPECT_EQ(BesselI(0, 0), Complex(1));
    EXPECT_EQ(BesselJ(-2, 0), Complex(0));
    EXPECT_EQ(BesselI(-2, 0), Complex(0));
    EXPECT_EQ(BesselK(1, 0), Complex(INFINITY, INFINITY));
    EXPECT_EQ(BesselI(0.5, 1e4).real(), INFINITY);
    // Y's limit from above, whose signs and sizes tests/references/bessel_overflow.py shows at x = 1e-300.
    for (const auto& [order, limit] : {std::pair{1.0, -INFINITY},
                                       {0.0, -INFINITY},
                                       {-1.0, INFINITY},
                                       {-1.3, INFINITY},
                                       {-2.0, -INFINITY},
                                       {-2.5, 0.0},
                                       {-2.7, INFINITY},
                                       {-3.0, INFINITY},
                                       {-0.5, 0.0}}) {
        EXPECT_EQ(BesselY(order, 0), Complex(limit, limit)) << order;
    }
}

TEST(SpecialFunctions, OverflowToInfinityAndUnderflowToZeroBelowTheExpansions) {
    // From tests/references/bessel_overflow.py: where Y and K of a whole order pass the largest double, the
    // library answers NaN, at orders below 1000 and x up to 2.4 at order 900.
    const Case cases[] = {
        {BesselY, 900, 0.001, -INFINITY},
        {BesselJ, 900, 0.001, 0.0},
        {BesselY, 860, 0.004, -INFINITY},
        {BesselY, 999, 0.005, -INFINITY},
        {BesselY, 400, 1e-10, -INFINITY},
        {BesselK, 400, 1e-10, INFINITY},
        {BesselK, 300, 1e-40, INFINITY},
        {BesselI, -400, 1e-10, 0.0},
        {BesselJ, -900, 0.001, 0.0},
        {BesselY, -900, 0.001, -INFINITY},
        {BesselJ, -999, 0.001, -0.0},
        {BesselY, -999, 0.001, INFINITY},
        {BesselJ, -900.5, 0.001, INFINITY},
        {BesselY, -900.5, 0.001, 0.0},
        {BesselY, 100, 0.0715, -1.397187768261773e+300},
        {BesselK, 100, 0.0715, 2.1946407490919273e+300},
        {BesselJ, 100, 0.0715, 2.2782189680342755e-303},
        {BesselI, -100, 0.0715, 2.2782766263129906e-303},
        {BesselY, 200, 1.1, -INFINITY},
        {BesselK, 200, 1.1, INFINITY},
    };
    for (const auto& [function, order, x, expected] : cases)
        EXPECT_PRED3(IsNear, function(order, x).real(), expected.real(), 1e-12) << order << ", " << x;

    // Every whole order of either sign up to 999, from x = 1e-300 to 1 in steps of a factor of 100.
    int nanValues = 0, values = 0;
    for (int order = -999; order <= 999; ++order) {
        for (int exponent = -300; exponent <= 0; exponent += 2) {
            const double x = std::pow(10.0, exponent);
            for (const auto function : {BesselJ, BesselY, BesselI, BesselK}) {
                nanValues += std::isnan(function(order, x).real());
                ++values;
            }
        }
    }
    EXPECT_EQ(values, 1999 * 151 * 4);
    EXPECT_EQ(nanValues, 0);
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
