#include "plot/graphs/axis_painter.h"

#include "base/angles.h"

namespace korvane {
namespace {

constexpr double kMajorTickLength = 5;
constexpr double kMinorTickLength = 2.5;
constexpr double kGap = 4;
constexpr double kLinesPerLabel = 1.7;
constexpr int kMostLabels = 10;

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

}  // namespace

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
    return labelDepth() + kGap + metrics_.height();
}

void AxisPainter::PaintTicks(QPainter& painter, std::vector<QRectF>& taken, const QRectF& within) const {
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
        if (std::ranges::any_of(taken, [&](const QRectF& other) { return other.intersects(box); })) continue;
        taken.push_back(box.adjusted(-kGap, 0, kGap, 0));
        PaintCentredText(painter, box.center(), tick.label);
    }
}

void AxisPainter::PaintTitle(QPainter& painter, const QString& title, double distance,
                             const QRectF& within) const {
    // An axis zoomed out of sight keeps no title, which would float over the plot.
    if (!within.contains(line_.center())) return;
    // It reads from left to right, or upward.
    const bool upright = std::abs(line_.dx()) < std::abs(line_.dy()) / 4;
    double angle = ToDegrees(std::atan2(line_.dy(), line_.dx()));
    if (upright ? line_.dy() > 0 : line_.dx() < 0) angle += 180;

    painter.save();
    // Turned any way, the text stays within a square as wide as it is.
    const double side = std::max(metrics_.horizontalAdvance(title), metrics_.height());
    painter.translate(
        Inside(line_.center() + outward_ * (distance + kGap + metrics_.height() / 2), {side, side}, within));
    painter.rotate(angle);
    PaintCentredText(painter, {}, title);
    painter.restore();
}

void AxisPainter::Paint(QPainter& painter, const QString& title) const {
    std::vector<QRectF> taken;
    PaintTicks(painter, taken);
    PaintTitle(painter, title, labelDepth());
}

void PaintCentredText(QPainter& painter, QPointF centre, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(centre + QPointF(-metrics.horizontalAdvance(text), metrics.capHeight()) / 2, text);
}

}  // namespace korvane
