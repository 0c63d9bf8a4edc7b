#include "fitting/fits/fit_driver.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/rounding.h"

namespace korvane {

MeasuredPoints::MeasuredPoints(const spectre& data, Dimension dimension) {
    if (dimension == Dimension::k3D) ThrowNotImplemented();
    const bool isImage = dimension == Dimension::k2D;
    const int ny = isImage ? data.ny() : 1;
    std::size_t count = 0;
    for (int i = 0; i < data.nx(); ++i) {
        for (int j = 0; j < ny; ++j) count += Counts(data(i, j));
    }
    for (auto* copy : {&x, &y, &value}) copy->reserve(count);
    const bool everyPointCounts = count == static_cast<std::size_t>(data.nx()) * ny;
    if (!everyPointCounts) place.reserve(count);

    for (int i = 0; i < data.nx(); ++i) {
        for (int j = 0; j < ny; ++j) {
            const spectrepoint& point = data(i, j);
            if (!Counts(point)) continue;
            x.push_back(point.x);
            y.push_back(isImage ? point.y : 0);
            value.push_back(point.value);
            if (!everyPointCounts) place.push_back(static_cast<std::size_t>(i) * ny + j);
        }
    }
    if (value.empty()) ThrowNothingToFit();
}

namespace {

/// Thrown through the minimiser, which has no way to be stopped, when the observer says stop.
struct StopRequested {};

/// The objective as the fit sees it: it remembers the lowest point, and at each pulse lets the observer act.
class WatchedObjective {
public:
    WatchedObjective(const ScalarField& objective, const TVector& start, const FitObserver& observer,
                     const FitPulse& pulse)
        : objective_(objective), observer_(observer), pulse_(pulse), best_{.x = start, .value = kInfinity} {}

    double operator()(const TVector& x) {
        const double value = objective_(x);
        if (value < best_.value && IsFinitePoint(x, value)) {
            best_.x = x;
            best_.value = value;
        }
        if (observer_ && pulse_ && pulse_() && !Ask(best_)) throw StopRequested();
        return value;
    }

    /// Tells the observer how far the fit has come, and returns whether to go on.
    bool Ask(const Minimum& reached) const { return observer_(reached, position, maximum); }

    /// The fit as it ends on a stop, without waiting for the run.
    Minimum Stopped(int iterations) const {
        Minimum stopped = best_;
        stopped.reason = OptResStopped;
        stopped.iterations = iterations;
        return stopped;
    }

    int position = 0;
    int maximum = 0;

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    const ScalarField& objective_;
    const FitObserver& observer_;
    const FitPulse& pulse_;
    Minimum best_;
};

Minimum RequireFinite(Minimum reached) {
    if (!reached.IsFinite()) {
        throw OperationError(
            "The fit has failed: the difference or a parameter is not a finite number. "
            "Check the data and the start values.");
    }
    return reached;
}

}  // namespace

FitPulse EveryTenthOfASecond() {
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPeriod = std::chrono::milliseconds(100);
    // One clock read per evaluation: an event loop at each would cost more than many objectives.
    return [next = Clock::now() + kPeriod]() mutable {
        const auto now = Clock::now();
        if (now < next) return false;
        next = now + kPeriod;
        return true;
    };
}

Minimum FitInRuns(const ScalarField& objective, const TVector& start, const FitSettings& settings,
                  const FitObserver& goOn, const std::vector<bool>& unused) {
    constexpr int kRuns = 10;
    const int iterationsPerRun = RoundToInt(1.0 * settings.iterations / kRuns);
    // The pulse keeps time of its own, which the settings may not.
    const FitPulse pulse = settings.pulse;
    WatchedObjective watched(objective, start, goOn, pulse);
    watched.maximum = settings.iterations;
    TOptimization Optimizer;
    Optimizer.SetObjective(
        [&](const TVector& values, const TVector& /*constants*/) { return watched(values); });
    Optimizer.SetVariableParameters(start);
    Optimizer.SetOptimizationMethod(settings.method);
    Optimizer.SetTolerance(settings.tolerance);
    Optimizer.SetMaxIterations(iterationsPerRun);
    Optimizer.SetVerbose(settings.log);
    Optimizer.SetUnusedParameters(unused);

    Minimum reached{.x = start};
    for (std::int64_t run = 1; run <= kRuns; ++run) {
        Optimizer.SetJudgeTheEnd(run == kRuns);
        try {
            Optimizer.Recalculate();
        } catch (const StopRequested&) {
            return RequireFinite(watched.Stopped(reached.iterations));
        }
        reached = RequireFinite({Optimizer.VariableParameters(), Optimizer.FinalValue(),
                                 Optimizer.StopReason(), reached.iterations + Optimizer.IterationsDone()});
        watched.position = static_cast<int>(settings.iterations * run / kRuns);
        if (goOn && !watched.Ask(reached)) return watched.Stopped(reached.iterations);
    }
    return reached;
}

void ThrowNotImplemented() {
    throw OperationError("Not implemented yet");
}

void ThrowNothingToFit() {
    throw OperationError("There is nothing to fit: the spectrum has no point whose monitor is other than 0");
}

}  // namespace korvane
