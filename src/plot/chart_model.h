// What the 1D chart shows: its axes and its series, and the ranges that follow from them.
#pragma once

#include <QColor>
#include <QString>

#include <array>

#include "spectra/plotted_curve.h"

namespace korvane {

struct ChartAxis {
    QString Title;
    ValueRange limits{0, 1};  ///< used while AutoSizing is off
    bool AutoSizing = true;
    bool LogScale = false;
    bool GridLines = true;
};

struct ChartAppearance {
    QString GraphTitle;
    ChartAxis XAxis;
    ChartAxis YAxis;
};

struct SeriesStyle {
    QColor LineColor;
    Qt::PenStyle LineStyle = Qt::SolidLine;
    bool DrawPoints = false;
};

struct ChartSeries {
    PlottedSeries data;
    SeriesStyle style;
    bool Active = true;
    bool hasErrors = false;  ///< each point has the counting error √y
    bool ShowErrorBars = false;

    bool DrawsErrorBars() const { return hasErrors && ShowErrorBars; }
};

struct ChartRanges {
    ValueRange x;
    ValueRange y;

    bool IsConsistent() const { return x.min < x.max && y.min < y.max; }
};

struct ChartModel : ChartAppearance {
    static constexpr int kSeriesCount = 8;

    std::array<ChartSeries, kSeriesCount> series;

    /// An automatic X axis holds all active points; an automatic Y axis those within the X range. Manual
    /// limits may be inconsistent; otherwise the ends are finite, and positive on a logarithmic axis.
    ChartRanges Ranges() const;
};

}  // namespace korvane
