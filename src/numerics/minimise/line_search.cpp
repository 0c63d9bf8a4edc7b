/*
 * Finds how far to go along a descent direction, from values and slopes at trial steps. Search
 * first lengthens the step while the soft or the exact rule allows it, then narrows the bracket
 * between the accepted step `lo_` and a rejected one, with ParabolicStep choosing the next trial.
 * Evaluate changes the trial alone; a step reaches the result through Accept, so a rejected last
 * trial is never returned.
 */
#include "numerics/minimise/line_search.h"

#include <limits>
#include <numeric>

#include "base/rounding.h"

namespace korvane {
namespace {

double Dot(const TVector& a, const TVector& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// One search. `lo_` is the best step accepted so far, and `trial_` the last one evaluated.
class Search {
public:
    Search(const std::function<Tangent(double)>& tangentAt, const TVector& direction, const Tangent& start,
           const LineSearchOptions& options)
        : tangentAt_(tangentAt),
          direction_(direction),
          options_(options),
          start_{0, start.f, Dot(start.gradient, direction)},
          result_{.tangent = start} {}

    LineSearchResult Run() {
        if (start_.slope >= 0) return result_;
        Evaluate(MinOf(options_.maxStep, 1));
        options_.soft ? SearchSoftly() : SearchExactly();
        return result_;
    }

private:
    void SearchSoftly() {
        // The bound falls as the step grows: from a value of 10 with slope -4 and c1 = 0.01, a
        // step of 1 must reach 9.96. A NaN fails the comparison and so becomes the upper end of
        // the bracket.
        while (trial_.f <= RequiredValue()) {
            Accept();
            // Goes further only while the slope is still steeper than c2 allows: with -4 at the
            // start and c2 = 0.99, below -3.96.
            if (!(CanExtend() && trial_.slope < options_.c2 * start_.slope)) return;
            Extend();
        }
        for (LinePoint hi = trial_; HasEvaluationsLeft() && hi.t - lo_.t > 0;) {
            if (trial_.slope >= options_.c2 * start_.slope && trial_.f <= RequiredValue()) return;
            Narrow(hi, [this] { return RequiredValue() > trial_.f; });
        }
    }

    void SearchExactly() {
        while (trial_.f < start_.f) {
            Accept();
            if (!CanExtend()) break;
            Extend();
            if (trial_.slope >= 0) break;
        }
        // A trial at maxStep that does not climb gives no bracket to narrow, so the last accepted
        // step stands.
        if (!(trial_.t < options_.maxStep || trial_.slope > 0)) return;
        for (LinePoint hi = trial_; HasEvaluationsLeft() && hi.t - lo_.t > options_.c1;)
            Narrow(hi, [this] { return trial_.slope < 0 || trial_.f < lo_.f; });
    }

    /// The highest value at the trial step that counts as a decrease.
    double RequiredValue() const { return start_.f + options_.c1 * trial_.t * start_.slope; }
    bool HasEvaluationsLeft() const { return result_.evaluations < options_.maxEvaluations; }
    bool CanExtend() const { return HasEvaluationsLeft() && trial_.t < options_.maxStep; }

    void Extend() {
        // The factor 2.5 avoids a tiny last extension: with maxStep 18, a step of 8 goes straight
        // to 18 and not by way of 16.
        Evaluate(2.5 * trial_.t > options_.maxStep ? options_.maxStep : 2 * trial_.t);
        ++result_.evaluations;
    }

    /// Tries a step inside the bracket, which then replaces one of its ends.
    void Narrow(LinePoint& hi, const std::function<bool()>& isAcceptable) {
        Evaluate(ParabolicStep(lo_, hi, direction_.size()));
        ++result_.evaluations;
        // The test has to come after Evaluate, because the callers' lambdas read the new trial.
        if (isAcceptable()) return Accept();
        hi = trial_;
    }

    void Evaluate(double t) {
        trialTangent_ = tangentAt_(t);
        trial_ = {t, trialTangent_.f, Dot(trialTangent_.gradient, direction_)};
    }

    void Accept() {
        lo_ = trial_;
        result_.t = trial_.t;
        result_.tangent = trialTangent_;
    }

    // A copy, since the constructor's argument is a temporary made from the caller's lambda; a
    // reference would dangle by the time Run is called.
    std::function<Tangent(double)> tangentAt_;
    const TVector& direction_;
    const LineSearchOptions& options_;
    // Declared before `lo_` and `trial_`, which are initialised from it.
    const LinePoint start_;
    LinePoint lo_ = start_;
    LinePoint trial_ = start_;
    Tangent trialTangent_{};
    LineSearchResult result_;
};

}  // namespace

LineSearchResult LineSearch(const ScalarField& f, const GradientRoutine& gradient, const TVector& x,
                            const TVector& direction, const Tangent& start,
                            const LineSearchOptions& options) {
    const auto tangentAt = [&](double t) {
        const TVector point = Along(x, t, direction);
        return Tangent{f(point), gradient(f, point)};
    };
    return Search(tangentAt, direction, start, options).Run();
}

double ParabolicStep(const LinePoint& lo, const LinePoint& hi, std::size_t n) {
    const double width = hi.t - lo.t;
    // How far the value at `hi` lies above the tangent at `lo`. With a width of 1, slope -4 and
    // values 10 and 14 this is 8, and the parabola is lowest at 4 / 16 = 0.25 of the way.
    const double curvature = hi.f - lo.f - lo.slope * width;
    // A negative curvature also ends here, as its parabola has no lowest point.
    if (5 * n * std::numeric_limits<double>::epsilon() * hi.t > curvature) return (lo.t + hi.t) / 2;
    const double lowest = lo.t - lo.slope * width * width / (2 * curvature);
    // Where the objective is NaN at `hi`, this retreats to the lower bound.
    return MinOf(MaxOf(lowest, lo.t + 0.1 * width), hi.t - 0.1 * width);
}

}  // namespace korvane
