#include "fitting/fits/fit_driver.h"

#include <cmath>

#include "base/error.h"

namespace korvane {

MeasuredPoints::MeasuredPoints(const spectre& data, Dimension dimension) {
    if (dimension == Dimension::k3D) ThrowNotImplemented();
    if (data.empty()) return;
    const bool isImage = dimension == Dimension::k2D;
    const int ny = isImage ? data.ny() : 1;
    for (int i = 0; i < data.nx(); ++i) {
        for (int j = 0; j < ny; ++j) {
            const spectrepoint& point = data(i, j);
            if (point.mon == 0 || std::isnan(point.mon)) continue;
            x.push_back(point.x);
            y.push_back(isImage ? point.y : 0);
            value.push_back(point.value);
            place.push_back(static_cast<std::size_t>(i) * ny + j);
        }
    }
}

Minimum FitInRuns(const ScalarField& objective, const TVector& start, const FitSettings& settings, int runs,
                  int iterationsPerRun, const FitObserver& goOn) {
    TOptimization Optimizer;
    Optimizer.SetObjective(
        [&](const TVector& values, const TVector& /*constants*/) { return objective(values); });
    Optimizer.SetVariableParameters(start);
    Optimizer.SetOptimizationMethod(settings.method);
    Optimizer.SetTolerance(settings.tolerance);
    Optimizer.SetMaxIterations(iterationsPerRun);
    Optimizer.SetVerbose(settings.log);

    Minimum reached{.x = start};
    for (std::int64_t run = 1; run <= runs; ++run) {
        Optimizer.Recalculate();
        reached = {Optimizer.VariableParameters(), Optimizer.FinalValue(), Optimizer.StopReason(),
                   reached.iterations + Optimizer.IterationsDone()};
        if (!reached.IsFinite()) {
            throw OperationError(
                "The fit has failed: the difference or a parameter is not a finite number. "
                "Check the data and the start values.");
        }
        const auto position = static_cast<int>(settings.iterations * run / runs);
        if (goOn && !goOn(reached, position, settings.iterations)) break;
    }
    return reached;
}

void ThrowNotImplemented() {
    throw OperationError("Not implemented yet");
}

}  // namespace korvane
