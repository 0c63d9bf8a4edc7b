#include "spectra/reshaping/curves.h"

#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/interpolation.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

double LastX(const spectre& curve) {
    return curve(curve.nx() - 1).x;
}

double StepOf(const spectre& curve) {
    RequirePoints(curve);
    const double step = (LastX(curve) - curve(0).x) / (curve.nx() - 1);
    if (!std::isnormal(step)) throw OperationError(Concat('"', curve.name, "\" has no step along x"));
    return step;
}

template <typename ValueAt>
spectre CurveOnAxis(const UniformAxis& x, const ValueAt& valueAt) {
    return ImageOnAxes(x, {.first = 0, .step = 0, .size = 1}, [&](int i, int) { return valueAt(x[i]); });
}

/// `k` is the first point beyond `low`.
double BinContent(const spectre& curve, double step, int k, double low, double high) {
    double sum = (curve(k).x - low) * curve(k).value / step;
    for (; k + 1 < curve.nx() && curve(k).x + step < high; ++k)
        sum += 0.5 * curve(k).value + 0.5 * curve(k + 1).value;
    return sum + (high - curve(k).x) * curve(k).value / step;
}

}  // namespace

spectre OnRange(const spectre& curve, double first, double last) {
    const double step = StepOf(curve);
    spectre moved = CurveOnAxis(UniformAxis::Spanning(first, step, last), [&](double x) {
        const double position = (x - curve(0).x) / step;
        const bool covered = position >= -kGridTolerance && position <= curve.nx() - 1 + kGridTolerance;
        return covered ? curve(TruncateToInt(position + kGridTolerance)).value : 0;
    });
    moved.typX = curve.typX;
    moved.typY = "raw";
    return moved;
}

spectre ExtractedRange(const spectre& curve, double bound1, double bound2) {
    RequirePoints(curve);
    const ValueRange range = RangeOnGrid(bound1, bound2, curve(0).x, LastX(curve), curve.nx());
    std::vector<int> inside;
    for (int i = 0; i < curve.nx(); ++i) {
        if (range.min <= curve(i).x && curve(i).x <= range.max) inside.push_back(i);
    }
    if (inside.empty()) {
        throw OperationError(Concat("No point of \"", curve.name, "\" lies between x = ", bound1, " and ",
                                    bound2, ": it runs from ", curve(0).x, " to ", LastX(curve)));
    }
    spectre piece = CurveOf(
        static_cast<int>(inside.size()), [&](int i) { return curve(inside[i]).x; },
        [&](int i) { return curve(inside[i]).value; });
    piece.typX = curve.typX;
    return piece;
}

spectre Rebinned(const spectre& curve, double step) {
    const double sourceStep = StepOf(curve);
    if (sourceStep < 0)
        throw OperationError(Concat('"', curve.name, "\" cannot be rebinned: its x decreases"));
    // As many bins as the last point needs to fall in one. A point on the edge of two belongs to the lower.
    const double lastBin = std::ceil((LastX(curve) - curve(0).x) / step - 0.5 - kGridTolerance);
    const UniformAxis centres{curve(0).x, step, PointCount(lastBin + 1)};
    // The last bin may reach past the curve, whose last point stands for half a step beyond it. The bin holds
    // what the curve covers, and no value made up further out.
    const double end = LastX(curve) + sourceStep / 2;
    spectre bins = CurveOnAxis(centres, [](double) { return 0; });
    int k = 0;
    for (spectrepoint& bin : bins.data()) {
        const double low = bin.x - step / 2;
        while (k + 1 < curve.nx() && curve(k).x <= low) ++k;
        bin.value = BinContent(curve, sourceStep, k, low, MinOf(bin.x + step / 2, end));
    }
    bins.typX = curve.typX;
    bins.typY = "raw";
    return bins;
}

spectre ResampledCurve(const spectre& curve, double step) {
    RequirePoints(curve);
    return CurveOnAxis(UniformAxis::Spanning(curve(0).x, step, LastX(curve)), Interpolator1D(curve));
}

spectre Spliced(const spectre& low, const spectre& high, double splice) {
    int lowCount = 0;
    while (lowCount < WidthOf(low) && low(lowCount).x <= splice) ++lowCount;
    int highStart = 1;
    while (highStart < WidthOf(high) && high(highStart).x <= splice) ++highStart;
    const int highCount = std::max(WidthOf(high) - 1 - highStart, 0);

    const auto source = [&](int i) { return i < lowCount ? low(i) : high(highStart + i - lowCount); };
    return CurveOf(
        lowCount + highCount, [&](int i) { return source(i).x; }, [&](int i) { return source(i).value; });
}

spectre KratkyPlot(const spectre& curve) {
    return CurveOf(
        WidthOf(curve), [&](int i) { return curve(i).x; },
        [&](int i) { return curve(i).x * curve(i).x * curve(i).value; });
}

}  // namespace korvane
