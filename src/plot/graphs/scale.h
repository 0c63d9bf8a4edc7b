// A linear or logarithmic scale, and its ticks.
#pragma once

#include <QString>

#include <cmath>
#include <vector>

#include "spectra/maps/value_grid.h"

namespace korvane {

struct ScaleTick {
    double share;
    QString label;  ///< empty for a minor tick
};

/// Maps values to shares of its length: 0 at the low end, 1 at the high end. Any range serves: one that is
/// reversed is turned round, and one that is too narrow is widened.
class Scale {
public:
    explicit Scale(ValueRange range);
    /// For the values of a grid. A logarithmic range that reaches 0 starts at their smallest positive one.
    Scale(ValueRange range, bool logarithmic, const ValueSpread& spread);

    /// Finite unless the value is NaN. Infinities, and values without a logarithm, lie just beyond an end.
    double ShareOf(double value) const {
        if (logarithmic_ && value <= 0) return -kJustBeyond;
        const double share = ((logarithmic_ ? std::log10(value) : value) - low_) / span_;
        if (std::abs(share) > kFarthest) return share > 0 ? 1 + kJustBeyond : -kJustBeyond;
        return share;
    }
    /// The share, kept between the ends.
    double PlaceOf(double value) const { return MinOf(MaxOf(ShareOf(value), 0), 1); }
    double ValueAt(double share) const;

    /// In decades on a logarithmic scale.
    double span() const { return span_; }

    /// At round values, in ascending order, with about `labels` labelled ones at most.
    std::vector<ScaleTick> Ticks(int labels) const;

private:
    static constexpr double kJustBeyond = 0.01;
    static constexpr double kFarthest = 1e30;

    void SetEnds(double a, double b);
    std::vector<ScaleTick> EvenTicks(int labels) const;
    std::vector<ScaleTick> DecadeTicks(int labels) const;

    bool logarithmic_ = false;
    double low_ = 0;
    double span_ = 1;
};

/// The height of a drawing of these axes over its width: to scale, unless that would leave only a sliver, as
/// it does when the axes have unrelated units.
double NaturalAspect(const Scale& x, const Scale& y);

}  // namespace korvane
