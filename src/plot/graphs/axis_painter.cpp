#include "plot/graphs/axis_painter.h"

#include <ranges>

#include "base/angles.h"

namespace korvane {
namespace {

constexpr double kMajorTickLength = 5;
constexpr double kMinorTickLength = 2.5;
constexpr double kGap = 4;
constexpr double kLinesPerLabel = 1.7;
constexpr int kMostLabels = 10;
/// A title slides along its axis in steps of this share of the axis.
constexpr double kSlideStep = 1.0 / 64;
/// In pixels: places that only touch do not overlap.
constexpr double kTouching = 0.01;

double ExtentOf(QSizeF size, QPointF direction) {
    return size.width() * std::abs(direction.x()) + size.height() * std::abs(direction.y());
}

/// The point moved so that a box of that size around it lies within, where it can.
QPointF Inside(QPointF centre, QSizeF size, const QRectF& within) {
    const QRectF room =
        within.adjusted(size.width() / 2, size.height() / 2, -size.width() / 2, -size.height() / 2);
    if (room.isEmpty()) return centre;
    return {std::clamp(centre.x(), room.left(), room.right()),
            std::clamp(centre.y(), room.top(), room.bottom())};
}

/// The shadow of a polygon on a line through the origin, in units of the direction's length.
std::pair<double, double> ShadowOn(const QPolygonF& shape, QPointF direction) {
    const auto [low, high] = std::ranges::minmax(shape | std::views::transform([&](QPointF corner) {
                                                     return QPointF::dotProduct(corner, direction);
                                                 }));
    return {low, high};
}

/// Whether two convex polygons share more than a border: no line across an edge of either parts them.
bool Overlap(const QPolygonF& a, const QPolygonF& b) {
    const auto partedByAnEdgeOf = [&](const QPolygonF& shape) {
        for (qsizetype n = 0; n < shape.size(); ++n) {
            const QPointF edge = shape[(n + 1) % shape.size()] - shape[n];
            const double length = std::hypot(edge.x(), edge.y());
            if (length == 0) continue;
            const QPointF across(-edge.y() / length, edge.x() / length);
            const auto [aLow, aHigh] = ShadowOn(a, across);
            const auto [bLow, bHigh] = ShadowOn(b, across);
            if (aHigh <= bLow + kTouching || bHigh <= aLow + kTouching) return true;
        }
        return false;
    };
    return !a.isEmpty() && !b.isEmpty() && !partedByAnEdgeOf(a) && !partedByAnEdgeOf(b);
}

}  // namespace

bool IsClear(const QPolygonF& place, const TakenPlaces& taken) {
    return std::ranges::none_of(taken, [&](const QPolygonF& other) { return Overlap(place, other); });
}

AxisPainter::AxisPainter(const Scale& scale, const QLineF& line, QPointF outward, const QFont& font)
    : line_(line), outward_(outward), metrics_(font) {
    const auto fitting = [&](double room) {
        return std::min(TruncateToInt(line.length() / room), kMostLabels);
    };
    const double usualRoom = kLinesPerLabel * metrics_.height();
    ticks_ = scale.Ticks(fitting(usualRoom));
    const double neededRoom = LabelExtent({outward.y(), outward.x()}) + 3 * kGap;
    if (neededRoom > usualRoom) ticks_ = scale.Ticks(fitting(neededRoom));
}

QSizeF AxisPainter::SizeOf(const QString& label) const {
    return {metrics_.horizontalAdvance(label), metrics_.ascent()};
}

double AxisPainter::LabelExtent(QPointF direction) const {
    double extent = 0;
    for (const ScaleTick& tick : ticks_) extent = MaxOf(extent, ExtentOf(SizeOf(tick.label), direction));
    return extent;
}

double AxisPainter::labelDepth() const {
    return kMajorTickLength + kGap + LabelExtent(outward_);
}

double AxisPainter::depth() const {
    return labelDepth() + kGap + 2 * TitleHalfHeight();
}

void AxisPainter::PaintTicks(QPainter& painter, TakenPlaces& taken, const QRectF& within) const {
    for (const ScaleTick& tick : ticks_) {
        const QPointF foot = line_.pointAt(tick.share);
        if (!within.contains(foot)) continue;
        painter.drawLine(foot,
                         foot + outward_ * (tick.label.isEmpty() ? kMinorTickLength : kMajorTickLength));
        if (tick.label.isEmpty()) continue;

        QRectF box({}, SizeOf(tick.label));
        box.moveCenter(
            Inside(foot + outward_ * (kMajorTickLength + kGap + ExtentOf(box.size(), outward_) / 2),
                   box.size(), within));
        const QPolygonF place(box.adjusted(-kGap, 0, kGap, 0));
        if (!IsClear(place, taken)) continue;
        taken.push_back(place);
        PaintCentredText(painter, box.center(), tick.label);
    }
}

double AxisPainter::TitleHalfHeight() const {
    const double middle = metrics_.capHeight() / 2;
    return MaxOf(metrics_.ascent() - middle, metrics_.descent() + middle);
}

QPolygonF AxisPainter::TitlePlace(const QString& title, QPointF centre, double angle) const {
    const double halfWidth = metrics_.horizontalAdvance(title) / 2;
    const double halfHeight = TitleHalfHeight();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(angle);
    return turn.map(QPolygonF(QRectF(-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight)));
}

void AxisPainter::PaintTitle(QPainter& painter, const QString& title, double distance, TakenPlaces& taken,
                             const QRectF& within) const {
    // It reads from left to right, or upward.
    const bool upright = std::abs(line_.dx()) < std::abs(line_.dy()) / 4;
    double angle = ToDegrees(std::atan2(line_.dy(), line_.dx()));
    if (upright ? line_.dy() > 0 : line_.dx() < 0) angle += 180;

    // Beside the middle of the line where there is room, else as near to it as there is, but never beyond
    // an end of the line. Moved away from the line, it would cross the labels or the plot.
    const QPointF offset = outward_ * (distance + kGap + TitleHalfHeight());
    const double farthest = MaxOf(0.5 - metrics_.horizontalAdvance(title) / 2 / line_.length(), 0);
    for (double slide = 0; slide <= farthest; slide += kSlideStep) {
        for (const double share : {0.5 - slide, 0.5 + slide}) {
            const QPointF foot = line_.pointAt(share);
            const QPolygonF place = TitlePlace(title, foot + offset, angle);
            if (!within.contains(foot) || !within.contains(place.boundingRect()) || !IsClear(place, taken))
                continue;
            taken.push_back(place);
            painter.save();
            painter.translate(foot + offset);
            painter.rotate(angle);
            PaintCentredText(painter, {}, title);
            painter.restore();
            return;
        }
    }
}

void AxisPainter::Paint(QPainter& painter, const QString& title) const {
    TakenPlaces taken;
    PaintTicks(painter, taken);
    PaintTitle(painter, title, labelDepth(), taken);
}

void PaintCentredText(QPainter& painter, QPointF centre, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(centre + QPointF(-metrics.horizontalAdvance(text), metrics.capHeight()) / 2, text);
}

}  // namespace korvane
