// Painting a map in false colours, with its cursor lines and tick marks.
#pragma once

#include <QImage>
#include <QPainter>

#include <span>
#include <vector>

#include "plot/image/levels.h"
#include "plot/image/palettes.h"

namespace korvane {

/// The colours of a cursor's two lines, and of the boxes that show their positions.
struct CursorColours {
    QRgb x;
    QRgb y;
};
inline constexpr CursorColours kCursorColours[] = {{0xFFFF0000, 0xFF7F0000}, {0xFF0000FF, 0xFF00007F}};

/// Positions count in points: point (i, j) covers i to i + 1 and j to j + 1.
struct CursorLines {
    std::array<QPointF, 2> crossings;
    bool diagonal = false;  ///< a line joins the two crossings
};

/// Ticks stand at `first`, `first + step` ... below `last`. A step that is not above 0 gives none.
struct TickAxis {
    double first = 0;
    double last = 0;
    double step = 0;
};

struct Tick {
    double value;
    double offset;  ///< pixels from the start of the axis
};

/// The ticks of an axis of that length in pixels, thinned out where they would run together.
std::vector<Tick> TicksAlong(const TickAxis& axis, double length);

/// The `part` of a picture that gives each point `scale` pixels. Only that part is computed.
QImage ColourImage(const LevelMap& levels, const Palette& colours, QSizeF scale, const QRect& part,
                   bool interpolate);

/// A line of a cursor, drawn in that colour.
using ColouredLine = std::pair<QRgb, QLineF>;

/// Draws each line with a thin pale outline, which keeps it visible on any picture. The outlines go first,
/// so that none covers another line.
void DrawOutlinedLines(QPainter& painter, std::span<const ColouredLine> lines);

/// Draws on a picture that covers `bounds`, and shows a bitmap of `stretch` pixels a point at that zoom.
void DrawCursorLines(QPainter& painter, const CursorLines& lines, const QRect& bounds, QSizeF stretch,
                     double zoom);

/// Draws below and left of `visible`, which is the part of `bounds` that is on screen.
void DrawTicks(QPainter& painter, const TickAxis& x, const TickAxis& y, const QRect& bounds,
               const QRect& visible);

}  // namespace korvane
