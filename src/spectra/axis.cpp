/*
 * Takes the coordinates once, derives everything the lookups need, and then answers questions
 * without changing the axis. The constructor ranks the indices in order_ with NaN at the end, and
 * RankFrom bisects that ranking for RanksBetween and NearestIndex. Finding a cell follows the
 * listing order instead: CellOf guesses from the mean step and falls back on SearchCell, which
 * bisects reach_.
 */
#include "spectra/axis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace korvane {
namespace {

// An empty spectrum gives no coordinates whatever the size passed in, so coordinateAt never reads
// a point that is not there.
template <typename CoordinateAt>
Axis AxisOf(const spectre& spectrum, int size, const CoordinateAt& coordinateAt) {
    std::vector<double> coordinates(spectrum.empty() ? 0 : size);
    for (int index = 0; index < std::ssize(coordinates); ++index) coordinates[index] = coordinateAt(index);
    return Axis(std::move(coordinates));
}

}  // namespace

Axis::Axis(std::vector<double> coordinates) : coordinates_(std::move(coordinates)) {
    ranked_ = static_cast<int>(std::ranges::count_if(coordinates_, [](double c) { return !std::isnan(c); }));
    // Looks for a neighbouring pair that fails to rise; finding none means strictly rising.
    // Comparisons with NaN are false, so 1, NaN, 0 would pass as rising, which is why ranked_ must
    // equal size() as well.
    const bool rising =
        std::ranges::adjacent_find(coordinates_, std::greater_equal<>()) == coordinates_.end();
    const bool falling = std::ranges::adjacent_find(coordinates_, std::less_equal<>()) == coordinates_.end();
    monotonic_ = ranked_ == size() && (rising || falling);
    ordered_ = ranked_ == size() && (std::ranges::is_sorted(coordinates_) ||
                                     std::ranges::is_sorted(coordinates_, std::greater<>()));

    order_.resize(coordinates_.size());
    std::iota(order_.begin(), order_.end(), 0);
    if (monotonic_ && !rising) {
        std::ranges::reverse(order_);
    } else if (!monotonic_) {
        // NaN goes behind every number. A plain < would call NaN equivalent to all of them, which
        // is no valid ordering for a sort.
        std::ranges::stable_sort(order_, [&](int a, int b) {
            return coordinates_[a] < coordinates_[b] ||
                   (std::isnan(coordinates_[b]) && !std::isnan(coordinates_[a]));
        });
    }
    rankOf_.resize(order_.size());
    for (int rank = 0; rank < size(); ++rank) rankOf_[order_[rank]] = rank;
    if (ranked_ > 0) {
        lowest_ = Ranked(0);
        highest_ = Ranked(ranked_ - 1);
    } else if (size() > 0) {
        lowest_ = highest_ = NAN;
    }
    // Needs lowest_ and highest_, which meanSpacing() reads. Eleven points from 0 to 10 have a
    // spacing of 1 and so a tolerance of 1e-9.
    tolerance_ = kGridTolerance * meanSpacing();
    if (size() > 0) {
        coveredFrom_ = lowest_ - tolerance_;
        coveredTo_ = highest_ + tolerance_;
    }
    if (size() < 2) return;
    if (last() > first()) direction_ = 1;
    cellsPerUnit_ = (size() - 1) / (last() - first());

    // For the listing 0, 2, 1, 3 the running maximum is 0, 2, 2, 3. It never falls, so it can be
    // bisected even where the axis turns back.
    double reach = -std::numeric_limits<double>::infinity();
    reach_.reserve(coordinates_.size());
    for (const double coordinate : coordinates_) {
        reach = MaxOf(direction_ * coordinate, reach);
        reach_.push_back(reach);
    }
}

Axis Axis::X(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.nx(), [&](int i) { return spectrum(i, 0, 0).x; });
}

Axis Axis::Y(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.ny(), [&](int j) { return spectrum(0, j, 0).y; });
}

Axis Axis::Z(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.nz(), [&](int k) { return spectrum(0, 0, k).z; });
}

Axis Axis::Along(const spectre& spectrum, int number) {
    return number == 0 ? X(spectrum) : number == 1 ? Y(spectrum) : Z(spectrum);
}

