/*
 * Minimises with Newton steps whose Hessian diagonal is enlarged by a damping factor. Run repeats
 * Iterate while the result is open; Iterate takes the derivatives once, then solves, searches
 * along the step and tests the new point, raising the damping after each rejection. The damping
 * carries over between iterations, and the last factorisation is kept because Run inverts it for
 * the covariance.
 */
#include <Eigen/LU>

#include <limits>

#include "base/rounding.h"
#include "numerics/minimise/brent.h"
#include "numerics/minimise/eigen_views.h"
#include "numerics/minimise/methods.h"
#include "numerics/minimise/stop_tests.h"

namespace korvane {
namespace {

using Limits = std::numeric_limits<double>;

constexpr double kLargestDamping = 1000;
constexpr int kBrentIterations = 100;

class Marquardt {
public:
    Marquardt(const ScalarField& f, const TVector& start, const MinimiseOptions& options)
        : f_(f), options_(options), result_{.x = start, .value = f(start), .iterations = 1} {}

    Minimum Run(TMatrix& covariance) {
        const IterationLog log(options_.Verbose, "Marquardt", "Iteration Fun                Lambda",
                               options_.Tolerance);
        while (result_.IsOpen()) {
            log.Write(result_.iterations, {result_.value, lambda_});
            Iterate();
            log.Write(++result_.iterations, {result_.value});
            // The counter starts at 1, so a limit of 10 is passed after ten iterations. This
            // reason replaces whichever one Iterate has set.
            if (result_.iterations > options_.MaxIterations) result_.reason = OptResMaxIter;
        }
        // Both tests are needed: OptResSingular may also mean an absurdly long step from a matrix
        // that did factorise, and without any iteration, as after a NaN at the start, there is
        // nothing to invert.
        if (isInvertible_ && result_.reason != OptResSingular) {
            covariance = TMatrix(result_.x.size());
            View(covariance) = damped_.inverse();
        }
        return result_;
    }

private:
    /// Raises the damping until a step is good enough, or there is a reason to stop.
    void Iterate() {
        // A copy, because the retries below overwrite `result_` and must all set out from the same
        // point.
        const Minimum from = result_;
        TMatrix hessian(from.x.size());
        const TVector gradient = options_.JacobianFunction(f_, from.x, &hessian);
        // Measured before the step, so a run that starts on flat ground still tries a step before
        // it can stop with OptResSmallGrad.
        const bool isFlat = MaxNorm(View(gradient)) < options_.GradTolerance;

        bool isAccepted = false;
        while (!isAccepted && result_.reason == OptResNotFound) {
            if (!Factorise(hessian)) {
                result_.reason = OptResSingular;
                break;
            }
            const TVector step = ToVector(damped_.solve(-View(gradient)));
            // The search covers the fraction of the step from 0 to 1, so the full Newton step is
            // the longest one tried.
            const auto line = LineFunction(f_, from.x, step);
            const double t = MinBrent(line, 0, 1, DifferenceStepFactor, kBrentIterations).x;
            result_.x = Along(from.x, t, step);
            result_.value = f_(result_.x);

            // Even a small rise, repeated over many iterations, would carry the fit away from its minimum.
            isAccepted = result_.value <= from.value;
            // A long run of good steps wears the damping down to 0, from where it could never rise.
            if (!isAccepted) lambda_ = 10 * MaxOf(lambda_, Limits::min());
            // Comes after the damping is raised: a rejection at 200 makes it 2000, which ends the
            // run.
            result_.reason = ReasonToStop(from.x, View(step).norm(), isFlat);
        }
        // A rejected step is no better than where it started, so a run that stops after one ends there.
        if (!isAccepted) {
            result_.x = from.x;
            result_.value = from.value;
        }
        // Undoes one rejection: a damping of 0.01 that rose to 0.1 before a step was accepted
        // returns to about 0.01.
        lambda_ *= 0.1;
    }

    // Takes the matrix by value, since each retry must scale the original diagonal; otherwise the
    // dampings would multiply up. A damping of 0.5 turns a diagonal element of 4 into 6.
    bool Factorise(TMatrix hessian) {
        View(hessian).diagonal() *= 1 + lambda_;
        damped_.compute(View(hessian));
        // PartialPivLU does not report a singular matrix itself, so the pivots are checked for
        // exact zeros.
        isInvertible_ = (damped_.matrixLU().diagonal().array() != 0).all();
        return isInvertible_;
    }

    // The first test that holds gives the reason, so their order matters: convergence is reported
    // ahead of a small step or gradient.
    TOptStopReason ReasonToStop(const TVector& from, double stepLength, bool isFlat) const {
        const double norm = View(result_.x).norm();
        if (TestConvergence(from, result_.x, options_.Tolerance)) return OptResConverged;
        if (IsNegligible(stepLength, norm)) return OptResSmallStep;
        if (isFlat) return OptResSmallGrad;
        // True of a step some 4.5e15 times as long as the parameter vector, beside which the old
        // point is lost in rounding.
        if (norm / Limits::epsilon() <= stepLength) return OptResSingular;
        return lambda_ > kLargestDamping ? OptResBigLambda : OptResNotFound;
    }

    const ScalarField& f_;
    const MinimiseOptions& options_;
    Minimum result_;
    // Initialised from `options_`, which must therefore stay declared above it.
    double lambda_ = options_.Lambda0;
    Eigen::PartialPivLU<Eigen::MatrixXd> damped_;
    bool isInvertible_ = false;
};

}  // namespace

Minimum MinimizeMarquardt(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                          TMatrix& covariance) {
    return RunToLowestPoint(f, options, [&](const ScalarField& watched) {
        return Marquardt(watched, start, options).Run(covariance);
    });
}

}  // namespace korvane
