#include "numerics/special_functions.h"

#include <boost/math/special_functions/airy.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>

#include "base/angles.h"
#include "numerics/bessel_high_order.h"

namespace korvane {
namespace {

namespace math = boost::math;
using Complex = std::complex<double>;
/// An overflow gives an infinity. Other failures throw, which is what stops a series that does not converge.
using Policy = math::policies::policy<math::policies::overflow_error<math::policies::ignore_error>>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// Beyond this, Ai underflows and Bi overflows.
constexpr double kAiryRange = 200;

// The library's time grows with the order, and from order 2000 or so it fails where a value overflows, and
// loses digits near x = 2ν/3. The asymptotic expansions serve in its place wherever they are exact.

/// Whether J and Y of a positive order come from the asymptotic expansions, at a finite x >= 0.
bool IsHighOrderJY(double order, double x) {
    if (!(order >= kDebyeOrder) || !std::isfinite(order) || !std::isfinite(x)) return false;
    return order >= kAiryOrder || !IsNearTurningPoint(order, x);
}

/// Whether I and K of a positive order come from the asymptotic expansions, at a finite x >= 0.
bool IsHighOrderIK(double order, double x) {
    return order >= kDebyeOrder && std::isfinite(order) && std::isfinite(x);
}

template <typename Compute>
double OrNaN(double order, double x, const Compute& compute) {
    if (!(std::abs(order) < kAiryOrder) || !std::isfinite(x)) return kNaN;
    try {
        return compute();
    } catch (const std::exception&) {
        return kNaN;
    }
}

/// Both are exactly 0 or ±1 at whole and half orders, and take no longer at a high order. The period is
/// taken off first, which fmod does exactly, so that Boost never turns a huge order into an int.
double CosPi(double order) {
    return std::isfinite(order) ? math::cos_pi(std::fmod(order, 2.0), Policy()) : kNaN;
}

double SinPi(double order) {
    return std::isfinite(order) ? math::sin_pi(std::fmod(order, 2.0), Policy()) : kNaN;
}

/// A factor of exactly 0 removes its term, even an infinite one, but not one that has no value.
double Times(double factor, double term) {
    return factor == 0 && !std::isnan(term) ? 0 : factor * term;
}

/// value × exp(iπ halfTurns)
Complex Rotated(double value, double halfTurns) {
    return {Times(CosPi(halfTurns), value), Times(SinPi(halfTurns), value)};
}

/// Near 0 Boost gives the value at 0 itself, which is off by 6e-7 relative at x = 8.6e-7.
constexpr double kAirySeriesRange = 2e-5;

/// The Maclaurin series of Ai or Bi, f(0) (1 + x³/6) + f'(0) (x + x⁴/12), whose next terms are below 1e-30
/// relative within kAirySeriesRange.
double AirySeries(double x, double atZero, double slopeAtZero) {
    const double cube = x * x * x;
    return atZero * (1 + cube / 6) + slopeAtZero * x * (1 + cube / 12);
}

/// Where x < 0, Ai and Bi oscillate with the phase ζ = 2|x|^(3/2)/3, which the library knows to about ε·ζ
/// radians. Below x = −3000 or so that is more than kArgumentTolerance.
bool IsAiryPhaseKnown(double x) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    return !(x < 0) || 4 * kEpsilon * (2 * -x * std::sqrt(-x) / 3) <= kArgumentTolerance;
}

/// Where x² < ν, Y_ν(x) and K_ν(x) lie within a factor of 2 of their leading terms −Γ(ν)(2/x)^ν/π and
/// Γ(ν)(2/x)^ν/2. Whether Γ(ν)(2/x)^ν/divisor, with the divisor π for Y and 2 for K, is more than e times the
/// largest double: the library gives NaN there at whole orders, rather than an infinity.
bool LeadingTermOverflows(double order, double x, double divisor) {
    static const double kLogLargest = std::log(std::numeric_limits<double>::max());
    if (!(order >= 1) || !(x * x < order)) return false;
    // ln Γ(ν) < ν ln ν, so that this cheaper bound rules most arguments out.
    if (order * std::log(2 * order / x) <= kLogLargest + 1) return false;
    return math::lgamma(order, Policy()) + order * std::log(2 / x) - std::log(divisor) > kLogLargest + 1;
}

// The real functions, for x >= 0. A negative order is reflected onto the positive one.

double RealY(double order, double x);

double RealJ(double order, double x) {
    if (order < 0) return Times(CosPi(order), RealJ(-order, x)) + Times(SinPi(order), RealY(-order, x));
    if (IsHighOrderJY(order, x)) return HighOrderJY(order, x).first;
    return OrNaN(order, x, [=] { return math::cyl_bessel_j(order, x, Policy()); });
}

double RealY(double order, double x) {
    if (order < 0) return Times(CosPi(order), RealY(-order, x)) - Times(SinPi(order), RealJ(-order, x));
    if (x == 0) return -kInfinity;
    if (IsHighOrderJY(order, x)) return HighOrderJY(order, x).second;
    if (LeadingTermOverflows(order, x, kPi)) return -kInfinity;
    return OrNaN(order, x, [=] { return math::cyl_neumann(order, x, Policy()); });
}

double RealK(double order, double x) {
    if (x == 0) return kInfinity;
    if (IsHighOrderIK(std::abs(order), x)) return HighOrderIK(std::abs(order), x).second;
    if (LeadingTermOverflows(std::abs(order), x, 2)) return kInfinity;
    return OrNaN(order, x, [=] { return math::cyl_bessel_k(std::abs(order), x, Policy()); });
}

double RealI(double order, double x) {
    if (order < 0) return RealI(-order, x) - Times(2 / kPi * SinPi(order), RealK(order, x));
    if (IsHighOrderIK(order, x)) return HighOrderIK(order, x).first;
    return OrNaN(order, x, [=] { return math::cyl_bessel_i(order, x, Policy()); });
}

}  // namespace

