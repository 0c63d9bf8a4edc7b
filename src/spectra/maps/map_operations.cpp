/*
 * Rotates a map into a new one and divides a map's values in place by a monitor. A rotation takes
 * the mean steps, then one of two paths. At whole quarter turns the source's own coordinates are
 * turned and each value is moved to its new point. At other angles a regular grid is laid over the
 * turned outline, and each of its points is turned back into the source, where the value is
 * interpolated. Both operations check their input first, so an error leaves the source map as it
 * was.
 */
#include "spectra/maps/map_operations.h"

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/interpolation.h"
#include "spectra/new_grids.h"
#include "spectra/result_check.h"

namespace korvane {
namespace {

constexpr std::size_t kInterpolationCost = 20;

struct GridSteps {
    double x;
    double y;
};

/// 0 along an axis of one point.
GridSteps StepsOf(const spectre& map) {
    // An empty map has no bounds to measure, so it is refused first.
    RequirePoints(map);
    const Box bounds = BoundsOf(map);
    // A span of n points has n - 1 steps: 11 points from 0 to 5 give 0.5, a mean where the spacing
    // is uneven. The lower limit of 1 keeps a single point from dividing by 0.
    return {(bounds.xmax - bounds.xmin) / std::max(map.nx() - 1, 1),
            (bounds.ymax - bounds.ymin) / std::max(map.ny() - 1, 1)};
}

/// Points of value 0 that cover the box.
spectre GridOver(const Box& box, GridSteps step, const spectre& source) {
    // One point more than there are steps: a length of 5 at 0.5 gives 11. Rounding absorbs a
    // quotient that falls just short of a whole number, where truncation would lose the last
    // point.
    const auto count = [](double length, double stepLength) {
        return stepLength == 0 ? 1 : RoundToInt(length / stepLength + 1);
    };
    spectre grid = spectre::Unset(count(box.xmax - box.xmin, step.x), count(box.ymax - box.ymin, step.y));
    grid.typX = source.typX;
    grid.typY = source.typY;
    // Coordinates are computed from the index rather than by adding steps up, so rounding errors
    // do not build up across the grid.
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1, .x = box.xmin + i * step.x, .y = box.ymin + j * step.y, .z = 0, .value = 0};
    });
    return grid;
}

// A positive sine turns x toward y: with cosine 0 and sine 1 about the origin, (1, 0) goes to (0,
// 1). The same call with the sine negated undoes the turn.
MapPosition Turned(MapPosition position, MapPosition centre, double cosine, double sine) {
    const double x = position.x - centre.x;
    const double y = position.y - centre.y;
    return {centre.x + cosine * x - sine * y, centre.y + sine * x + cosine * y};
}

