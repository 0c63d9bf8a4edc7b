// Bessel functions of high order, from their asymptotic expansions in powers of 1/ν.
//
// Near the turning point x ≈ ν, J and Y come from their Airy form, which leaves out a term of 0.0044/ν²
// relative (4e-11 at order 1e4); elsewhere Debye's expansions are exact to about 1e-12 from order 1e3 on.
// Each value is exactly 0 where it underflows and infinite where it overflows. Where x > ν, J and Y oscillate
// with a phase of about ν·(tan β − β), and I and K grow or fall as e^(±ν·η); the rounding error of either
// grows with ν. Where it could reach kArgumentTolerance and the value matters, the function is NaN rather
// than a wrong value.
#pragma once

#include <limits>

namespace korvane {

/// The error of a phase, in radians, or of an exponent, beyond which a value is not given.
inline constexpr double kArgumentTolerance = 1e-10;

/// From this order up, Debye's expansions of I and K, and of J and Y away from the turning point, are exact
/// to about 1e-12.
inline constexpr double kDebyeOrder = 1e3;
/// From this order up, the Airy form of J and Y near the turning point is exact to 5e-11.
inline constexpr double kAiryOrder = 1e4;

/// What stands for a value that cannot be known.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BesselPair {
    double first;   ///< J or I
    double second;  ///< Y or K
};

/// Whether J_ν(x) and Y_ν(x) come from the Airy form, for ν >= kDebyeOrder and x >= 0.
bool IsNearTurningPoint(double order, double x);

/// J_ν(x) and Y_ν(x), for ν >= kAiryOrder and x >= 0, and for ν >= kDebyeOrder away from the turning point.
BesselPair HighOrderJY(double order, double x);

/// I_ν(x) and K_ν(x), for ν >= kDebyeOrder and x >= 0.
BesselPair HighOrderIK(double order, double x);

}  // namespace korvane
