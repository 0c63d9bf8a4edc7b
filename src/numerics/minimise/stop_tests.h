// The tests by which the methods decide that a run is over.
#pragma once

#include "numerics/minimise/methods.h"

namespace korvane {

/// Whether every parameter moved less than `tolerance` times its old value, or than `tolerance` from 0.
bool TestConvergence(const TVector& before, const TVector& after, double tolerance);

/// Whether a step of that length is lost in the rounding of a vector of that norm.
bool IsNegligible(double step, double norm);

/// Whether `x`, where f is `value`, stands at a minimum of f to within `tolerance`. The quadratic model of f
/// must curve upwards in every direction, and Newton's steps must find no way down: either both the steps
/// along each parameter and the step of the whole model move no parameter further than TestConvergence allows
/// (which serves a minimum of 0), or the steps along each parameter promise a fall of at most
/// tolerance·|value| and f itself falls by no more at their end, nor at 1, 1/4, … 1/1024 of the whole step.
/// The derivatives come from central differences over steps of about ε^(1/3) of each parameter, whatever the
/// method's own derivative steps; a parameter on which f does not depend at all is left out. Costs n(n + 1) +
/// 7 evaluations.
bool IsAtMinimum(const ScalarField& f, const TVector& x, double value, double tolerance);

/// The result as a method returns it; every method's run ends here. One that is not finite has no stop
/// reason, whatever test it passed. One that calls itself converged, or that could not move, has converged
/// only where IsAtMinimum agrees; otherwise its step fell below the tolerance, or it could not move.
Minimum Settled(Minimum result, const ScalarField& f, double tolerance);

}  // namespace korvane