MapPosition MiddleOf(const Box& box) {
    return {(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2};
}

/// The box of the turned corners.
Box BoxAroundTurned(const Box& box, MapPosition centre, double cosine, double sine) {
    const auto corner = [&](double x, double y) { return Turned({x, y}, centre, cosine, sine); };
    // Both diagonals are needed. A box from (-1, -1) to (1, 1) turned by 45 degrees has one
    // diagonal upright, with no width at all, and the other flat; only together do they span 1.41
    // each way.
    const Box one(corner(box.xmin, box.ymin), corner(box.xmax, box.ymax));
    const Box other(corner(box.xmax, box.ymin), corner(box.xmin, box.ymax));
    return {{MinOf(one.xmin, other.xmin), MinOf(one.ymin, other.ymin)},
            {MaxOf(one.xmax, other.xmax), MaxOf(one.ymax, other.ymax)}};
}

/// The box of the grid that holds `cover` with its middle at `centre`; the steps are above 0.
Box CentredOn(MapPosition centre, const Box& cover, GridSteps step) {
    // Uses the same rounded count as GridOver, so that the grid's last point falls on the edge of
    // this box and its middle on the centre. A length of 9.7 at step 1 gives 11 points, hence 5 on
    // each side.
    const auto halfSpan = [](double length, double stepLength) {
        return (RoundToInt(length / stepLength + 1) - 1) * stepLength / 2;
    };
    const double x = halfSpan(cover.xmax - cover.xmin, step.x);
    const double y = halfSpan(cover.ymax - cover.ymin, step.y);
    return {{centre.x - x, centre.y - y}, {centre.x + x, centre.y + y}};
}

/// A turn by an angle in degrees.
struct Turn {
    explicit Turn(double degrees) {
        // Brings the angle into -180 to 180 without rounding: 450 becomes 90 and 270 becomes -90.
        // Half a turn can come out with either sign, hence the absolute values below. The angle
        // must be finite.
        const double angle = std::remainder(degrees, 360);
        quarters = std::remainder(angle, 90) == 0;
        // Exact at whole quarter turns, where the rounding of π would move every point by a little.
        if (quarters) {
            cosine = angle == 0 ? 1 : std::abs(angle) == 180 ? -1 : 0;
            sine = std::abs(angle) == 90 ? std::copysign(1.0, angle) : 0;
        } else {
            cosine = std::cos(ToRadians(angle));
            sine = std::sin(ToRadians(angle));
        }
    }

    bool quarters = false;  ///< a whole number of them
    double cosine = 1;
    double sine = 0;
};

// Works backward from the new grid, so that each new point gets its value once and no holes open
// between turned source points. The cover is found with the forward turn, the source position with
// the negated sine.
spectre Resampled(const spectre& map, GridSteps step, const Turn& turn) {
    const Box bounds = BoundsOf(map);
    const MapPosition centre = MiddleOf(bounds);
    const Box cover = CentredOn(centre, BoxAroundTurned(bounds, centre, turn.cosine, turn.sine), step);

    const Interpolator2D valueAt(map);
    const auto sample = [&](spectrepoint& point, int, int, int) {
        const MapPosition source = Turned({point.x, point.y}, centre, turn.cosine, -turn.sine);
        // A point that rounding has put just outside the source is pulled back to the edge and
        // still counts as covered. One farther out than the tolerance keeps the 0 that GridOver
        // gave it.
        const double x = std::clamp(source.x, bounds.xmin, bounds.xmax);
        const double y = std::clamp(source.y, bounds.ymin, bounds.ymax);
        const bool covered = std::abs(x - source.x) <= kGridTolerance * step.x &&
                             std::abs(y - source.y) <= kGridTolerance * step.y;
        if (covered) point.value = valueAt(x, y);
    };
    spectre rotated = GridOver(cover, step, map);
    ForEachPoint(rotated, sample, kInterpolationCost);
    return rotated;
}

/// At a whole number of quarter turns every point lands on a point, whatever the steps: the turned map is the
/// source's own grid turned, its axes in ascending order, each value moved as it stands.
spectre QuarterTurned(const spectre& map, const Turn& turn) {
    const Axis xs = Axis::X(map);
    const Axis ys = Axis::Y(map);
    const MapPosition centre{(xs.span().min + xs.span().max) / 2, (ys.span().min + ys.span().max) / 2};
    // The comparison with 0 is reliable because Turn sets the cosine exactly at quarter turns.
    const bool swapped = turn.cosine == 0;
    // The new x comes from the source's y after a quarter or three, and from its x otherwise.
    std::vector<double> newX(swapped ? ys.size() : xs.size());
    std::vector<double> newY(swapped ? xs.size() : ys.size());
    // The new coordinates stay in the order of the source's indices. At 90 degrees about (5, 1),
    // source y values 0, 1, 2 become new x values 6, 5, 4.
    for (int a = 0; a < std::ssize(newX); ++a)
        newX[a] =
            swapped ? centre.x - turn.sine * (ys[a] - centre.y) : centre.x + turn.cosine * (xs[a] - centre.x);
    for (int b = 0; b < std::ssize(newY); ++b)
        newY[b] =
            swapped ? centre.y + turn.sine * (xs[b] - centre.x) : centre.y + turn.cosine * (ys[b] - centre.y);
    // The ranks put the turned coordinates in ascending order: 6, 5, 4 go to columns 2, 1, 0.
    // Coordinates and values are placed by the same rank and so stay together.
    const Axis turnedX(newX);
    const Axis turnedY(newY);
    spectre turned = spectre::Unset(turnedX.size(), turnedY.size());
    turned.typX = map.typX;
    turned.typY = map.typY;
    for (int i = 0; i < map.nx(); ++i) {
        for (int j = 0; j < map.ny(); ++j) {
            const int a = swapped ? j : i;
            const int b = swapped ? i : j;
            turned(turnedX.RankOf(a), turnedY.RankOf(b)) = {
                .mon = 1, .x = newX[a], .y = newY[b], .z = 0, .value = map(i, j).value};
        }
    }
    return turned;
}

}  // namespace

spectre Rotated(const spectre& map, double degrees) {
    const GridSteps step = StepsOf(map);
    // Written as a negation so that a NaN step is refused too. A step of 0 would be a divisor in
    // CentredOn.
    if (!(step.x > 0 && step.y > 0)) {
        throw OperationError(
            Concat('"', map.name, "\" cannot be rotated: it does not extend along both x and y"));
    }
    if (!std::isfinite(degrees)) throw OperationError(Concat("Cannot rotate by ", degrees, " degrees"));

    const Turn turn(degrees);
    return turn.quarters ? QuarterTurned(map, turn) : Resampled(map, step, turn);
}

void DivideByMonitor(spectre& map, double monitor) {
    if (monitor == 0 || !std::isfinite(monitor)) {
        throw OperationError(Concat('"', map.name, "\" cannot be divided by a monitor of ", monitor));
    }
    const std::span<const spectrepoint> points = map.data();
    // Tries the quotients before any is stored, because a tiny monitor can overflow them: 1e300 /
    // 1e-10 is infinite. Dividing first would leave a spoilt map behind the error.
    RequireSomeFiniteValue(
        points.size(),
        [&](std::size_t k) {
            return PointOutcome{std::isfinite(points[k].value), points[k].value / monitor};
        },
        Concat('"', map.name, "\" divided by ", monitor));
    ForFirstLayer(map, [monitor](spectrepoint& point) { point.value /= monitor; });
    // The values are now per unit of monitor, so dividing by the map's monitor once more changes
    // nothing.
    map.monitor = 1;
}

}  // namespace korvane
