#include "numerics/special_functions.h"

#include <boost/math/special_functions/airy.hpp>
#include <boost/math/special_functions/bessel.hpp>

#include <limits>
#include <numbers>

#include "base/angles.h"
#include "numerics/bessel_high_order.h"

namespace korvane {
namespace {

namespace math = boost::math;
using Complex = std::complex<double>;
/// An overflow gives an infinity. Other failures throw, which is what stops a series that does not converge.
using Policy = math::policies::policy<math::policies::overflow_error<math::policies::ignore_error>>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
/// The library's time grows with the order; above this one, the asymptotic expansions are exact to 1e-12.
constexpr double kHighestOrder = 1e5;
/// Beyond this, Ai underflows and Bi overflows.
constexpr double kAiryRange = 200;

/// Whether a positive order is for the asymptotic expansions, at a finite x >= 0.
bool IsHighOrder(double order, double x) {
    return order > kHighestOrder && std::isfinite(order) && std::isfinite(x);
}

template <typename Compute>
double OrNaN(double order, double x, const Compute& compute) {
    if (!(std::abs(order) <= kHighestOrder) || !std::isfinite(x)) return kNaN;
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

/// A factor of exactly 0 removes its term, even an infinite one.
double Times(double factor, double term) {
    return factor == 0 ? 0 : factor * term;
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

// The real functions, for x >= 0. A negative order is reflected onto the positive one.

double RealY(double order, double x);

double RealJ(double order, double x) {
    if (order < 0) return Times(CosPi(order), RealJ(-order, x)) + Times(SinPi(order), RealY(-order, x));
    if (IsHighOrder(order, x)) return HighOrderJY(order, x).first;
    return OrNaN(order, x, [=] { return math::cyl_bessel_j(order, x, Policy()); });
}

double RealY(double order, double x) {
    if (order < 0) return Times(CosPi(order), RealY(-order, x)) - Times(SinPi(order), RealJ(-order, x));
    if (x == 0) return -kInfinity;
    if (IsHighOrder(order, x)) return HighOrderJY(order, x).second;
    return OrNaN(order, x, [=] { return math::cyl_neumann(order, x, Policy()); });
}

double RealK(double order, double x) {
    if (x == 0) return kInfinity;
    if (IsHighOrder(std::abs(order), x)) return HighOrderIK(std::abs(order), x).second;
    return OrNaN(order, x, [=] { return math::cyl_bessel_k(std::abs(order), x, Policy()); });
}

double RealI(double order, double x) {
    if (order < 0) return RealI(-order, x) - Times(2 / kPi * SinPi(order), RealK(order, x));
    if (IsHighOrder(order, x)) return HighOrderIK(order, x).first;
    return OrNaN(order, x, [=] { return math::cyl_bessel_i(order, x, Policy()); });
}

}  // namespace

double AiryAi(double x) {
    if (x > kAiryRange) return 0;
    if (std::abs(x) < kAirySeriesRange) return AirySeries(x, math::airy_ai(0.0), math::airy_ai_prime(0.0));
    return OrNaN(0, x, [=] { return math::airy_ai(x, Policy()); });
}

double AiryBi(double x) {
    if (x > kAiryRange) return kInfinity;
    if (std::abs(x) < kAirySeriesRange) return AirySeries(x, math::airy_bi(0.0), math::airy_bi_prime(0.0));
    return OrNaN(0, x, [=] { return math::airy_bi(x, Policy()); });
}

Complex BesselJ(double order, double x) {
    return x < 0 ? Rotated(RealJ(order, -x), order) : RealJ(order, x);
}

Complex BesselY(double order, double x) {
    if (x == 0) return {-kInfinity, -kInfinity};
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
    return Rotated(RealY(order, -x), 0.5 - order) - Rotated(RealJ(order, -x), -order);
}

}  // namespace korvane
