/*
 * Turns point counts and steps into spectra of zeros over evenly spaced coordinates. Each grid
 * method builds one Ticks per axis with From or Centred, which refuse a bad range, and GridOf then
 * checks the room for x and y and fills in the points. Axes that a method leaves out get a single
 * tick at 0, so one routine serves curves, maps and volumes.
 */
#include "fitting/scattering/q_grid.h"

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "fitting/maps.h"
#include "spectra/points.h"

namespace korvane {
namespace {

/// Evenly spaced coordinates. As it stands, the single coordinate 0.
struct Ticks {
    int count = 1;
    double first = 0;  ///< in steps
    double step = 1;

    double operator[](int index) const { return (index + first) * step; }
};

Ticks From(int first, int count, double step) {
    if (count < 1) throw OperationError("The Q range needs at least 1 point");
    if (step == 0 || !std::isfinite(step)) throw OperationError("The Q step must be a number other than 0");
    const Ticks ticks{count, static_cast<double>(first), step};
    // One point further also bounds the grid centred on 0 that Centred makes of these points.
    if (!std::isfinite(ticks[count])) {
        throw OperationError(
            Concat("A Q step of ", step, " over ", count, " points reaches beyond the range of numbers"));
    }
    return ticks;
}

// The count is worked out in double, where doubling a large half does not overflow as it would in
// int. With half 100 and step 0.005 there are 201 ticks: index 0 gives −0.5, index 100 gives 0 and
// index 200 gives 0.5.
Ticks Centred(int half, double step) {
    const Ticks upper = From(0, half, step);
    return {TruncateToInt(2.0 * upper.count + 1), -1.0 * upper.count, step};
}

spectre GridOf(const Ticks& x, const Ticks& y = {}, const Ticks& z = {}) {
    RequireRoomForMaps(x.count, y.count);
    spectre grid = spectre::Unset(x.count, y.count, z.count);
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int k) {
        point = {.mon = 1, .x = x[i], .y = y[j], .z = z[k], .value = 0};
    });
    return grid;
}

}  // namespace

spectre QGrid::Curve() const {
    return GridOf(From(1, nr, dq));
}

spectre QGrid::SpecularCurve() const {
    return GridOf(From(0, nz, dqz));
}

spectre QGrid::Map() const {
    return GridOf(Centred(nr, dq), Centred(nr, dq));
}

spectre QGrid::HalfMap() const {
    return GridOf(From(0, nr, dq), Centred(nr, dq));
}

spectre QGrid::Volume() const {
    return GridOf(Centred(nr, dq), Centred(nr, dq), Centred(nz, dqz));
}

}  // namespace korvane
