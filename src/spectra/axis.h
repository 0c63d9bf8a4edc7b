// The coordinates along one index of a spectrum, and the cell that holds a given coordinate.
#pragma once

#include <optional>
#include <vector>

#include "base/rounding.h"
#include "spectra/spectre.h"

namespace korvane {

/// A position within this share of a step from a point of a grid is on it, but for rounding.
inline constexpr double kGridTolerance = 1e-9;

/// The axes are numbered 0 for x, 1 for y and 2 for z: their names, and the coordinate of a point along each.
inline constexpr char kAxisNames[] = {'x', 'y', 'z'};
inline constexpr double spectrepoint::*kCoordinates[] = {&spectrepoint::x, &spectrepoint::y,
                                                         &spectrepoint::z};

/// A snapshot of an axis. Finding a cell takes constant time on a uniform axis, and a bisection on any other.
class Axis {
public:
    explicit Axis(std::vector<double> coordinates);
    /// The x of the points (i, 0, 0), the y of (0, j, 0), the z of (0, 0, k). Empty for an empty spectrum.
    static Axis X(const spectre& spectrum);
    static Axis Y(const spectre& spectrum);
    static Axis Z(const spectre& spectrum);
    /// The axis of that number.
    static Axis Along(const spectre& spectrum, int number);

    int size() const { return static_cast<int>(coordinates_.size()); }
    double operator[](int index) const { return coordinates_[index]; }
    double first() const { return coordinates_.front(); }
    double last() const { return coordinates_.back(); }
    /// The lower and the higher end, whichever way the axis runs. The axis must have a point.
    /// On an axis out of order these are its lowest and highest points.
    ValueRange span() const { return {lowest_, highest_}; }
    /// Whether the last coordinate is above the first, which takes two points at least.
    bool increasing() const { return direction_ > 0; }
    /// The step from the first point to the last over the number of cells; 0 with fewer than two points.
    double meanStep() const { return size() < 2 ? 0 : (last() - first()) / (size() - 1); }
    /// The distance from the lowest point to the highest over the number of cells; 0 with fewer than two.
    double meanSpacing() const { return size() < 2 ? 0 : (highest_ - lowest_) / (size() - 1); }
    /// How far a coordinate may lie from a point and be on it, but for rounding: kGridTolerance of the mean
    /// spacing.
    double tolerance() const { return tolerance_; }
    /// Whether every step is the mean step, but for rounding.
    bool even() const;
    /// Whether each point lies beyond the one before it, all in one direction. An axis of one point is.
    bool monotonic() const { return monotonic_; }
    /// Whether the points never turn back: each at or beyond the one before it, all in one direction, and
    /// none NaN.
    bool ordered() const { return ordered_; }

    /// Whether a coordinate lies between the lowest and the highest point, within the tolerance.
    bool Covers(double coordinate) const { return coveredFrom_ <= coordinate && coordinate <= coveredTo_; }
    /// The bounds, whichever is the higher, widened by the tolerance; NaN bounds give a range that holds
    /// nothing.
    ValueRange Widened(double bound1, double bound2) const;

    /// The index of the point of that rank, counted from 0 at the lowest coordinate, whatever the listing.
    /// Points of equal coordinates keep their order.
    int IndexOfRank(int rank) const { return order_[rank]; }
    int RankOf(int index) const { return rankOf_[index]; }
    /// The ranks of the points that lie between two bounds, ends within the tolerance, or nothing.
    struct Ranks {
        int lowest;
        int highest;
    };
    std::optional<Ranks> RanksBetween(double bound1, double bound2) const;

    /// The point nearest to a coordinate, if it lies within the axis's cells: no farther beyond an end than
    /// half the step next to it (within the tolerance). Of two points at the same distance, the one of even
    /// index, as rounding takes halves to even.
    std::optional<int> NearestIndex(double coordinate) const;

    /// A point's own cell: from halfway to the next lower point to halfway to the next higher one. An end
    /// point's cell reaches as far out as in. A point alone has a cell of no width.
    ValueRange CellAround(int index) const;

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
    double Ranked(int rank) const { return coordinates_[order_[rank]]; }
    /// The rank of the first point at or above the coordinate, among those that are not NaN.
    int RankFrom(double coordinate) const;

    std::vector<double> coordinates_;
    std::vector<int> order_;   // The indices by rising coordinate, NaN last.
    std::vector<int> rankOf_;  // The inverse of order_.
    int ranked_ = 0;           // The points that are not NaN.
    double lowest_ = 0;
    double highest_ = 0;
    double tolerance_ = 0;
    double coveredFrom_ = NAN;  // An axis of no points covers nothing.
    double coveredTo_ = NAN;
    bool monotonic_ = true;
    bool ordered_ = true;
    std::vector<double> reach_;  // The running maximum of direction_ × coordinate: sorted, whatever the axis.
    double direction_ = -1;
    double cellsPerUnit_ = 0;
};

}  // namespace korvane
