/*
 * Estimates derivatives from values of f at points shifted along one axis, or along two for mixed
 * second derivatives. NumericGradRichardson combines three central differences per axis, and
 * NumericGradDifference compares one shifted value per axis with a shared centre. NumericJacobian
 * keeps its shifted values and uses them again for the Hessian.
 */
#include "numerics/minimise/derivatives.h"

#include <cmath>
#include <limits>

namespace korvane {
namespace {

double StepAt(double coordinate, double factor) {
    // The added 1 keeps the step from vanishing at 0: coordinate 0 gives factor, coordinate 100
    // gives 101·factor.
    return factor * (std::abs(coordinate) + 1);
}

double CentralDifference(const ScalarField& f, const TVector& x, std::size_t axis, double step) {
    const double below = f(Shifted(x, axis, -step));
    const double above = f(Shifted(x, axis, step));
    return (above - below) / (2 * step);
}

}  // namespace

// About 0.00145 for double.
const double DifferenceStepFactor = 0.25 * std::exp(std::log(std::numeric_limits<double>::epsilon()) / 7);

TVector NumericGradRichardson(const ScalarField& f, const TVector& x) {
    TVector gradient(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double step = StepAt(x[i], DifferenceStepFactor);
        const double fine = CentralDifference(f, x, i, step);
        const double medium = CentralDifference(f, x, i, 2 * step);
        const double coarse = CentralDifference(f, x, i, 4 * step);
        const double change = fine - medium;
        // Equals (64·fine − 20·medium + coarse) / 45, which cancels the errors in step² and step⁴.
        // A step² error of e, 4e and 16e gives 64 − 80 + 16 = 0.
        gradient[i] = fine + 0.4 * change + (change - (medium - coarse)) / 45;
    }
    return gradient;
}

TVector NumericGradDifference(const ScalarField& f, const TVector& x) {
    const double centre = f(x);
    TVector gradient(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double step = StepAt(x[i], kRootEpsilon);
        gradient[i] = (f(Shifted(x, i, step)) - centre) / step;
    }
    return gradient;
}

TVector NumericJacobian(const ScalarField& f, const TVector& x, TMatrix* hessian) {
    const std::size_t n = x.size();
    const double centre = f(x);
    TVector step(n), below(n), above(n), gradient(n);
    for (std::size_t i = 0; i < n; ++i) {
        step[i] = StepAt(x[i], DifferenceStepFactor);
        below[i] = f(Shifted(x, i, -step[i]));
        above[i] = f(Shifted(x, i, step[i]));
        gradient[i] = (above[i] - below[i]) / (2 * step[i]);
    }
    if (!hessian) return gradient;

    // Replaces whatever matrix the caller passed, whatever its size.
    TMatrix& second = *hessian = TMatrix(n);
    for (std::size_t i = 0; i < n; ++i) {
        second(i, i) = (above[i] + below[i] - 2 * centre) / (step[i] * step[i]);
        for (std::size_t j = i + 1; j < n; ++j) {
            const double corner = f(Shifted(Shifted(x, i, step[i]), j, step[j]));
            // One new evaluation per pair, the rest being reused: with n = 3 the whole call takes
            // 1 + 6 + 3 = 10. For f = x·y the numerator is exactly the product of the two steps.
            second(i, j) = second(j, i) = (corner - above[i] - above[j] + centre) / (step[i] * step[j]);
        }
    }
    return gradient;
}

}  // namespace korvane
