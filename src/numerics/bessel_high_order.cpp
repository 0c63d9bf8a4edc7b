#include "numerics/bessel_high_order.h"

#include <boost/math/special_functions/airy.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "base/angles.h"

namespace korvane {
namespace {

namespace math = boost::math;

/// Where |ν^(2/3)·ζ| is below this, the functions are taken from their Airy form; beyond, Debye's expansion,
/// whose terms there fall by a factor of at least 1/(2·100^(3/2)) = 5e-4 each, is exact to rounding.
constexpr double kAiryBand = 100;
/// Beyond this, e^x is 0 or infinite whatever factor of Debye's expansions goes with it.
constexpr double kLargestExponent = 800;
/// Below this |1 − z²|, ζ and the phases come from the series S; above, the series would converge slowly.
constexpr double kSeriesRange = 0.25;

/// Debye's polynomials u_k(t) = Σ_j c_kj t^(k+2j), for k = 0 … 6, from u_(k+1) = t²(1 − t²)u_k'/2 +
/// ∫₀ᵗ (1 − 5τ²) u_k(τ) dτ / 8.
constexpr int kDebyeTerms = 7;
constexpr std::array<std::array<double, kDebyeTerms>, kDebyeTerms> kDebye{{
    {1.0},
    {0.125, -0.20833333333333334},
    {0.0703125, -0.4010416666666667, 0.3342013888888889},
    {0.0732421875, -0.8912109375, 1.8464626736111112, -1.0258125964506173},
    {0.112152099609375, -2.3640869140625, 8.78912353515625, -11.207002616222994, 4.669584423426247},
    {0.22710800170898438, -7.368794359479632, 42.53499874538846, -91.81824154324002, 84.63621767460073,
     -28.212072558200244},
    {0.5725014209747314, -26.491430486951554, 218.1905117442116, -699.5796273761325, 1059.9904525279999,
     -765.2524681411817, 212.57013003921713},
}};

/// The Taylor coefficients of B₀(ζ)/2^(1/3) of the Airy form, in powers of q = 1 − z²; B₀(0) = 2^(1/3)/70.
constexpr std::array<double, 12> kB0Series{
    0.014285714285714285,  0.0044444444444444444, 0.002289837146980004,  0.0014294277151420008,
    0.0009901660949279997, 0.0007324894497555562, 0.0005670438015039902, 0.0004538278663075074,
    0.0003725876376505103, 0.0003121091083411359, 0.0002657459285613449, 0.00022934147224531367,
};

/// u_k(t)/ν^k for k = 0 … 6; with `imaginary`, u_k(it)/(i^k ν^k), which is real.
std::array<double, kDebyeTerms> DebyeTerms(double t, double order, bool imaginary) {
    std::array<double, kDebyeTerms> terms{};
    const double tSquared = imaginary ? -t * t : t * t;
    double lead = 1;  // t^k / ν^k
    for (int k = 0; k < kDebyeTerms; ++k) {
        double sum = 0;
        for (int j = k; j >= 0; --j) sum = sum * tSquared + kDebye[k][j];
        terms[k] = lead * sum;
        lead *= t / order;
    }
    return terms;
}

/// Σ terms, or with `alternate` Σ (−1)^k terms.
double DebyeSum(const std::array<double, kDebyeTerms>& terms, bool alternate) {
    double sum = 0;
    for (int k = kDebyeTerms - 1; k >= 0; --k) sum += (alternate && k % 2 ? -1 : 1) * terms[k];
    return sum;
}

/// S(q) = Σ q^m / (2m + 3), so that atanh s − s = s³·S(s²) and r − atan r = r³·S(−r²), for |q| < 1, to
/// the relative precision `epsilon`.
template <typename Real>
Real S(Real q, Real epsilon = std::numeric_limits<Real>::epsilon()) {
    const Real last = epsilon / 100;
    Real sum = 0, power = 1;
    for (int m = 0; power > last || -power > last; ++m, power *= q) sum += power / (2 * m + 3);
    return sum;
}

/// The phase in extended precision, whose cosine the library takes after reducing it exactly.
struct ExtendedMath {
    using Real = long double;
    static constexpr Real kEpsilon = std::numeric_limits<Real>::epsilon();
    static constexpr Real kPi = 3.14159265358979323846264338327950288L;
    static Real Sqrt(Real value) { return std::sqrt(value); }
    static Real Atan(Real value) { return std::atan(value); }
    static long double Reduced(Real angle) { return angle; }
};

/// The phase in quadruple precision, for the orders where extended precision leaves it uncertain. Only the
/// type's arithmetic is used: its square root and arc tangent are worked out here, and an angle is brought
/// down to a few turns before extended precision takes its cosine.
struct QuadMath {
    using Real = __float128;
    static inline const Real kEpsilon = std::ldexp(1.0, -112);
    /// π as a sum of three doubles, exact to 1e-49.
    static inline const Real kPi =
        Real(3.141592653589793) + Real(1.2246467991473532e-16) + Real(-2.9947698097183397e-33);

