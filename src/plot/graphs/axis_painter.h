// The ticks, labels and title of an axis that runs in any direction.
#pragma once

#include <QPainter>

#include "plot/graphs/scale.h"

namespace korvane {

/// Where texts or a plot already lie, each a convex polygon, which a further text keeps clear of.
using TakenPlaces = std::vector<QPolygonF>;

class AxisPainter {
public:
    /// The scale runs along `line`. Ticks and texts lie on the side of `outward`, a unit vector.
    AxisPainter(const Scale& scale, const QLineF& line, QPointF outward, const QFont& font);

    /// As many as have room for their labels.
    const std::vector<ScaleTick>& ticks() const { return ticks_; }

    /// How far the ticks and labels reach from the line, and the title beyond them.
    double labelDepth() const;
    double depth() const;

    /// Leaves out a label that would overlap a place in `taken`, and adds the others to it. A label is moved
    /// inside `within`, and left out when its tick is not inside.
    void PaintTicks(QPainter& painter, TakenPlaces& taken, const QRectF& within = kAnywhere) const;
    /// Along the line, beyond that distance from it, inside `within` and clear of `taken`: slid along the
    /// line as little as that needs, and left out when it fits nowhere beside the line. Adds its place to
    /// `taken`.
    void PaintTitle(QPainter& painter, const QString& title, double distance, TakenPlaces& taken,
                    const QRectF& within = kAnywhere) const;

    static constexpr QRectF kAnywhere{-1e9, -1e9, 2e9, 2e9};
    /// Both, for an axis that has its surroundings to itself.
    void Paint(QPainter& painter, const QString& title) const;

private:
    QSizeF SizeOf(const QString& label) const;
    /// The most that a label covers in that direction.
    double LabelExtent(QPointF direction) const;
    /// The title's place with its middle at `centre`, turned by `angle` degrees.
    QPolygonF TitlePlace(const QString& title, QPointF centre, double angle) const;
    /// Half the title's height, from the middle of its capitals to its farther edge.
    double TitleHalfHeight() const;

    QLineF line_;
    QPointF outward_;
    QFontMetricsF metrics_;
    std::vector<ScaleTick> ticks_;
};

/// Whether a convex place shares no more than a border with any of `taken`.
bool IsClear(const QPolygonF& place, const TakenPlaces& taken);

/// Plain text, with the middle of its capitals at that point.
void PaintCentredText(QPainter& painter, QPointF centre, const QString& text);

}  // namespace korvane
