/*
 * Minimises a function of many variables by line searches along directions built from gradients.
 * QuasiNewton multiplies the gradient by an estimate of the inverse Hessian that it refines after
 * each step, while ConjGrad adds a share of the last direction to the new downhill one. Both drive
 * a Descent, which holds the current point, value and gradient: Advance moves it, and then
 * TestForStop compares the new point with the one before and may set the reason that ends the
 * loop. The public functions run them through RunToLowestPoint, on the function that it hands
 * back.
 */
#include "numerics/minimise/eigen_views.h"
#include "numerics/minimise/line_search.h"
#include "numerics/minimise/methods.h"
#include "numerics/minimise/stop_tests.h"

namespace korvane {
namespace {

using Eigen::VectorXd;

/// What the quasi-Newton and the conjugate-gradient methods share: a point that moves by line searches.
class Descent {
public:
    // `result` is declared before f_ and so initialised first, which is why it calls the parameter
    // f. A start that is already flat gets its reason here, before any search.
    Descent(const ScalarField& f, const TVector& start, const MinimiseOptions& options)
        : result{.x = start, .value = f(start)},
          f_(f),
          options_(options),
          gradient_(options.GradientFunction(f, start)) {
        if (IsFlat()) result.reason = OptResSmallGrad;
    }

    // Returns a copy, not a view, so that a point saved before Advance keeps its old coordinates.
    VectorXd x() const { return View(result.x); }
    VectorXd gradient() const { return View(gradient_); }

    /// Searches along scale·direction, moves there, and returns the multiple of it that was taken.
    double Advance(const VectorXd& direction, double scale) {
        // The search counts in multiples of scale·direction and is given the value and gradient
        // already known at its start.
        auto found = LineSearch(f_, options_.GradientFunction, result.x, ToVector(scale * direction),
                                {result.value, gradient_}, options_.SoftSearch ? kSoftSearch : kExactSearch);
        previous_ = result.x;
        // found.t refers to the scaled vector, hence the product: scale 2 and t = 0.5 move by one
        // whole direction.
        result.x = Along(previous_, found.t * scale, ToVector(direction));
        result.value = found.tangent.f;
        gradient_ = std::move(found.tangent.gradient);
        return found.t;
    }

    // The first test that holds gives the reason, so the order decides which is reported. If none
    // holds, the reason is left alone.
    void TestForStop(bool isStepNegligible) {
        // A point that has not moved passes every test of convergence, whether or not it is a minimum.
        if (result.x == previous_) {
            result.reason = OptResZeroStep;
        } else if (TestConvergence(previous_, result.x, options_.Tolerance)) {
            result.reason = OptResConverged;
        } else if (result.iterations > options_.MaxIterations) {
            result.reason = OptResMaxIter;
        } else if (IsFlat()) {
            result.reason = OptResSmallGrad;
        } else if (isStepNegligible) {
            result.reason = OptResSmallStep;
        }
    }

    Minimum result;

private:
    // A NaN in the gradient makes the comparison false, so such a point does not count as flat.
    bool IsFlat() const { return MaxNorm(gradient()) <= options_.GradTolerance; }

