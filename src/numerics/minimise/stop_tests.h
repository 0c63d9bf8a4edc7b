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
/// along each parameter and the step of the whole model move no parameter further than TestConvergence
/// allows, where the model's least value or the fall to it is lost in the rounding of f (which serves a
/// minimum of 0), or the whole model promises a fall of at most tolerance·|value|, and f itself falls by no
/// more at the end of the steps along each parameter, nor at 1, 1/4, … 1/1024 of the whole step. The
/// derivatives come from central differences over steps of about ε^(1/3) of each parameter, whatever the
/// method's own derivative steps, and the gradient is extrapolated from those and steps twice as long. A
/// parameter that `unused` marks, one that the objective does not read, is left out; every other one counts,
/// even where f no longer changes with it. A point that f falls below by more than tolerance·|value| at one
/// of the probes is no minimum, whatever its steps. The probes one step along each parameter come first, and
/// at most points that are no minimum one of them settles the answer at once; the whole test costs n(n + 3) +
/// 7 evaluations at most.
bool IsAtMinimum(const ScalarField& f, const TVector& x, double value, double tolerance,
                 const std::vector<bool>& unused = {});

/// Runs `method` on f through a copy of f that remembers the lowest point evaluated, and ends the run there:
/// on a derivative probe, a trial step or a probe of the end test, if one was lower than where the method
/// stopped. Every method's run ends here. Unless the options say otherwise, the end test then judges the
/// point, whatever stopped the run: a run that stands at a minimum has converged, and one that called itself
/// converged without standing at one ends "its step fell below the tolerance"; any other keeps its reason.
/// Where the test's own probes find a lower point, the run moves there after the verdict. A
/// run that ends on a point that is not finite has failed: it has no stop reason, and stays there.
Minimum RunToLowestPoint(const ScalarField& f, const MinimiseOptions& options,
                         const std::function<Minimum(const ScalarField& watched)>& method);

}  // namespace korvane
