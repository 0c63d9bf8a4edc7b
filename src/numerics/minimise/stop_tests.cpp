#include "numerics/minimise/stop_tests.h"

#include <Eigen/Cholesky>

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/minimise/eigen_views.h"

namespace korvane {
namespace {

using Eigen::VectorXd;

/// About ε^(1/3), relative to the parameter: small enough that the differences see the shape of f at the
/// point itself, large enough that the rounding of f does not swamp the curvature.
constexpr double kProbeStep = 0x1p-17;
/// The shortest share of the Newton step that is tried, in quarters from the whole step.
constexpr double kShortestFraction = 0x1p-10;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
/// How many units of its last place the rounding of a value of f may reach, where a formula of many terms
/// computes it.
constexpr double kRoundingUlps = 16;

/// The quadratic model of f about x, from central differences along the parameters that f reads. The mixed
/// terms are central too: one-sided ones err by about the probe step times the third derivative, which in a
/// narrow valley outweighs the curvature across it. For the same reason the gradient is extrapolated from
/// differences over one and two steps, which leaves an error of the fourth power of the step: in such a
/// valley the plain central difference errs by more than the gradient itself. The probes one step along each
/// parameter come first, and one of them often shows that x is no minimum; the rest wait for Complete.
class LocalModel {
public:
    /// Probes f one step to either side of x along each parameter that it reads, 2n evaluations, until a
    /// probe shows that x is no minimum: f falls there by more than `allowed`, or does not curve upwards
    /// along that parameter, so that the whole model cannot either.
    LocalModel(const ScalarField& f, const TVector& x, double value, const std::vector<bool>& unused,
               double allowed)
        : f_(f), x_(x), value_(value) {
        const auto isLow = [&](double probe) { return !(probe >= value - allowed); };
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (i < unused.size() && unused[i]) continue;
            // A step that is exact in binary, so that the differences divide by the step that was taken.
            const double wanted = kProbeStep * (x[i] == 0 ? 1 : std::abs(x[i]));
            const double step = (x[i] + wanted) - x[i];
            axes_.push_back(i);
            steps_.push_back(step);
            const double above = above_.emplace_back(f(Shifted(x, i, step)));
            showsNoMinimum = isLow(above);
            if (showsNoMinimum) return;
            const double below = below_.emplace_back(f(Shifted(x, i, -step)));
            showsNoMinimum = isLow(below) || !(above + below - 2 * value > 0);
            if (showsNoMinimum) return;
        }
    }

    /// The gradient and the Hessian, once the probes along the parameters are all made: n(n + 1) evaluations
    /// more.
    void Complete() {
        const auto n = std::ssize(axes_);
        gradient = VectorXd(n);
        hessian = Eigen::MatrixXd(n, n);
        for (Eigen::Index i = 0; i < n; ++i) {
            const double h = steps_[i];
            const double overOne = (above_[i] - below_[i]) / (2 * h);
            const double overTwo =
                (f_(Shifted(x_, axes_[i], 2 * h)) - f_(Shifted(x_, axes_[i], -2 * h))) / (4 * h);
            gradient(i) = (4 * overOne - overTwo) / 3;
            hessian(i, i) = (above_[i] + below_[i] - 2 * value_) / (h * h);
            for (Eigen::Index j = 0; j < i; ++j) {
                const double k = steps_[j];
                const double up = f_(Shifted(Shifted(x_, axes_[i], h), axes_[j], k));
                const double down = f_(Shifted(Shifted(x_, axes_[i], -h), axes_[j], -k));
                hessian(i, j) = hessian(j, i) =
                    (up + down - above_[i] - below_[i] - above_[j] - below_[j] + 2 * value_) / (2 * h * k);
            }
        }
    }

    /// x moved by `step` along the parameters of the model.
    TVector Moved(const VectorXd& step) const {
        TVector moved = x_;
        for (std::size_t i = 0; i < axes_.size(); ++i) moved[axes_[i]] += step(static_cast<Eigen::Index>(i));
        return moved;
    }

    bool IsWithinTolerance(const VectorXd& step, double tolerance) const {
        return TestConvergence(x_, Moved(step), tolerance);
    }

    /// The largest value of f at the probes one step along each parameter.
    double LargestProbe() const {
        double largest = 0;
        for (const auto* probes : {&above_, &below_}) {
            for (const double probe : *probes) largest = std::max(largest, std::abs(probe));
        }
        return largest;
    }

    /// Whether f at x + step is below its value at x by more than `allowed`.
    bool FallsBy(const VectorXd& step, double allowed) const { return f_(Moved(step)) < value_ - allowed; }

    bool showsNoMinimum = false;
    VectorXd gradient;
    Eigen::MatrixXd hessian;

private:
    const ScalarField& f_;
    const TVector& x_;
    double value_;
    std::vector<std::size_t> axes_;
    std::vector<double> steps_;
    std::vector<double> above_;
    std::vector<double> below_;
};

}  // namespace

