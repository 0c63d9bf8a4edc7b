/*
 * Runs the chosen minimisation method on the stored objective, with the constants bound in.
 * `last_` is both the start and the result, so a second Recalculate goes on from where the first
 * one ended. The two setters here put a numeric routine in place of an empty one, so that the
 * options do not hold an empty derivative.
 */
#include "numerics/minimise/optimization.h"

#include <stdexcept>

namespace korvane {

void TOptimization::Recalculate() {
    if (!objective_) return;
    // If the run throws, this reason remains, while the point and Dirty stay as they were.
    last_.reason = OptResNotFound;
    last_ = RunMethod([this](const TVector& x) { return objective_(x, constants_); });
    dirty_ = false;
}

void TOptimization::SetGradientFunction(GradientRoutine gradient) {
    if (!gradient) gradient = gradMethod_ == numRichardson ? NumericGradRichardson : NumericGradDifference;
    options_.GradientFunction = std::move(gradient);
}

void TOptimization::SetJacobianFunction(JacobianRoutine jacobian) {
    options_.JacobianFunction = jacobian ? std::move(jacobian) : NumericJacobian;
}

Minimum TOptimization::RunMethod(const ScalarField& f) {
    // Refers into `last_`, which Recalculate overwrites only once the method has returned.
    const TVector& start = last_.x;
    switch (method_) {
        case optSimplex: return MinimizeSimplex(f, start, options_);
        case optMarquardt: return MinimizeMarquardt(f, start, options_, covariance_);
        case optBFGS: return MinimizeQuasiNewton(f, start, options_, HessianUpdate::kBfgs, covariance_);
        case optDFP: return MinimizeQuasiNewton(f, start, options_, HessianUpdate::kDfp, covariance_);
        case optConjGradFR: return MinimizeConjGrad(f, start, options_, Conjugation::kFletcherReeves);
        case optConjGradPR: return MinimizeConjGrad(f, start, options_, Conjugation::kPolakRibiere);
    }
    // Reached only by a value that is none of the enumerators, such as a cast can make.
    throw std::logic_error("Unknown minimisation method");
}

}  // namespace korvane