double AiryAi(double x) {
    if (!IsAiryPhaseKnown(x)) return kNaN;
    if (x > kAiryRange) return 0;
    if (std::abs(x) < kAirySeriesRange) return AirySeries(x, math::airy_ai(0.0), math::airy_ai_prime(0.0));
    return OrNaN(0, x, [=] { return math::airy_ai(x, Policy()); });
}

double AiryBi(double x) {
    if (!IsAiryPhaseKnown(x)) return kNaN;
    if (x > kAiryRange) return kInfinity;
    if (std::abs(x) < kAirySeriesRange) return AirySeries(x, math::airy_bi(0.0), math::airy_bi_prime(0.0));
    return OrNaN(0, x, [=] { return math::airy_bi(x, Policy()); });
}

Complex BesselJ(double order, double x) {
    return x < 0 ? Rotated(RealJ(order, -x), order) : RealJ(order, x);
}

Complex BesselY(double order, double x) {
    if (x == 0) {
        const double limit = RealY(order, 0);
        return {limit, limit};
    }
    if (x > 0) return RealY(order, x);
    return Rotated(RealY(order, -x), -order) + Complex(0, Times(2 * CosPi(order), RealJ(order, -x)));
}

Complex BesselI(double order, double x) {
    return x < 0 ? Rotated(RealI(order, -x), order) : RealI(order, x);
}

Complex BesselK(double order, double x) {
    if (x == 0) return {kInfinity, kInfinity};
    if (x > 0) return RealK(order, x);
    const double size = std::abs(order);
    return Rotated(RealK(size, -x), -size) - Complex(0, kPi * RealI(size, -x));
}

Complex BesselH(double order, double x) {
    if (x >= 0) return {RealJ(order, x), RealY(order, x)};
    // e^(iπ(1/2 − ν)) is i·e^(−iπν), since 1/2 − ν would lose its half above order 2^52. Multiplying by i
    // swaps the parts, which complex multiplication would spoil where a part is infinite.
    const Complex y = Rotated(RealY(order, -x), -order);
    return Complex(-y.imag(), y.real()) - Rotated(RealJ(order, -x), -order);
}

}  // namespace korvane
