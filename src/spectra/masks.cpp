/*
 * Builds masks for rectangles, disks and sectors by running one test for each shape over the grid
 * of an image. MaskWhere does the shared work: it makes a grid of the image's size, copies the
 * axis types, x and y, and writes 1 or 0 to both value and mon. The rectangles test coordinates,
 * while the disks and the sector test point indices. RequireSectorPasses inspects a finished mask,
 * and MaskSector does not call it.
 */
#include "spectra/masks.h"

#include <cmath>

#include "base/angles.h"
#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/points.h"

namespace korvane {
namespace {

constexpr double kTurn = 360;

/// `passes(point, i, j)` sees the point with its coordinates.
template <typename Passes>
spectre MaskWhere(const spectre& image, const Passes& passes) {
    spectre mask = spectre::Unset(image.nx(), image.ny());
    mask.typX = image.typX;
    mask.typY = image.typY;
    ForEachPoint(mask, [&](spectrepoint& point, int i, int j, int) {
        const spectrepoint source = image.empty() ? ResetPoint(i, j, 0) : image(i, j);
        const double level = passes(source, i, j) ? 1 : 0;
        point = {.mon = level, .x = source.x, .y = source.y, .z = 0, .value = level};
    });
    return mask;
}

// Strict here and in Beyond, so a point on a border is neither inside nor outside: with corners at
// 2 and 5, x = 2 fails both tests. The corners may come in either order.
bool StrictlyBetween(double value, double a, double b) {
    return MinOf(a, b) < value && value < MaxOf(a, b);
}

bool Beyond(double value, double a, double b) {
    return value < MinOf(a, b) || value > MaxOf(a, b);
}

double Length(double di, double dj) {
    return std::sqrt(di * di + dj * dj);
}

/// The angle brought into [0, 360), so that 360 and 0, or −90 and 270, are one direction.
double WithinOneTurn(double angle) {
    // fmod keeps the sign of the angle, so a negative one gets a turn added: −90 becomes 270. For
    // −360 the sum is 360, which the next line takes back to 0.
    const double reduced = std::fmod(angle, kTurn) + (angle < 0 ? kTurn : 0);
    return reduced >= kTurn ? reduced - kTurn : reduced;
}

}  // namespace

spectre MaskRectangleIn(const spectre& image, double x1, double y1, double x2, double y2) {
    return MaskWhere(image, [=](const spectrepoint& point, int, int) {
        return !(StrictlyBetween(point.x, x1, x2) && StrictlyBetween(point.y, y1, y2));
    });
}

spectre MaskRectangleOut(const spectre& image, double x1, double y1, double x2, double y2) {
    return MaskWhere(image, [=](const spectrepoint& point, int, int) {
        return !Beyond(point.x, x1, x2) && !Beyond(point.y, y1, y2);
    });
}

spectre MaskDiskIn(const spectre& image, double ic, double jc, double ie, double je) {
    const double radius = Length(ie - ic, je - jc);
    return MaskWhere(image,
                     [=](const spectrepoint&, int i, int j) { return Length(i - ic, j - jc) > radius; });
}

spectre MaskDiskOut(const spectre& image, double ic, double jc, double ie, double je) {
    const double radius = Length(ie - ic, je - jc);
    return MaskWhere(image,
                     [=](const spectrepoint&, int i, int j) { return Length(i - ic, j - jc) <= radius; });
}

spectre MaskSector(const spectre& image, double ic, double jc, double direction, double opening) {
    if (!(opening >= 0)) {
        throw OperationError(Concat("A sector's opening is an angle of 0 degrees or more, not ", opening,
                                    ": it would pass what lies outside it"));
    }
    spectre mask = MaskWhere(image, [=](const spectrepoint&, int i, int j) {
        const double angle = WithinOneTurn(ToDegrees(std::atan2(i - ic, jc - j)));
        return AngleInSector(direction - opening / 2, angle, direction + opening / 2);
    });
    const int i = RoundToInt(ic);
    const int j = RoundToInt(jc);
    // The apex has no direction; a whole turn holds it all the same.
    if (i == ic && j == jc && mask.Contains(i, j) && opening < kTurn) {
        // atan2(0, 0) gives 0, so without this the apex would pass or not depending on whether the
        // arc holds the direction 0. A centre between points, such as 2.5, changes no point.
        mask(i, j).value = 0;
        mask(i, j).mon = 1;
    }
    return mask;
}

void RequireSectorPasses(const spectre& mask, const spectre& image, double ic, double jc, double direction) {
    // Tests value and not mon, because the apex can have a mon of 1 when nothing passes.
    if (std::ranges::any_of(mask.data(), [](const spectrepoint& point) { return point.value != 0; })) return;
    throw OperationError(Concat("The sector from (", ic, ", ", jc, ") toward ", direction,
                                " degrees holds no point of \"", image.name, '"'));
}

bool AngleInSector(double start, double angle, double end) {
    // Brought within one turn, a whole turn would become an arc of no width.
    if (end - start >= kTurn) return true;
    start = WithinOneTurn(start);
    end = WithinOneTurn(end);
    // An arc through 0 has start above end: −10 to 10 becomes 350 to 10, where 355 passes by the
    // first bound, 5 by the second and 180 by neither.
    return start <= end ? start <= angle && angle <= end : angle >= start || angle <= end;
}

}  // namespace korvane
