#include "plot/chart_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/parallel.h"
#include "base/rounding.h"

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr ValueRange kNothing{kInfinity, -kInfinity};

/// Within these, differences and ratios of an axis's ends stay representable.
constexpr double kLargest = 1e150;
constexpr double kSmallest = 1e-150;
/// A range narrower than this share of its ends cannot be divided into ticks.
constexpr double kNarrowest = 1e-12;
/// Share of the range left free above and below the curves.
constexpr double kHeadroom = 0.04;

ValueRange Joined(ValueRange a, ValueRange b) {
    return {MinOf(a.min, b.min), MaxOf(a.max, b.max)};
}

void Include(ValueRange& range, double value, const ChartAxis& axis) {
    if (std::isfinite(value) && (value > 0 || !axis.LogScale)) range = Joined(range, {value, value});
}

/// `include(range, series, point)` widens the range by one point of an active series.
template <typename IncludePoint>
ValueRange ExtentOf(const ChartModel& model, const IncludePoint& include) {
    ValueRange extent = kNothing;
    for (const ChartSeries& series : model.series) {
        if (!series.Active) continue;
        const auto ofBlock = [&](std::size_t begin, std::size_t end) {
            ValueRange range = kNothing;
            for (std::size_t n = begin; n < end; ++n) include(range, series, series.data.points[n]);
            return range;
        };
        for (const ValueRange& range : ParallelPartials(series.data.points.size(), 2, ofBlock)) {
            extent = Joined(extent, range);
        }
    }
    return extent;
}

ValueRange Drawable(ValueRange range, bool logarithmic) {
    const auto bounded = [=](double end) {
        return std::clamp(end, logarithmic ? kSmallest : -kLargest, kLargest);
    };
    range = {bounded(range.min), bounded(range.max)};
    const double size = std::max(std::abs(range.min), std::abs(range.max));
    if (range.max - range.min > kNarrowest * size && size >= kSmallest) return range;
    if (logarithmic) return {range.min / 10, range.max * 10};
    const double half = size < kSmallest ? 1 : size / 2;
    return {range.min - half, range.max + half};
}

ValueRange WithHeadroom(ValueRange range, bool logarithmic) {
    if (logarithmic) {
        const double factor = std::pow(range.max / range.min, kHeadroom / 2);
        return {range.min / factor, range.max * factor};
    }
    const double room = kHeadroom * (range.max - range.min);
    return {range.min - room, range.max + room};
}

/// `extent` is asked only when needed, since it visits every point.
template <typename Extent>
ValueRange RangeOf(const ChartAxis& axis, bool withHeadroom, const Extent& extent) {
    if (axis.AutoSizing) {
        const ValueRange data = extent();
        if (data.min > data.max) return axis.LogScale ? ValueRange{1, 10} : ValueRange{0, 1};
        const ValueRange range = Drawable(data, axis.LogScale);
        return withHeadroom ? WithHeadroom(range, axis.LogScale) : range;
    }
    ValueRange limits = axis.limits;
    if (!(limits.min < limits.max)) return limits;
    if (axis.LogScale && limits.max <= 0) return {};
    // A range that started at 0 on the linear scale starts at the smallest positive point.
    if (axis.LogScale && limits.min <= 0) limits.min = MinOf(extent().min, limits.max / 10);
    return Drawable(limits, axis.LogScale);
}

}  // namespace

ChartRanges ChartModel::Ranges() const {
    const ValueRange x = RangeOf(XAxis, false, [this] {
        return ExtentOf(*this, [this](ValueRange& range, const ChartSeries&, CurvePoint point) {
            Include(range, point.x, XAxis);
        });
    });
    const ValueRange y = RangeOf(YAxis, true, [&] {
        return ExtentOf(*this, [&](ValueRange& range, const ChartSeries& owner, CurvePoint point) {
            if (!(point.x >= x.min && point.x <= x.max)) return;
            Include(range, point.y, YAxis);
            if (!owner.DrawsErrorBars()) return;
            Include(range, point.y + std::sqrt(point.y), YAxis);
            if (!YAxis.LogScale) Include(range, point.y - std::sqrt(point.y), YAxis);
        });
    });
    return {x, y};
}

}  // namespace korvane