    /// For value > 0: two Newton steps from the extended square root, each of which squares its error.
    static Real Sqrt(Real value) {
        Real root = std::sqrt(static_cast<long double>(value));
        for (int step = 0; step < 2; ++step) root = (root + value / root) / 2;
        return root;
    }

    /// For value >= 0: atan w = π/2 − atan(1/w), and atan w = 2 atan(w / (1 + √(1 + w²))) twice over, bring
    /// w below 0.2, where its Taylor series falls by a factor of 25 a term.
    static Real Atan(Real value) {
        const bool inverted = value > 1;
        Real w = inverted ? 1 / value : value;
        for (int halving = 0; halving < 2; ++halving) w = w / (1 + Sqrt(1 + w * w));
        const Real square = w * w;
        Real sum = 0, power = w;
        for (int k = 0; power > kEpsilon * w / 100; ++k, power *= square)
            sum += (k % 2 ? -power : power) / (2 * k + 1);
        return inverted ? kPi / 2 - 4 * sum : 4 * sum;
    }

    static long double Reduced(Real angle) {
        const Real turns = std::nearbyint(static_cast<long double>(angle / (2 * kPi)));
        return static_cast<long double>(angle - turns * (2 * kPi));
    }
};

/// q = 1 − z², with z = x/ν, computed without overflow and exactly where x is near ν.
double OneMinusZSquared(double order, double x) {
    return (order - x) / order * ((order + x) / order);
}

/// T(q) = (3S(q)/2)^(2/3), so that ζ = q·T(q).
double T(double q) {
    const double s = 1.5 * S(q);
    return std::cbrt(s * s);
}

/// ν^(2/3)·ζ, the argument of the Airy functions.
double AiryArgument(double order, double q) {
    const double root = std::cbrt(order);
    return root * root * q * T(q);
}

/// The Airy form of Olver's uniform expansion, with its terms A₀ = 1 and B₀; the next, A₁/ν², is below
/// 1e-12 for ν > 1e5. With ζ = q·T(q), T = (3S(q)/2)^(2/3), both the factor (4ζ/q)^(1/4) and B₀ are series
/// in q without the cancellations of their closed forms.
BesselPair AiryForm(double order, double q) {
    const double t = T(q);
    const double w = AiryArgument(order, q);
    double b0 = 0;
    for (auto it = kB0Series.rbegin(); it != kB0Series.rend(); ++it) b0 = b0 * q + *it;
    b0 *= std::cbrt(2.0);
    const double factor = std::sqrt(std::sqrt(4 * t)) / std::cbrt(order);
    const double late = b0 / (std::cbrt(order) * order);
    return {factor * (math::airy_ai(w) + late * math::airy_ai_prime(w)),
            -factor * (math::airy_bi(w) + late * math::airy_bi_prime(w))};
}

/// x < ν, away from the turning point: J falls and Y grows as e^(∓ν(atanh s − s)), s = √(1 − z²).
BesselPair Exponential(double order, double x, double q) {
    const double s = std::sqrt(q);
    const double exponent =
        q < kSeriesRange ? order * s * q * S(q) : order * (std::log1p(s) - std::log(x / order) - s);
    const auto terms = DebyeTerms(1 / s, order, false);
    return {std::exp(-exponent - 0.5 * std::log(2 * kPi * order * s)) * DebyeSum(terms, false),
            -std::exp(exponent - 0.5 * std::log(kPi * order * s / 2)) * DebyeSum(terms, true)};
}

/// The cosine and sine of ξ = ν(r − atan r) − π/4, r = √(z² − 1), or nothing where rounding in `Math` makes ξ
/// uncertain by more than kArgumentTolerance. Far from the turning point ξ is x − φ − π(ν/2 + 1/4), where x
/// and the half turns are reduced exactly and φ is at most about 2ν.
template <typename Math>
std::optional<std::array<double, 2>> PhaseIn(double order, double x, double q) {
    using Real = typename Math::Real;
    const Real nu = order, at = x;
    if (-q < kSeriesRange) {
        const Real wideQ = (nu - at) / nu * ((nu + at) / nu);
        const Real r = Math::Sqrt(-wideQ);
        const Real xi = nu * r * r * r * S(wideQ, Math::kEpsilon) - Math::kPi / 4;
        if (!(4 * Math::kEpsilon * (xi < 0 ? -xi : xi) <= kArgumentTolerance)) return std::nullopt;
        const long double angle = Math::Reduced(xi);
        return std::array{static_cast<double>(std::cos(angle)), static_cast<double>(std::sin(angle))};
    }
    const Real root = Math::Sqrt(at - nu) * Math::Sqrt(at + nu);
    const Real lag = nu * (nu / (at + root));  // x − √(x² − ν²)
    const Real turn = nu * Math::Atan(nu / root);
    if (!(4 * Math::kEpsilon * (lag + turn + 1) <= kArgumentTolerance)) return std::nullopt;
    // The remainder of ν/2 + 1/4 by 2, from that of ν by 4, which is exact at every order.
    const long double back = Math::Reduced(lag - turn + Math::kPi * (std::fmod(order, 4.0) / 2 + 0.25));
    const double c = std::cos(x), s = std::sin(x);
    const auto cb = static_cast<double>(std::cos(back)), sb = static_cast<double>(std::sin(back));
    return std::array{c * cb + s * sb, s * cb - c * sb};
}

/// ξ is a large multiple of ν, which extended precision gives to 1e-10 up to order 1.3e8 or so, and quadruple
/// precision up to about 7e22; beyond, its cosine and sine are NaN.
std::array<double, 2> Phase(double order, double x, double q) {
    if (const auto phase = PhaseIn<ExtendedMath>(order, x, q)) return *phase;
    if (const auto phase = PhaseIn<QuadMath>(order, x, q)) return *phase;
    return {kNaN, kNaN};
}

/// x > ν, away from the turning point: both oscillate with an amplitude √(2/(π√(x² − ν²))).
BesselPair Oscillating(double order, double x, double q) {
    const double root = std::sqrt(x - order) * std::sqrt(x + order);
    const auto [cosine, sine] = Phase(order, x, q);
    const auto terms = DebyeTerms(order / root, order, true);
    double even = 0, odd = 0;
    for (int k = kDebyeTerms - 1; k >= 0; --k) (k % 2 ? odd : even) += (k % 4 < 2 ? 1 : -1) * terms[k];
    const double amplitude = std::sqrt(2 / (kPi * root));
    return {amplitude * (even * cosine + odd * sine), amplitude * (even * sine - odd * cosine)};
}

}  // namespace

bool IsNearTurningPoint(double order, double x) {
    const double q = OneMinusZSquared(order, x);
    return std::abs(q) < kSeriesRange && std::abs(AiryArgument(order, q)) <= kAiryBand;
}

BesselPair HighOrderJY(double order, double x) {
    const double q = OneMinusZSquared(order, x);
    if (IsNearTurningPoint(order, x)) return AiryForm(order, q);
    return q > 0 ? Exponential(order, x, q) : Oscillating(order, x, q);
}

BesselPair HighOrderIK(double order, double x) {
    const double hypotenuse = std::hypot(order, x);
    const double p = order / hypotenuse;  // 1/√(1 + z²)
    // ν·η is a difference of terms of order ν, worked out in extended precision. Its error matters only where
    // e^(ν·η) is a finite double.
    const long double wideHypotenuse =
        std::hypot(static_cast<long double>(order), static_cast<long double>(x));
    const long double logarithm = order * std::log(x / (order + wideHypotenuse));
    const auto eta = static_cast<double>(wideHypotenuse + logarithm);
    const long double error = 4 * std::numeric_limits<long double>::epsilon() * (wideHypotenuse - logarithm);
    if (std::abs(eta) < kLargestExponent && !(error <= kArgumentTolerance)) return {kNaN, kNaN};
    const double quarterRoot = 0.5 * std::log(hypotenuse / order);  // log of (1 + z²)^(1/4)
    const auto terms = DebyeTerms(p, order, false);
    return {std::exp(eta - 0.5 * std::log(2 * kPi * order) - quarterRoot) * DebyeSum(terms, false),
            std::exp(-eta + 0.5 * std::log(kPi / (2 * order)) - quarterRoot) * DebyeSum(terms, true)};
}

}  // namespace korvane
