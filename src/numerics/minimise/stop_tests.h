// The tests by which the methods decide that a run is over.
#pragma once

#include "numerics/minimise/methods.h"

namespace korvane {

/// Whether every parameter moved less than `tolerance` times its old value, or than `tolerance` from 0.
bool TestConvergence(const TVector& before, const TVector& after, double tolerance);

/// Whether a step of that length is lost in the rounding of a vector of that norm.
bool IsNegligible(double step, double norm);

/// The result as a method returns it: one that is not finite has no stop reason, whatever test it passed.
Minimum Settled(Minimum result);

}  // namespace korvane
