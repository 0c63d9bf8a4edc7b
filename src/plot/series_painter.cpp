/*
 * Paints a series by first thinning it to runs, about one for each pixel column that the curve
 * passes, and then stroking only those. RunsOf builds the runs; PaintSeries hands them to
 * SeriesPainter, error bars first, then dots, then the line, so that the curve lies on top of its
 * bars. The painter's pen is shared state: PaintSeries sets it before each step, and the methods
 * that stroke flush before they return.
 */
#include "plot/series_painter.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/parallel.h"

namespace korvane {
namespace {

constexpr double kPointRadius = 2;
constexpr double kWhiskerHalfWidth = 2;
/// Beyond this many points a line is a solid band, and smoothing it only costs time.
constexpr std::size_t kMostSmoothedPoints = 4000;

/// Consecutive points that fall into one pixel column, or that all lie beyond one side of the area.
struct Run {
    double column;
    bool joinsPrevious;
    CurvePoint first;
    CurvePoint last;
    double lowest;
    double highest;
};

// Works on blocks of points in parallel. A block cannot see the runs of the one before, so a
// column that spans the seam gives two runs, the second with joinsPrevious set.
std::vector<Run> RunsOf(std::span<const CurvePoint> points, const QRectF& area, const AxisScale& x,
                        const AxisScale& y) {
    const auto canShow = [&](std::size_t n) { return x.CanShow(points[n].x) && y.CanShow(points[n].y); };
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        std::vector<Run> runs;
        bool joined = begin > 0 && canShow(begin - 1);
        for (std::size_t n = begin; n < end; ++n) {
            // Takes the state of the point before and stores that of this one. For the values 5,
            // NaN, 7 the third point finds false here, which leaves the gap.
            const bool joinsPrevious = std::exchange(joined, canShow(n));
            if (!joined) continue;
            const CurvePoint point = points[n];
            // With a left edge of 50, points left of pixel 49 all share column 48, so a long
            // stretch out of view costs one run. PaintSeries widens the drawn area by only 1, so
            // that column stays outside it.
            const double column =
                std::floor(std::clamp(x.PixelOf(point.x), area.left() - 2, area.right() + 2));
            if (joinsPrevious && !runs.empty() && runs.back().column == column) {
                Run& run = runs.back();
                run.last = point;
                run.lowest = std::min(run.lowest, point.y);
                run.highest = std::max(run.highest, point.y);
            } else {
                runs.push_back({column, joinsPrevious, point, point, point.y, point.y});
            }
        }
        return runs;
    };
    std::vector<Run> runs;
    // Keeps the order of the points, as joinsPrevious refers to the run just before it in this
    // list.
    for (const auto& block : ParallelPartials(points.size(), 4, ofBlock))
        runs.insert(runs.end(), block.begin(), block.end());
    return runs;
}

/// The part of a stroke inside the area. QPainter's own clipping fails on coordinates that are far away.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& area) {
    // Fractions of the line's length, narrowed by one axis after the other. From x = -100 to 300
    // in an area from 0 to 200, enter becomes 100 / 400 = 0.25 and leave 300 / 400 = 0.75.
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double change, double low, double high) {
        if (change == 0) return start >= low && start <= high;
        enter = std::max(enter, std::min((low - start) / change, (high - start) / change));
        leave = std::min(leave, std::max((low - start) / change, (high - start) / change));
        return enter <= leave;
    };
    if (!narrow(line.x1(), line.dx(), area.left(), area.right())) return std::nullopt;
    if (!narrow(line.y1(), line.dy(), area.top(), area.bottom())) return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

