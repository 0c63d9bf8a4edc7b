#include "spectra/images/markers.h"

#include "base/text.h"
#include "spectra/grid_ranges.h"

namespace korvane {
namespace {

void RequireTwoPointsAcross(const Axis& axis) {
    if (axis.size() < 2) throw OperationError("A line needs an image of two points at least across it");
}

/// Throws OperationError, naming the line as `line` describes it, when the line marks no point: a marker
/// that shows nothing would pass for one that was drawn.
template <typename OnLine>
spectre Marked(const spectre& image, double value, const OnLine& onLine, const std::string& line) {
    bool marks = false;
    spectre marker = ImageLike(image, [&](int i, int j) {
        if (!onLine(image(i, j), j)) return 0.0;
        marks = true;
        return value;
    });
    if (!marks) throw OperationError(Concat(line, " marks no point of \"", image.name, '"'));
    return marker;
}

int PointsBetweenLines(const UniformAxis& axis, double spacing) {
    const int points = RoundToInt(std::abs(spacing / axis.step));
    if (points < 1)
        throw OperationError(Concat("Lines ", spacing, " apart do not fit a step of ", axis.step));
    return points;
}

/// The line of the points of `axis` whose own cell holds `at` strictly inside: halfway between two columns,
/// neither is marked.
spectre LineAcross(const spectre& image, const Axis& axis, double spectrepoint::*along, char axisName,
                   double at, double value) {
    RequireTwoPointsAcross(axis);
    const std::string line = Concat("The line ", axisName, " = ", at);
    const std::optional<int> nearest = axis.NearestIndex(at);
    const ValueRange cell = nearest ? axis.CellAround(*nearest) : ValueRange{NAN, NAN};
    if (!(cell.min < at && at < cell.max)) {
        throw OperationError(Concat(line, nearest ? " marks no point of \"" : " misses \"", image.name,
                                    "\", whose ", axisName, " runs ", RunOf(axis)));
    }
    const double marked = axis[*nearest];
    return Marked(
        image, value, [=](const spectrepoint& point, int) { return point.*along == marked; }, line);
}

}  // namespace

spectre LineAtX(const spectre& image, double x, double value) {
    return LineAcross(image, Axis::X(image), &spectrepoint::x, 'x', x, value);
}

spectre LineAtY(const spectre& image, double y, double value) {
    return LineAcross(image, Axis::Y(image), &spectrepoint::y, 'y', y, value);
}

spectre LineBetween(const spectre& image, MapPosition start, MapPosition end, double value) {
    const Axis y = Axis::Y(image);
    RequireTwoPointsAcross(y);
    const std::string line =
        Concat("The line from (", start.x, ", ", start.y, ") to (", end.x, ", ", end.y, ')');
    if (start.x == end.x) throw OperationError(Concat(line, " runs along y: lineX draws it"));
    if (start.x > end.x) std::swap(start, end);
    const double slope = (end.y - start.y) / (end.x - start.x);
    return Marked(
        image, value,
        // A point is marked where the line crosses its own cell, strictly inside, whatever the steps.
        [&](const spectrepoint& point, int j) {
            const double at = (point.x - start.x) * slope + start.y;
            const ValueRange cell = y.CellAround(j);
            return cell.min < at && at < cell.max && start.x <= point.x && point.x <= end.x;
        },
        line);
}

spectre GridLines(const UniformAxis& x, double xSpacing, const UniformAxis& y, double ySpacing) {
    const int kx = PointsBetweenLines(x, xSpacing);
    const int ky = PointsBetweenLines(y, ySpacing);
    return ImageOnAxes(x, y, [=](int i, int j) { return i % kx == 0 || j % ky == 0 ? 1 : 0; });
}

}  // namespace korvane
