// The ticks, labels and title of an axis that runs in any direction.
#pragma once

#include <QPainter>

#include "plot/graphs/scale.h"

namespace korvane {

class AxisPainter {
public:
    /// The scale runs along `line`. Ticks and texts lie on the side of `outward`, a unit vector.
    AxisPainter(const Scale& scale, const QLineF& line, QPointF outward, const QFont& font);

    /// As many as have room for their labels.
    const std::vector<ScaleTick>& ticks() const { return ticks_; }

    /// How far the ticks and labels reach from the line, and the title beyond them.
    double labelDepth() const;
    double depth() const;

    /// Leaves out a label that would touch one in `taken`, and adds the others to it. A label is moved inside
    /// `within`, and left out when its tick is not inside.
    void PaintTicks(QPainter& painter, std::vector<QRectF>& taken, const QRectF& within = kAnywhere) const;
    /// Along the line, beyond that distance from it, and moved inside `within`; left out when the middle of
    /// the line is not inside.
    void PaintTitle(QPainter& painter, const QString& title, double distance,
                    const QRectF& within = kAnywhere) const;

    static constexpr QRectF kAnywhere{-1e9, -1e9, 2e9, 2e9};
    /// Both, for an axis that has its surroundings to itself.
    void Paint(QPainter& painter, const QString& title) const;

private:
    QSizeF SizeOf(const QString& label) const;
    /// The most that a label covers in that direction.
    double LabelExtent(QPointF direction) const;

    QLineF line_;
    QPointF outward_;
    QFontMetricsF metrics_;
    std::vector<ScaleTick> ticks_;
};

/// Plain text, with the middle of its capitals at that point.
void PaintCentredText(QPainter& painter, QPointF centre, const QString& text);

}  // namespace korvane
