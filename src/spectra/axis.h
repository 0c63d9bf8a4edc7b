// The coordinates along one index of a spectrum, and the cell that holds a given coordinate.
#pragma once

#include <vector>

#include "base/rounding.h"
#include "spectra/spectre.h"

namespace korvane {

/// A snapshot of an axis. Finding a cell takes constant time on a uniform axis, and a bisection on any other.
class Axis {
public:
    explicit Axis(std::vector<double> coordinates);
    /// The x of the points (i, 0, 0), the y of (0, j, 0), the z of (0, 0, k). Empty for an empty spectrum.
    static Axis X(const spectre& spectrum);
    static Axis Y(const spectre& spectrum);
    static Axis Z(const spectre& spectrum);

    int size() const { return static_cast<int>(coordinates_.size()); }
    double operator[](int index) const { return coordinates_[index]; }
    double first() const { return coordinates_.front(); }
    double last() const { return coordinates_.back(); }
    double firstStep() const { return coordinates_[1] - coordinates_[0]; }
    /// The lower and the higher end, whichever way the axis runs. The axis must have a point.
    ValueRange span() const { return {MinOf(first(), last()), MaxOf(first(), last())}; }
    /// Whether the last coordinate is above the first, which takes two points at least.
    bool increasing() const { return direction_ > 0; }

    /// The index before the first point that reaches the coordinate, going from first() towards last(); the
    /// first or last cell for a coordinate beyond the ends. The axis must have two points at least.
    int CellOf(double coordinate) const {
        const double along = direction_ * coordinate;
        const int guess = TruncateToInt((coordinate - first()) * cellsPerUnit_);
        const bool found = guess >= 0 && guess < size() - 1 && reach_[guess] < along &&
                           along <= reach_[guess + 1] && along <= direction_ * last();
        return found ? guess : SearchCell(along);
    }

    /// Where a coordinate lies: in the cell that CellOf finds, at this share of the cell's own step from its
    /// first point. The outer cells are extrapolated. An axis of one point has one cell, of no length: the
    /// share is then 0, as it is in a cell whose two points coincide.
    struct Place {
        int cell;
        double share;
    };
    Place PlaceOf(double coordinate) const;

    /// The fractional index of a coordinate, which is whole at the points. The outer cells are extrapolated.
    double IndexAt(double coordinate) const {
        const Place place = PlaceOf(coordinate);
        return place.cell + place.share;
    }

    bool operator==(const Axis&) const = default;

private:
    int SearchCell(double along) const;

    std::vector<double> coordinates_;
    std::vector<double> reach_;  // The running maximum of direction_ × coordinate: sorted, whatever the axis.
    double direction_ = -1;
    double cellsPerUnit_ = 0;
};

}  // namespace korvane