Axis::Place Axis::PlaceOf(double coordinate) const {
    if (size() < 2) return {0, 0};
    const int cell = CellOf(coordinate);
    const double step = coordinates_[cell + 1] - coordinates_[cell];
    // On the points 0, 2, 4 the coordinate 5 lies in cell 1 at share (5 - 2) / 2 = 1.5, which
    // IndexAt reports as 2.5. On a falling axis both differences change sign, so the share does
    // not.
    return {cell, step == 0 ? 0 : (coordinate - coordinates_[cell]) / step};
}

bool Axis::even() const {
    // Coordinates computed as first + index × step differ from it by far less.
    constexpr double kStepTolerance = 1e-6;
    for (int i = 1; i < size(); ++i) {
        // Written as a negated <= so that a NaN step counts as uneven.
        if (!(std::abs(coordinates_[i] - coordinates_[i - 1] - meanStep()) <= kStepTolerance * meanSpacing()))
            return false;
    }
    return true;
}

ValueRange Axis::Widened(double bound1, double bound2) const {
    // Checked before the bounds are ordered, so that one NaN bound voids the range instead of
    // leaving the other bound in force.
    if (std::isnan(bound1) || std::isnan(bound2)) return {NAN, NAN};
    return {MinOf(bound1, bound2) - tolerance(), MaxOf(bound1, bound2) + tolerance()};
}

// Returns ranked_ when every point lies below the coordinate, so callers must check before they
// use the result as a rank.
int Axis::RankFrom(double coordinate) const {
    const auto ranked = std::span(order_).first(ranked_);
    return static_cast<int>(
        std::ranges::lower_bound(ranked, coordinate, {}, [&](int i) { return coordinates_[i]; }) -
        ranked.begin());
}

std::optional<Axis::Ranks> Axis::RanksBetween(double bound1, double bound2) const {
    const ValueRange range = Widened(bound1, bound2);
    if (std::isnan(range.min)) return std::nullopt;
    const int lowest = RankFrom(range.min);
    // Becomes the rank just past the last point inside, since the loop below also steps over
    // points equal to the upper bound. On 0, 1, 2, 3 the bounds 2 and 1 give lowest 1 and highest
    // 3, returned as ranks 1 to 2.
    int highest = RankFrom(range.max);
    while (highest < ranked_ && Ranked(highest) <= range.max) ++highest;
    if (lowest >= highest) return std::nullopt;
    return Ranks{lowest, highest - 1};
}

std::optional<int> Axis::NearestIndex(double coordinate) const {
    if (ranked_ == 0 || std::isnan(coordinate)) return std::nullopt;
    // Beyond the highest point, above is clamped to it and toAbove turns negative, so the end
    // point wins. Below the lowest point both ranks are 0.
    const int above = std::min(RankFrom(coordinate), ranked_ - 1);
    const int below = std::max(above - 1, 0);
    const double toBelow = coordinate - Ranked(below);
    const double toAbove = Ranked(above) - coordinate;
    const bool tie = toBelow == toAbove;
    // On 0, 1, 2 the coordinate 1.5 is a tie between indices 1 and 2, and goes to 2. The parity is
    // that of the index, not of the rank.
    const int rank = tie ? (order_[below] % 2 == 0 ? below : above) : toBelow < toAbove ? below : above;
    const ValueRange cell = CellAround(order_[rank]);
    if (!(cell.min - tolerance() <= coordinate && coordinate <= cell.max + tolerance())) return std::nullopt;
    return order_[rank];
}

ValueRange Axis::CellAround(int index) const {
    const int rank = rankOf_[index];
    const double at = coordinates_[index];
    if (ranked_ < 2 || rank >= ranked_) return {at, at};
    // For the points 0, 1, 3 the cells are -0.5 to 0.5, 0.5 to 2 and 2 to 4.
    const double low = rank > 0 ? (Ranked(rank - 1) + at) / 2 : at - (Ranked(1) - at) / 2;
    const double high = rank < ranked_ - 1 ? (at + Ranked(rank + 1)) / 2 : at + (at - Ranked(rank - 1)) / 2;
    return {low, high};
}

int Axis::SearchCell(double along) const {
    if (along > direction_ * last()) return size() - 2;
    // The cell starts one before the first point that reaches the coordinate. On 0, 1, 3 a
    // coordinate of 1 therefore gives cell 0, at share 1, as the test in CellOf does.
    const auto reached = static_cast<int>(std::ranges::lower_bound(reach_, along) - reach_.begin());
    return std::clamp(reached - 1, 0, size() - 2);
}

}  // namespace korvane
