/*
 * Turns a map of palette levels into an image, and draws cursors and ticks over it. ColourImage
 * works out the samples once for each column and row, then combines them for each pixel, with the
 * rows done in parallel. Cursor lines are first placed on the middles of bitmap pixels and then
 * drawn together with their outlines. TicksAlong gives offsets along the whole axis, from which
 * DrawTicks takes those in view.
 */
#include "plot/image/image_painting.h"

#include <ranges>

#include "base/error.h"
#include "base/parallel.h"
#include "base/text.h"
#include "platform/qt_text.h"

namespace korvane {
namespace {

constexpr QRgb kDiagonalColour = 0xFF007F00;
/// A pale edge on each side shows a dark line on a dark image, and the line itself shows on a pale one, so
/// the cursors are seen on every palette.
constexpr QRgb kOutlineColour = 0xE0FFFFFF;
// Two pixels more than the line itself, so one shows on each side.
constexpr double kOutlineWidth = 3;
constexpr int kTickPixels = 3;
constexpr double kLeastTickSpacingPixels = 4;
constexpr int kTickDigits = 6;

/// The two neighbouring points that a pixel takes its colour from.
struct Sample {
    int before;
    int after;
    int weight;  ///< of `after`, out of 256
};

// `scale` is in pixels for each point, and `points` must be at least 1.
std::vector<Sample> SamplesAlong(int firstPixel, int pixels, double scale, int points, bool interpolate) {
    std::vector<Sample> samples;
    for (int pixel = firstPixel; pixel < firstPixel + pixels; ++pixel) {
        const double centre = (pixel + 0.5) / scale;
        // Points sit at the middles of their squares, hence the half. At a scale of 4, pixel 5 has
        // its centre at 1.375: interpolated, that is position 0.875, with points 0 and 1 and a
        // weight of 224; otherwise it is point 1 alone. The clamp extends the outermost points to
        // the edges.
        const double position =
            std::clamp(interpolate ? centre - 0.5 : std::floor(centre), 0.0, points - 1.0);
        const int before = TruncateToInt(position);
        samples.push_back({before, std::min(before + 1, points - 1), RoundToInt(256 * (position - before))});
    }
    return samples;
}

QRgb Blend(QRgb from, QRgb to, int weight) {
    // Adding 128 rounds to the nearest: 10 and 20 with a weight of 64 give 13. A weight of 256
    // gives exactly `to`.
    const auto mixed = [weight](int a, int b) { return (a * (256 - weight) + b * weight + 128) / 256; };
    return qRgb(mixed(qRed(from), qRed(to)), mixed(qGreen(from), qGreen(to)), mixed(qBlue(from), qBlue(to)));
}

/// Draws a mark from `foot` and centres the value beyond it, unless that would cover the label before.
void DrawTick(QPainter& painter, double value, QPoint foot, QPoint outward, QRect& previousLabel) {
    painter.drawLine(foot, foot + outward * kTickPixels);
    const QString text = GeneralText(value, kTickDigits);
    // The extra 6 pixels keep neighbouring labels apart.
    QRect label(QPoint(), painter.fontMetrics().size(Qt::TextSingleLine, text) + QSize(6, 0));
    label.moveCenter(foot + QPoint(outward.x() * (kTickPixels + label.width() / 2),
                                   outward.y() * (kTickPixels + label.height() / 2 + 1)));
    // The mark stays without its label, and the next label is still compared with the last one
    // drawn.
    if (label.intersects(previousLabel)) return;
    painter.drawText(label, Qt::AlignCenter, text);
    previousLabel = label;
}

}  // namespace

std::vector<Tick> TicksAlong(const TickAxis& axis, double length) {
    const double span = axis.last - axis.first;
    const double spacing = length * axis.step / span;
    // Written as a negation so that NaN fails too. A spacing so small that the quotient overflows
    // gives no ticks.
    if (!(axis.step > 0 && spacing > 0 && std::isfinite(kLeastTickSpacingPixels / spacing))) return {};

    // A step far beyond the axis gives a spacing of infinite pixels: it still takes one step, not 0.
    const double step = axis.step * std::max(1.0, std::ceil(kLeastTickSpacingPixels / spacing));
    // What rounding leaves of 0, or of the gap to the end of the axis.
    const double noise = 1e-9 * std::min(step, span);
    std::vector<Tick> ticks;
    // A tick that would fall on the end of the axis is left out.
    for (int k = 0; k * step < span - noise; ++k) {
        const double value = axis.first + k * step;
        ticks.push_back({std::abs(value) < noise ? 0 : value, k * step / span * length});
    }
    return ticks;
}

QImage ColourImage(const LevelMap& levels, const Palette& colours, QSizeF scale, const QRect& part,
                   bool interpolate) {
    if (part.isEmpty()) return {};
    // Multiplied as doubles, since the product could overflow an int.
    const bool fits = 1.0 * sizeof(QRgb) * part.width() * part.height() <= MemoryLimitBytes();
    // An invalid size gives a null image, so a picture over the limit and a failed allocation end
    // in the same error.
    QImage image(fits ? part.size() : QSize(), QImage::Format_RGB32);
    if (image.isNull()) {
        throw OperationError(
            Concat("A picture of ", part.width(), " × ", part.height(), " pixels is too large"));
    }

    const auto columns = SamplesAlong(part.left(), part.width(), scale.width(), levels.nx(), interpolate);
    const auto rows = SamplesAlong(part.top(), part.height(), scale.height(), levels.ny(), interpolate);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    ParallelFor(rows.size(), columns.size(), [&](std::size_t y) {
        const Sample row = rows[y];
        // Rows of 32-bit pixels have no padding, so row y starts at y times the width. Each task
        // writes only its own row.
        std::ranges::transform(columns, pixels + y * columns.size(), [&](const Sample& column) {
            // Each level is an index into the palette, so the palette must reach the highest one.
            // Colours are blended, not levels, and a blend need not be in the palette.
            const auto at = [&](int i, int j) { return colours[levels(i, j)]; };
            if (!interpolate) return at(column.before, row.before);
            const auto inRow = [&](int j) {
                return Blend(at(column.before, j), at(column.after, j), column.weight);
            };
            return Blend(inRow(row.before), inRow(row.after), row.weight);
        });
    });
    return image;
}

void DrawCursorLines(QPainter& painter, const CursorLines& lines, const QRect& bounds, QSizeF stretch,
                     double zoom) {
    // A line stays thin at any zoom, and runs through the middle of its pixel of the bitmap.
    const auto pixelOf = [&](QPointF point) {
        // At a zoom of 4, a coordinate of 2.7 in the bitmap belongs to pixel 2, which covers 8 to
        // 11, and the line goes to 10.
        const auto along = [zoom](double pixel) { return std::floor((std::floor(pixel) + 0.5) * zoom); };
        return bounds.topLeft() +
               QPointF(along(point.x() * stretch.width()), along(point.y() * stretch.height()));
    };
    std::vector<ColouredLine> drawn;
    for (int cursor = 0; cursor < 2; ++cursor) {
        const QPointF at = pixelOf(lines.crossings[cursor]);
        drawn.emplace_back(kCursorColours[cursor].y, QLineF(bounds.left(), at.y(), bounds.right(), at.y()));
        drawn.emplace_back(kCursorColours[cursor].x, QLineF(at.x(), bounds.top(), at.x(), bounds.bottom()));
    }
    if (lines.diagonal)
        drawn.emplace_back(kDiagonalColour, QLineF(pixelOf(lines.crossings[0]), pixelOf(lines.crossings[1])));
    DrawOutlinedLines(painter, drawn);
}

void DrawOutlinedLines(QPainter& painter, std::span<const ColouredLine> lines) {
    painter.save();
    painter.setPen(QPen(QColor::fromRgba(kOutlineColour), kOutlineWidth));
    // The outlines all come first, so that none covers the coloured part of another line where
    // they cross.
    for (const QLineF& line : std::views::values(lines)) painter.drawLine(line);
    for (const auto& [colour, line] : lines) {
        // This constructor ignores the alpha of the colour, while fromRgba above keeps it for the
        // outline.
        painter.setPen(QColor(colour));
        painter.drawLine(line);
    }
    painter.restore();
}

void DrawTicks(QPainter& painter, const TickAxis& x, const TickAxis& y, const QRect& bounds,
               const QRect& visible) {
    QRect previousLabel;
    for (const Tick& tick : TicksAlong(x, bounds.width())) {
        // Offsets are taken from `bounds`, the whole image, but the marks hang from the edge of
        // the visible part. They start one pixel outside it, so the painter needs room below and
        // to the left.
        const QPoint at(bounds.left() + RoundToInt(tick.offset), visible.bottom());
        if (visible.contains(at)) DrawTick(painter, tick.value, at + QPoint(0, 1), {0, 1}, previousLabel);
    }
    // Otherwise the last label of x could suppress the first one of y.
    previousLabel = {};
    for (const Tick& tick : TicksAlong(y, bounds.height())) {
        const QPoint at(visible.left(), bounds.top() + RoundToInt(tick.offset));
        if (visible.contains(at)) DrawTick(painter, tick.value, at - QPoint(1, 0), {-1, 0}, previousLabel);
    }
}

}  // namespace korvane
