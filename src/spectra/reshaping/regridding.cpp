#include "spectra/reshaping/regridding.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/interpolation.h"
#include "spectra/maps/box.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

/// Rounding may put the last point of a new grid up to half a step past the source's end, where the
/// interpolation would read 0: there the end's value holds, as it does for a curve.
double WithinEnds(double coordinate, double first, double last) {
    return std::clamp(coordinate, MinOf(first, last), MaxOf(first, last));
}

double PlaneMonitor(const spectre& volume, int k, MonitorShare share) {
    if (share == MonitorShare::kWhole) return volume.monitor;
    if (share == MonitorShare::kEqual) return volume.monitor / volume.nz();
    // Each plane takes its share of z from the plane below it, or from 0 for the lowest, whichever way the
    // planes are listed.
    const Axis z = Axis::Z(volume);
    // Shares of z counted from 0 add up to the whole monitor only where no plane lies below 0 and the highest
    // lies above it; elsewhere they would be negative, infinite or NaN.
    if (!(z.span().min >= 0 && z.span().max > 0)) {
        throw OperationError(Concat('"', volume.name,
                                    "\" cannot share its monitor by the intervals of z from 0: its z ",
                                    RunOf(z), ", and must lie at or above 0 with the highest above it"));
    }
    const int rank = z.RankOf(k);
    const double below = rank > 0 ? z[z.IndexOfRank(rank - 1)] : 0;
    return volume.monitor * (z[k] - below) / z.span().max;
}

/// Whether the segment from a to b has a point in the box: the part of the segment left after clipping it
/// to each pair of sides in turn is not empty.
bool SegmentMeets(MapPosition a, MapPosition b, const Box& box) {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double from, double change, double low, double high) {
        if (change == 0) return low <= from && from <= high;
        const double first = (low - from) / change;
        const double second = (high - from) / change;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        return enter <= leave;
    };
    return clip(a.x, b.x - a.x, box.xmin, box.xmax) && clip(a.y, b.y - a.y, box.ymin, box.ymax);
}

}  // namespace

void SetXAxis(spectre& spectrum, double start, double step, const std::string& type) {
    const auto xAt = [=](int i) { return i * step + start; };
    RequireFiniteAxis('x', WidthOf(spectrum), xAt);
    ForEachPoint(spectrum, [=](spectrepoint& point, int i, int, int) { point.x = xAt(i); });
    spectrum.typX = type;
}

void SetYAxis(spectre& spectrum, double start, double step, const std::string& type) {
    const auto yAt = [=](int j) { return j * step + start; };
    RequireFiniteAxis('y', spectrum.empty() ? 0 : spectrum.ny(), yAt);
    ForEachPoint(spectrum, [=](spectrepoint& point, int, int j, int) { point.y = yAt(j); });
    spectrum.typY = type;
}

spectre ResampledImage(const spectre& image, double xStep, double yStep) {
    RequireExtentInXAndY(image);
    const Interpolator2D valueAt(image);
    const double firstX = image(0, 0).x;
    const double firstY = image(0, 0).y;
    const double lastX = image(image.nx() - 1, 0).x;
    const double lastY = image(0, image.ny() - 1).y;
    const auto x = UniformAxis::Toward(firstX, xStep, lastX);
    const auto y = UniformAxis::Toward(firstY, yStep, lastY);
    return ImageOnAxes(x, y, [&](int i, int j) {
        return valueAt(WithinEnds(x[i], firstX, lastX), WithinEnds(y[j], firstY, lastY));
    });
}

spectre SegmentProfile(const spectre& image, MapPosition start, MapPosition end, double step) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const std::string cut =
        Concat("The cut from (", start.x, ", ", start.y, ") to (", end.x, ", ", end.y, ')');
    const double length = std::hypot(dx, dy);
    if (!std::isfinite(length)) throw OperationError(cut + " is longer than the largest number");
    const int count = UniformAxis::Spanning(0, step, length).size;
    RequireExtentInXAndY(image);
    const Interpolator2D valueAt(image);
    const auto xAt = [&](int i) { return start.x + i * dx / count; };
    const auto yAt = [&](int i) { return start.y + i * dy / count; };
    // Off the image a point is 0: a cut that lies wholly off it would pass for a cut through nothing.
    bool crosses = false;
    for (int i = 0; i < count && !crosses; ++i) crosses = valueAt.Covers(xAt(i), yAt(i));
    if (!crosses && SegmentMeets(start, end, BoundsOf(image))) {
        throw OperationError(Concat(cut, " crosses \"", image.name, "\", but none of its points ",
                                    length / count, " apart lies on it: a shorter step would take some"));
    }
    if (!crosses) throw OperationError(Concat(cut, " misses \"", image.name, '"'));
    return CurveOf(count, xAt, [&](int i) { return valueAt(xAt(i), yAt(i)); });
}

spectre PlaneOf(const spectre& volume, int k, MonitorShare share) {
    RequirePoints(volume);
    if (!volume.Contains(0, 0, k))
        throw OperationError(Concat('"', volume.name, "\" has only the planes 1 to ", volume.nz()));

    spectre plane = ImageOf(volume.nx(), volume.ny(), [&](spectrepoint& point, int i, int j) {
        point = volume(i, j, k);
        point.mon = 1;
    });
    plane.header() = {.comment = volume.comment,
                      .typX = volume.typX,
                      .typY = volume.typY,
                      .typZ = volume.typZ,
                      .monitor = PlaneMonitor(volume, k, share)};
    for (const spectreparam& param : volume.params) plane.AssignParam(param.name, param.value);
    plane.AssignParam("lt", volume(0, 0, k).z);
    plane.AssignParam("NormMoniteur", static_cast<int>(share));
    return plane;
}

}  // namespace korvane
