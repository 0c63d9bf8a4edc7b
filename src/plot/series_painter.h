// Painting one series of the 1D chart, in a time that hardly depends on its length.
#pragma once

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "plot/chart_model.h"

namespace korvane {

/// Between the values of an axis and pixels.
class AxisScale {
public:
    /// `from` and `to` are the pixels of the range's ends.
    AxisScale(ValueRange range, bool logarithmic, double from, double to)
        : logarithmic_(logarithmic),
          start_(Linear(range.min)),
          from_(from),
          pixelsPerUnit_((to - from) / (Linear(range.max) - start_)) {}

    bool CanShow(double value) const { return std::isfinite(value) && (value > 0 || !logarithmic_); }

    /// On a logarithmic axis, values of 0 and less lie far below the range.
    double PixelOf(double value) const {
        constexpr double kFarAway = 1e12;
        return std::clamp(from_ + (Linear(value) - start_) * pixelsPerUnit_, -kFarAway, kFarAway);
    }

    double ValueAt(double pixel) const {
        const double linear = start_ + (pixel - from_) / pixelsPerUnit_;
        return logarithmic_ ? std::exp(linear) : linear;
    }

private:
    double Linear(double value) const { return logarithmic_ ? std::log(std::max(value, 0.0)) : value; }

    bool logarithmic_;
    double start_;
    double from_;
    double pixelsPerUnit_;
};

/// Draws the line, points and error bars inside `area`. The points may come in any order; one that an axis
/// cannot show leaves a gap. Consecutive points in one pixel column are drawn as that column's extremes, so
/// no spike is lost.
void PaintSeries(QPainter& painter, const ChartSeries& series, const QRectF& area, const AxisScale& x,
                 const AxisScale& y);

/// A short sample of the style, for the legend.
void PaintSeriesSample(QPainter& painter, const SeriesStyle& style, const QRectF& area);

}  // namespace korvane