bool IsFinitePoint(const TVector& x, double value) {
    return std::isfinite(value) && std::ranges::all_of(x, [](double each) { return std::isfinite(each); });
}

bool TestConvergence(const TVector& before, const TVector& after, double tolerance) {
    return std::ranges::equal(before, after, [tolerance](double old, double now) {
        return std::abs(now - old) < tolerance * (old == 0 ? 1 : std::abs(old));
    });
}

bool IsNegligible(double step, double norm) {
    return (norm + kEpsilon) * kEpsilon >= step;
}

bool IsAtMinimum(const ScalarField& f, const TVector& x, double value, double tolerance,
                 const std::vector<bool>& unused) {
    const double allowed = tolerance * std::abs(value);
    // A point that f falls below by more than the tolerance is no minimum to within it, however short the
    // steps of the model; most ends that are no minimum are settled at the first probes.
    LocalModel model(f, x, value, unused, allowed);
    if (model.showsNoMinimum) return false;
    model.Complete();
    const VectorXd& gradient = model.gradient;
    const Eigen::MatrixXd& hessian = model.hessian;
    if (!gradient.allFinite() || !hessian.allFinite()) return false;
    // Where the model bends down in some direction, the point is a saddle of it, however little the straight
    // steps promise: a valley that bends away from them still goes down. Where it does not bend at all, as
    // on a plateau that a parameter no longer moves, nothing shows a minimum either.
    const Eigen::LLT<Eigen::MatrixXd> curvature(hessian);
    if (curvature.info() != Eigen::Success) return false;

    // Newton's steps along each parameter on its own, and the Newton step of the whole model.
    const VectorXd alongEach = -gradient.cwiseQuotient(hessian.diagonal());
    const VectorXd newton = -curvature.solve(gradient);

    // The gradient counts against the curvature of the whole model, whose fall to its lowest point bounds
    // what any step promises: in a narrow valley that curves, the straight steps soon climb its walls and
    // fall by little, while the slope along its floor promises more. The promises of the steps along each
    // parameter, added up, may exceed it, but cannot all be kept at once.
    const double promised = -0.5 * gradient.dot(newton);
    // Near a minimum of 0, a fall of Tolerance·f is lost in the rounding of f, and the steps tell instead.
    // That is so where the model's own least value, or the fall to it, is lost in the rounding of the values
    // that f takes at the probes. Elsewhere the fall can be seen, and one of more than Tolerance·f shows no
    // minimum, however short the steps: in a narrow valley they are short at any height.
    const double rounding = kRoundingUlps * kEpsilon * model.LargestProbe();
    if (std::min(promised, value - promised) <= rounding && model.IsWithinTolerance(alongEach, tolerance) &&
        model.IsWithinTolerance(newton, tolerance))
        return true;
    if (!(promised <= allowed)) return false;
    // A promise of the model is not enough: f itself must not fall.
    if (model.FallsBy(alongEach, allowed)) return false;
    for (double fraction = 1; fraction >= kShortestFraction; fraction /= 4) {
        if (model.FallsBy(fraction * newton, allowed)) return false;
    }
    return true;
}

namespace {

/// The lowest finite point at which a run evaluated its objective.
struct LowestPoint {
    void See(const TVector& x, double value) {
        if (value < this->value && IsFinitePoint(x, value)) {
            this->x = x;
            this->value = value;
        }
    }

    /// `result` moved here, if this is lower.
    void MoveThere(Minimum& result) const {
        if (value < result.value) {
            result.x = x;
            result.value = value;
        }
    }

    TVector x;
    double value = std::numeric_limits<double>::infinity();
};

}  // namespace

Minimum RunToLowestPoint(const ScalarField& f, const MinimiseOptions& options,
                         const std::function<Minimum(const ScalarField& watched)>& method) {
    LowestPoint lowest;
    const ScalarField watched = [&](const TVector& x) {
        const double value = f(x);
        lowest.See(x, value);
        return value;
    };
    Minimum result = method(watched);
    // A run that ran into values that are not finite has failed, whatever it passed on the way.
    if (!result.IsFinite()) {
        result.reason = OptResNotFound;
        return result;
    }
    lowest.MoveThere(result);
    if (!options.JudgeTheEnd) return result;
    if (IsAtMinimum(watched, result.x, result.value, options.Tolerance, options.Unused)) {
        result.reason = OptResConverged;
    } else if (result.reason == OptResConverged) {
        result.reason = OptResSmallStep;
    }
    // The end test's probes may have found a lower point still: by less than the tolerance, if it agreed.
    lowest.MoveThere(result);
    return result;
}

}  // namespace korvane
