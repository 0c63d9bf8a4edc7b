// A compact copy of a spectrum's axes and values, which a plot keeps for as long as it shows them.
#pragma once

#include <array>

#include "spectra/axis.h"
#include "spectra/maps/box.h"

namespace korvane {

/// x, y and z.
using Point3D = std::array<double, 3>;

/// Of the finite values only. All are 0 where there is none.
struct ValueSpread {
    double dataZmin = 0;
    double dataZmax = 0;
    double smallestPositive = 0;  ///< where a logarithmic scale starts when the data reach 0
};

/// The axis itself, or its indices when its coordinates cannot tell the points apart. Never empty.
Axis DrawableAxis(const Axis& axis);

/// The fractional index of a coordinate, kept within the axis.
double IndexWithin(const Axis& axis, double coordinate);

/// It has one point at least: that of an empty spectrum holds NaN. An axis listed out of order is held
/// sorted, so that the grid is drawn and read in space as the points lie.
class ValueGrid {
public:
    /// The layer k = 0.
    static ValueGrid OfMap(const spectre& map) { return {map, 1}; }
    static ValueGrid OfVolume(const spectre& volume) { return {volume, volume.nz()}; }

    /// Whether OfMap would give this grid again. Finding out takes no memory, but for a map listed out of
    /// order.
    bool IsOfMap(const spectre& map) const;

    /// Axes are numbered 0 for x, 1 for y and 2 for z.
    const Axis& axis(int number) const { return axes_[number]; }
    ValueRange RangeOf(int number) const;
    const ValueSpread& spread() const { return spread_; }

    /// The indices are not checked.
    double operator()(int i, int j, int k = 0) const {
        return values_[(static_cast<std::size_t>(i) * axes_[1].size() + j) * axes_[2].size() + k];
    }

    /// Interpolated linearly on axes of any direction and spacing. Beyond their ends, the end values hold.
    double ValueAt(const Point3D& point) const;

private:
    ValueGrid(const spectre& spectrum, int layers);

    std::array<Axis, 3> axes_;
    LargeArray<double> values_;
    ValueSpread spread_;
};

using Tdatatype = ValueGrid;  ///< of a map
using T4dtype = ValueGrid;    ///< of a volume

/// A map's values along a line, against the distance from its start, with about one point for each cell
/// crossed. A line of no length gives one point.
spectre CrossSection(const ValueGrid& map, MapPosition from, MapPosition to);

}  // namespace korvane
