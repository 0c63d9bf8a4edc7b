// Bessel functions of high order, from their asymptotic expansions in powers of 1/ν.
//
// Each is accurate to about 1e-12 relative above order 1e5, exactly 0 where it underflows and infinite where
// it overflows. Where x > ν the functions oscillate with a phase of about ν·(tan β − β), whose rounding
// error grows with ν; where that error could reach kPhaseTolerance, J and Y are NaN rather than a wrong
// value.
#pragma once

namespace korvane {

/// The phase error, in radians, beyond which an oscillating J or Y is not given.
inline constexpr double kPhaseTolerance = 1e-10;

struct BesselPair {
    double first;   ///< J or I
    double second;  ///< Y or K
};

/// J_ν(x) and Y_ν(x), for ν >= 1e4 and x >= 0.
BesselPair HighOrderJY(double order, double x);

/// I_ν(x) and K_ν(x), for ν >= 1e4 and x > 0.
BesselPair HighOrderIK(double order, double x);

}  // namespace korvane