    // Both are references and must outlive the Descent.
    const ScalarField& f_;
    const MinimiseOptions& options_;
    TVector gradient_;
    TVector previous_;
};

/// Teaches `inverse` that the step `s` changed the gradient by `y`, if that shows a clear upward curvature.
void UpdateInverseHessian(Eigen::Map<Eigen::MatrixXd> inverse, const VectorXd& s, const VectorXd& y,
                          HessianUpdate update) {
    // A positive y·s keeps the estimate positive definite. Written as a negation, the test also
    // turns away NaN, and a zero step, which would divide by zero below.
    const double ys = y.dot(s);
    if (!(ys > kRootEpsilon * y.norm() * s.norm())) return;
    // Worked out before the update, which overwrites the matrix behind `inverse`.
    const VectorXd hy = inverse * y;
    const double yhy = y.dot(hy);
    if (update == HessianUpdate::kDfp) {
        // Either formula makes inverse·y equal s afterwards. In one dimension, with inverse 1, s =
        // 2 and y = 4, both give 0.5.
        inverse += s * s.transpose() / ys - hy * hy.transpose() / yhy;
    } else {
        inverse += (1 + yhy / ys) / ys * s * s.transpose() - (hy * s.transpose() + s * hy.transpose()) / ys;
    }
}

Minimum QuasiNewton(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                    HessianUpdate update, TMatrix& covariance) {
    const IterationLog log(options.Verbose, "BFGS", "Iteration Fun", options.Tolerance);
    covariance = TMatrix(start.size());
    // With the identity, the first direction is plain steepest descent.
    View(covariance).setIdentity();
    Descent descent(f, start, options);
    Minimum& result = descent.result;

    for (double scale = 1; result.IsOpen();) {
        const VectorXd oldX = descent.x();
        const VectorXd oldGradient = descent.gradient();
        log.Write(++result.iterations, {result.value});

        VectorXd direction = -(View(covariance) * oldGradient);
        // Without a direction, a line search has nowhere to go.
        if (direction.norm() == 0) {
            result.reason = OptResZeroStep;
            break;
        }
        // Limits the largest component to 1 and leaves shorter directions alone: (0.5, 4) becomes
        // (0.125, 1), but (0.2, 0.5) stays.
        direction /= std::max(MaxNorm(direction), 1.0);

        const double t = descent.Advance(direction, scale);
        const double stride = t * scale;
        // A search that ends at the step limit doubles the reach of the next one. One that ends
        // short of t = 1 cuts it to a quarter, but not below 1: 8 becomes 2, and 2 becomes 1.
        if (t == kSoftSearch.maxStep) scale *= 2;
        if (t < 1) scale = std::max(scale / 4, 1.0);

        const VectorXd step = descent.x() - oldX;
        UpdateInverseHessian(View(covariance), step, descent.gradient() - oldGradient, update);
        descent.TestForStop(IsNegligible(stride * step.norm(), descent.x().norm()));
    }
    return result;
}

Minimum ConjGrad(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                 Conjugation conjugation) {
    constexpr double kLeastDescentCosine = 0.001;
    const IterationLog log(options.Verbose, "ConjGrad", "Iteration Fun", options.Tolerance);
    Descent descent(f, start, options);
    Minimum& result = descent.result;
    VectorXd direction = VectorXd::Zero(std::ssize(start));

    for (double beta = 0, stride = 1; result.IsOpen();) {
        const double oldNorm = descent.x().norm();
        const double oldLength = direction.norm();
        const VectorXd oldGradient = descent.gradient();

        direction = beta * direction - oldGradient;
        // Falls back to steepest descent where the direction is not clearly downhill. For gradient
        // (1, 0) and direction (−0.0005, 1), the product −0.0005 is above about −0.001, so the
        // direction is dropped.
        if (oldGradient.dot(direction) >= -kLeastDescentCosine * oldGradient.norm() * direction.norm())
            direction = -oldGradient;
        const double length = direction.norm();
        // At first, t = maxStep would move by a length of 1. Later, t = 1 moves 0.9 times as far
        // as the last step did: after a move of 2, it is 1.8.
        const double scale =
            result.iterations == 0 ? 1 / (kSoftSearch.maxStep * length) : stride * 0.9 * oldLength / length;
        // Kept relative to the unscaled direction, so stride·length is the distance moved.
        stride = scale * descent.Advance(direction, scale);

        const VectorXd gradient = descent.gradient();
        // The Fletcher–Reeves ratio, from which Polak–Ribière takes the overlap of the two
        // gradients. From (2, 0) to (1, 1) the first gives 0.5 and the second 0.5 − 0.5 = 0, a
        // fresh start downhill.
        beta = gradient.squaredNorm() / oldGradient.squaredNorm();
        if (conjugation == Conjugation::kPolakRibiere)
            beta -= oldGradient.dot(gradient) / oldGradient.squaredNorm();

        log.Write(++result.iterations, {result.value});
        descent.TestForStop(IsNegligible(stride * length, oldNorm));
    }
    return result;
}

}  // namespace

Minimum MinimizeQuasiNewton(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                            HessianUpdate update, TMatrix& covariance) {
    // `covariance` is captured by reference, so the estimate is written straight into the caller's
    // matrix.
    return RunToLowestPoint(f, options, [&](const ScalarField& watched) {
        return QuasiNewton(watched, start, options, update, covariance);
    });
}

Minimum MinimizeConjGrad(const ScalarField& f, const TVector& start, const MinimiseOptions& options,
                         Conjugation conjugation) {
    return RunToLowestPoint(f, options, [&](const ScalarField& watched) {
        return ConjGrad(watched, start, options, conjugation);
    });
}

}  // namespace korvane
