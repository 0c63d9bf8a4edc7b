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
    // The grid continued both ways is the one from the first x to the last: a curve that turns back has none.
    InOrder(curve, Axis::X(curve), 'x');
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
        ThrowNoPointBetween(curve, 'x', first, last, Axis::X(curve));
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
    if (!Axis::X(curve).monotonic() || sourceStep < 0) {
        throw OperationError(
            Concat('"', curve.name, "\" cannot be rebinned: its x must rise from each point to the next"));
    }
    // A falling step would put every bin's upper edge below its lower one, and so hold nothing.
    if (!(step > 0))
        throw OperationError(
            Concat("A step of ", step, " cannot rebin \"", curve.name, "\": it must be above 0"));
    // Each point stands for its cell of one step, which the bins share in proportion to their overlap with
    // it. The bins lie on the centres x0 + i·step, for as many i either way as the cells need. Positions are
    // taken from x0, so that a curve far from 0 loses no more to rounding than one that starts there.
    const double x0 = curve(0).x;
    const auto offset = [&](int c) { return curve(c).x - x0; };
    const double half = sourceStep / 2;
    const double before = MaxOf(std::ceil((sourceStep - step) / (2 * step) - kGridTolerance), 0);
    const double after = std::ceil((offset(curve.nx() - 1) + half - step / 2) / step - kGridTolerance);
    const UniformAxis centres{x0 - before * step, step, PointCount(before + after + 1)};
    spectre bins = CurveOnAxis(centres, [](double) { return 0; });
    int k = 0;
    for (int b = 0; b < bins.nx(); ++b) {
        const double centre = (b - before) * step;
        const double low = centre - step / 2;
        const double high = centre + step / 2;
        while (k < curve.nx() && offset(k) + half <= low) ++k;
        double sum = 0;
        for (int c = k; c < curve.nx() && offset(c) - half < high; ++c)
            sum += curve(c).value * (MinOf(offset(c) + half, high) - MaxOf(offset(c) - half, low));
        bins(b).value = sum / sourceStep;
        bins(b).x = x0 + centre;
    }
    bins.typX = curve.typX;
    bins.typY = "raw";
    return bins;
}

spectre ResampledCurve(const spectre& curve, double step) {
    RequirePoints(curve);
    // Listed out of order, the first and last x need not be the ends, and a crossing need not be a point's
    // neighbours.
    InOrder(curve, Axis::X(curve), 'x');
    return CurveOnAxis(UniformAxis::Toward(curve(0).x, step, LastX(curve)), Interpolator1D(curve));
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
