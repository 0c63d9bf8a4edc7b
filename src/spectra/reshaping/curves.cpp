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

}  // namespace

spectre OnRange(const spectre& curve, double first, double last) {
    const double step = StepOf(curve);
    // The indices, on the curve's grid continued both ways, of the points between the bounds.
    const double from = (first - curve(0).x) / step;
    const double to = (last - curve(0).x) / step;
    if (std::isnan(from) || std::isnan(to))
        throw OperationError(Concat("Cannot move \"", curve.name, "\" onto x = ", first, " to ", last));
    const double lowest = std::ceil(MinOf(from, to) - kGridTolerance);
    const int count = PointCount(std::floor(MaxOf(from, to) + kGridTolerance) - lowest + 1);
    const auto index = [&](int i) { return TruncateToInt(lowest + i); };
    const auto onCurve = [&](int i) { return curve.Contains(index(i)); };
    // A range that holds none of the curve's own points would give nothing but 0.
    if (MaxOf(lowest, 0) > MinOf(lowest + count - 1, curve.nx() - 1))
        ThrowNoPointBetween(curve, 'x', first, last, curve(0).x, LastX(curve));
    spectre moved = CurveOf(
        count, [&](int i) { return onCurve(i) ? curve(index(i)).x : curve(0).x + (lowest + i) * step; },
        [&](int i) { return onCurve(i) ? curve(index(i)).value : 0; });
    moved.typX = curve.typX;
    moved.typY = "raw";
    return moved;
}

spectre ExtractedRange(const spectre& curve, double bound1, double bound2) {
    const ValueRange range = RangeWithPoints(curve, 'x', Axis::X(curve), bound1, bound2);
    std::vector<int> inside;
    for (int i = 0; i < curve.nx(); ++i) {
        if (range.min <= curve(i).x && curve(i).x <= range.max) inside.push_back(i);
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
    // A falling step would put every bin's upper edge below its lower one, and so hold nothing.
    if (!(step > 0))
        throw OperationError(
            Concat("A step of ", step, " cannot rebin \"", curve.name, "\": it must be above 0"));
    // Each point stands for its cell of one step, which the bins share in proportion to their overlap with
    // it. The bins lie on the centres x0 + i·step, for as many i either way as the cells need.
    const double half = sourceStep / 2;
    const double before = MaxOf(std::ceil((sourceStep - step) / (2 * step) - kGridTolerance), 0);
    const double after = std::ceil((LastX(curve) + half - curve(0).x - step / 2) / step - kGridTolerance);
    const UniformAxis centres{curve(0).x - before * step, step, PointCount(before + after + 1)};
    spectre bins = CurveOnAxis(centres, [](double) { return 0; });
    int k = 0;
    for (spectrepoint& bin : bins.data()) {
        const double low = bin.x - step / 2;
        const double high = bin.x + step / 2;
        while (k < curve.nx() && curve(k).x + half <= low) ++k;
        double sum = 0;
        for (int c = k; c < curve.nx() && curve(c).x - half < high; ++c)
            sum += curve(c).value * (MinOf(curve(c).x + half, high) - MaxOf(curve(c).x - half, low));
        bin.value = sum / sourceStep;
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
    if (lowCount + highCount == 0) {
        throw OperationError(
            Concat("Spliced at x = ", splice, ", \"", low.name, "\" and \"", high.name, "\" leave no point"));
    }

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
