// Bessel functions of high order, from their asymptotic expansions in powers of 1/ν.
//
// Above order 1e5 each is exact to about 1e-12 relative (the first term left out is 0.0044/ν²), exactly 0
// where it underflows and infinite where it overflows. Where x > ν, J and Y oscillate with a phase of about
// ν·(tan β − β), and I and K grow or fall as e^(±ν·η); the rounding error of either grows with ν. Where it
// could reach kArgumentTolerance and the value matters, the function is NaN rather than a wrong value.
#pragma once

namespace korvane {

/// The error of a phase, in radians, or of an exponent, beyond which a value is not given.
inline constexpr double kArgumentTolerance = 1e-10;

struct BesselPair {
    double first;   ///< J or I
    double second;  ///< Y or K
};

/// J_ν(x) and Y_ν(x), for ν > 1e5 and x >= 0.
BesselPair HighOrderJY(double order, double x);

/// I_ν(x) and K_ν(x), for ν > 1e5 and x >= 0.
BesselPair HighOrderIK(double order, double x);

}  // namespace korvane
