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

/// Asked at each evaluation of the objective: whether the observer is due to hear of the fit.
using FitPulse = std::function<bool()>;

/// Due every 100 ms: often enough for a window to answer, seldom enough to cost nothing.
FitPulse EveryTenthOfASecond();

struct FitSettings {
    TOptMethod method = optDFP;
    double tolerance = 1e-8;
    int iterations = 100;  ///< the budget of the whole fit
    LineSink log;
    FitPulse pulse = EveryTenthOfASecond();  ///< when the observer hears of the fit during a run
};

/// Hears of the fit after each run, and at each pulse during one, with the share of the budget that is
/// spent, and returns whether to go on. `reached` is the lowest point evaluated so far, so that it never
/// rises.
using FitObserver = std::function<bool(const Minimum& reached, int position, int maximum)>;

/// Makes ten runs, each of a tenth of the budget (halves round to even) and each from where the last one
/// ended, converged or not. Each run ends on the lowest point it evaluated, so the fit does too, and only the
/// last is judged by the end test, whose stop reason is the fit's: the others are over only because their
/// share is spent, or are followed by one that says whether they were right. When the observer says stop,
/// even in the middle of a run, the fit ends at once on the lowest point that it has evaluated, with the
/// reason OptResStopped. `unused` marks the parameters that the objective does not read. Throws
/// OperationError when the objective or a parameter is no longer finite.
Minimum FitInRuns(const ScalarField& objective, const TVector& start, const FitSettings& settings,
                  const FitObserver& goOn, const std::vector<bool>& unused = {});

[[noreturn]] void ThrowNotImplemented();

/// For data with no point whose monitor counts, which neither a fit nor a plot can use.
[[noreturn]] void ThrowNothingToFit();

}  // namespace korvane