/// Half way to white, so that a curve stands out from its dense error bars.
QColor Paled(QColor colour) {
    // The colour's alpha is not carried over: the result is opaque.
    return {(colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2};
}

class SeriesPainter {
public:
    SeriesPainter(QPainter& painter, const QRectF& area, const AxisScale& x, const AxisScale& y)
        : painter_(painter), area_(area), x_(x), y_(y) {}

    void DrawLine(const std::vector<Run>& runs) {
        for (std::size_t n = 0; n < runs.size(); ++n) {
            const Run& run = runs[n];
            if (run.joinsPrevious) Stroke({PixelOf(runs[n - 1].last), PixelOf(run.first)});
            if (run.first == run.last && run.lowest == run.highest) continue;
            Stroke({PixelOf(run.first), PixelOf(run.last)});
            // For y values 3, 9, 1, 4 in one column, the stroke above goes from 3 to 4 and this
            // one from 1 to 9.
            Stroke({PixelOf({run.first.x, run.lowest}), PixelOf({run.first.x, run.highest})});
        }
        Flush();
    }

    /// Points that no line reaches would otherwise be invisible.
    void DrawLonePoints(const std::vector<Run>& runs) {
        for (std::size_t n = 0; n < runs.size(); ++n) {
            const bool joinsNext = n + 1 < runs.size() && runs[n + 1].joinsPrevious;
            if (!runs[n].joinsPrevious && !joinsNext && runs[n].first == runs[n].last)
                Dot(PixelOf(runs[n].first));
        }
    }

    /// One dot for each patch of 2 × 2 pixels that holds a point.
    void DrawPoints(std::span<const CurvePoint> points) {
        const auto patchOf = [](double offset) { return static_cast<std::size_t>(offset / 2); };
        // The 1 is for the far edge, which contains() counts as inside: at height 100, offset 100
        // falls into patch 50, the 51st.
        const std::size_t rows = patchOf(area_.height()) + 1;
        std::vector<bool> drawn((patchOf(area_.width()) + 1) * rows);
        for (const CurvePoint& point : points) {
            if (!x_.CanShow(point.x) || !y_.CanShow(point.y)) continue;
            const QPointF pixel = PixelOf(point);
            // Must come before the patch is computed, as a negative offset has no valid unsigned
            // index.
            if (!area_.contains(pixel)) continue;
            // auto is a reference into the vector<bool> here, so setting seen marks the patch; a
            // plain bool would be a copy.
            auto seen = drawn[patchOf(pixel.x() - area_.left()) * rows + patchOf(pixel.y() - area_.top())];
            if (!seen) Dot(pixel);
            seen = true;
        }
    }

    void DrawErrorBars(const std::vector<Run>& runs) {
        for (const Run& run : runs) {
            if (run.highest < 0) continue;
            // One bar covers the whole run: values from 100 to 144 give a bar from 90 to 156.
            const double lowest = std::max(run.lowest, 0.0);
            const QPointF bottom = PixelOf({run.first.x, lowest - std::sqrt(lowest)});
            const QPointF top = PixelOf({run.first.x, run.highest + std::sqrt(run.highest)});
            const QPointF whisker(kWhiskerHalfWidth, 0);
            Stroke({bottom, top});
            for (const QPointF end : {bottom, top}) Stroke({end - whisker, end + whisker});
        }
        Flush();
    }

private:
    QPointF PixelOf(CurvePoint point) const { return {x_.PixelOf(point.x), y_.PixelOf(point.y)}; }

    void Dot(QPointF pixel) {
        if (area_.contains(pixel)) painter_.drawEllipse(pixel, kPointRadius, kPointRadius);
    }

    /// Strokes that follow each other are drawn as one line, so that a dash pattern runs on.
    void Stroke(const QLineF& line) {
        const auto visible = Clipped(line, area_);
        if (!visible) return;
        // A stroke cut off at the area's edge ends elsewhere than the next one begins, which
        // starts a new line instead of joining the two along the edge.
        if (!pending_.isEmpty() && pending_.back() != visible->p1()) Flush();
        if (pending_.isEmpty()) pending_ << visible->p1();
        pending_ << visible->p2();
    }

    void Flush() {
        painter_.drawPolyline(pending_);
        pending_.clear();
    }

    QPainter& painter_;
    QRectF area_;
    const AxisScale& x_;
    const AxisScale& y_;
    QPolygonF pending_;
};

}  // namespace

void PaintSeries(QPainter& painter, const ChartSeries& series, const QRectF& area, const AxisScale& x,
                 const AxisScale& y) {
    const SeriesStyle& style = series.style;
    const std::vector<Run> runs = RunsOf(series.data.points, area, x, y);
    SeriesPainter drawing(painter, area.adjusted(-1, -1, 1, 1), x, y);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Paled(style.LineColor), 1));
    if (series.DrawsErrorBars()) drawing.DrawErrorBars(runs);

    painter.setPen(QPen(style.LineColor, 1));
    painter.setBrush(style.LineColor);
    painter.setRenderHint(QPainter::Antialiasing, series.data.points.size() <= kMostSmoothedPoints);
    style.DrawPoints ? drawing.DrawPoints(series.data.points) : drawing.DrawLonePoints(runs);

    // Set after the dots, whose outline needs a solid pen even when the line is dashed or absent.
    painter.setPen(QPen(style.LineColor, 1, style.LineStyle));
    if (style.LineStyle != Qt::NoPen) drawing.DrawLine(runs);
}

void PaintSeriesSample(QPainter& painter, const SeriesStyle& style, const QRectF& area) {
    painter.setPen(QPen(style.LineColor, 2, style.LineStyle));
    painter.drawLine(QLineF(area.left(), area.center().y(), area.right(), area.center().y()));
    painter.setPen(style.LineColor);
    painter.setBrush(style.LineColor);
    if (style.DrawPoints) painter.drawEllipse(area.center(), kPointRadius + 1, kPointRadius + 1);
}

}  // namespace korvane
