// The minimisation methods. Each takes a start point and options, and tells where and why it stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "numerics/minimise/derivatives.h"
#include "numerics/minimise/iteration_log.h"

namespace korvane {

enum TOptStopReason : std::uint8_t {
    OptResNotFound,   ///< no minimum: the objective or the parameters ceased to be finite
    OptResSmallGrad,  ///< no gradient component is above GradTolerance
    OptResSingular,   ///< the damped Newton system is singular, or its step absurdly large
    OptResSmallStep,  ///< the step is negligible, or below Tolerance where the run is not at a minimum
    OptResZeroStep,   ///< the line search found no step that lowers the objective: the point did not move
    OptResBigLambda,  ///< the Marquardt damping is above 1000
    OptResMaxIter,
    OptResConverged,  ///< the run stands at a minimum to within Tolerance, as IsAtMinimum measures it
    OptResStopped,    ///< the user stopped the fit; no method sets it
};

struct MinimiseOptions {
    int MaxIterations = 10000;  ///< a run stops once its counter is above this, so 0 allows one iteration
    double Tolerance = 1e-8;    ///< relative for the gradient methods, absolute for the simplex
    double GradTolerance = 1e-8;
    double Lambda0 = 1e-5;  ///< the first Marquardt damping
    bool SoftSearch = true;
    GradientRoutine GradientFunction = NumericGradRichardson;
    JacobianRoutine JacobianFunction = NumericJacobian;
    LineSink Verbose;
    /// The parameters that the objective does not read at all, which no end test can judge. Empty: none.
    std::vector<bool> Unused;
    /// Whether the end test judges where a run ends. A run that another will go on from need not be judged.
    bool JudgeTheEnd = true;
};

/// Whether the value and every parameter are finite numbers.
bool IsFinitePoint(const TVector& x, double value);

struct Minimum {
    TVector x;
    double value = 0;
    TOptStopReason reason = OptResNotFound;
    int iterations = 0;

    bool IsFinite() const { return IsFinitePoint(x, value); }
    /// Whether a run goes on from here.
    bool IsOpen() const { return reason == OptResNotFound && IsFinite(); }
};

enum class HessianUpdate { kBfgs, kDfp };
enum class Conjugation { kFletcherReeves, kPolakRibiere };

/// Nelder and Mead's simplex, started with edges of 5 % of each parameter.
Minimum MinimizeSimplex(const ScalarField& f, const TVector& start, const MinimiseOptions& options);

/// Leaves its approximation of the inverse Hessian in `covariance`.
Minimum MinimizeQuasiNewton(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                            HessianUpdate update, TMatrix& covariance);

Minimum MinimizeConjGrad(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                         Conjugation conjugation);

/// Damped Newton steps, each shortened by Brent's method. Its counter starts at 1. Leaves the inverse of the
/// last damped Hessian in `covariance`, unless it stops with OptResSingular.
Minimum MinimizeMarquardt(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                          TMatrix& covariance);

}  // namespace korvane
