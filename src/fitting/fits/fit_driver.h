// What the two fits share: the points that count, and a minimiser run in batches that can be watched.
#pragma once

#include <cmath>

#include "base/memory.h"
#include "fitting/dimension.h"
#include "numerics/minimise/optimization.h"
#include "spectra/spectre.h"

namespace korvane {

/// Whether a point goes into a fit: its monitor is neither 0 nor NaN.
inline bool Counts(const spectrepoint& point) {
    return point.mon != 0 && !std::isnan(point.mon);
}

/// A copy of the points of a curve or image whose monitor is neither 0 nor NaN, in storage order. Both fits
/// start from it, so it is where a fit with nothing to go by is refused. Its arrays have memory of their own,
/// which a fit that gives them up returns to the system at once.
struct MeasuredPoints {
    /// Throws OperationError for 3D, which has no fit, and when no point counts: any parameters would fit.
    MeasuredPoints(const spectre& data, Dimension dimension);

    std::size_t size() const { return value.size(); }
    /// The index of point n in the curve or image.
    std::size_t PlaceOf(std::size_t n) const { return place.empty() ? n : place[n]; }

    MappedArray<double> x;
    MappedArray<double> y;  ///< 0 in a curve
    MappedArray<double> value;
    MappedArray<std::size_t> place;  ///< empty when every point counts, and each is at its own index
};

struct FitSettings {
    TOptMethod method = optDFP;
    double tolerance = 1e-8;
    int iterations = 100;  ///< the budget of the whole fit
    LineSink log;
};

/// Hears of the fit after each run, and every 100 ms or so during one, with the share of the budget that is
/// spent, and returns whether to go on. During a run `reached` is the best point evaluated so far.
using FitObserver = std::function<bool(const Minimum& reached, int position, int maximum)>;

/// Makes ten runs, each of a tenth of the budget (halves round to even) and each from where the last one
/// ended, converged or not; the stop reason is that of the last run. When the observer says stop, even in the
/// middle of a run, the fit ends at once on the best point that it has evaluated, with the reason
/// OptResStopped. Throws OperationError when the objective or a parameter is no longer finite.
Minimum FitInRuns(const ScalarField& objective, const TVector& start, const FitSettings& settings,
                  const FitObserver& goOn);

[[noreturn]] void ThrowNotImplemented();

}  // namespace korvane
