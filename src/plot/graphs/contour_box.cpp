/*
 * Turns mouse events on a contour map into zooms and into releases in data coordinates, and paints
 * cursors over it. The zoom lives here, not in the graph: the maker given to the base class reads
 * `zoom_` whenever it builds one, so a change takes effect through Replot. Whether Ctrl was down
 * is noted at the press and decides both the overlay during the drag and the outcome at the
 * release.
 */
#include "plot/graphs/contour_box.h"

#include <QMouseEvent>

#include "platform/messages.h"
#include "plot/image/image_painting.h"

namespace korvane {
namespace {

/// In pixels. A smaller rectangle is a click.
constexpr double kSmallestZoom = 4;

}  // namespace

ContourBox::ContourBox(const QString& name, const ContourMaker& make)
    : PaintBox(
          name, [this, make](QSize size) { return make(size, zoom_); }, Qt::AlignLeft | Qt::AlignTop) {
    setCursor(Qt::CrossCursor);
}

void ContourBox::ShowWholeMap() {
    zoom_.reset();
    Replot();
}

void ContourBox::SetCursor(int cursor, MapPosition position) {
    cursors_[cursor] = position;
    update();
}

void ContourBox::EraseCursors() {
    cursors_ = {};
    update();
}

void ContourBox::ShowCursors(bool shown) {
    cursorsShown_ = shown;
    update();
}

void ContourBox::PaintOverlay(QPainter& painter) {
    const QRectF area = map().area();
    std::vector<ColouredLine> lines;
    for (std::size_t n = 0; n < cursors_.size(); ++n) {
        const std::optional<MapPosition> cursor = cursors_[n];
        if (!cursorsShown_ || !cursor) continue;
        const QPointF at = map().PixelOf(*cursor);
        const QRgb colour = kCursorColours[n].x;
        // Tests the two lines separately, so a cursor that a zoom has put out of range in x alone
        // still shows its horizontal line.
        if (map().Contains({at.x(), area.top()}))
            lines.emplace_back(colour, QLineF(at.x(), area.top(), at.x(), area.bottom()));
        if (map().Contains({area.left(), at.y()}))
            lines.emplace_back(colour, QLineF(area.left(), at.y(), area.right(), at.y()));
    }
    DrawOutlinedLines(painter, lines);
    // While a zoom rectangle is being dragged, it takes the place of the base class's overlay.
    if (const auto line = drag(); zooming_ && line)
        return PaintMarker(painter, QRectF(line->p1(), line->p2()));
    PaintBox::PaintOverlay(painter);
}

void ContourBox::mousePressEvent(QMouseEvent* event) {
    zooming_ = event->modifiers() & Qt::ControlModifier;
    PaintBox::mousePressEvent(event);
}

void ContourBox::mouseReleaseEvent(QMouseEvent* event) {
    // Release reads drag(), so it runs before the base class gets the event.
    Guarded([&] { Release(*event); });
    PaintBox::mouseReleaseEvent(event);
}

void ContourBox::Release(const QMouseEvent& event) {
    const QPointF end = event.position();
    // Without a drag both ends coincide, which makes an empty rectangle and so a click.
    const QPointF start = drag().value_or(QLineF(end, end)).p1();
    const bool inside = map().Contains(end);
    // Positions are taken before `zoom_` changes, in the coordinates of the map on which the
    // button was released.
    const ContourRelease release{
        .button = event.button(),
        .from = map().PositionAt(start),
        .at = map().PositionAt(end),
        .crossSection = event.button() == Qt::LeftButton && event.modifiers() & Qt::ShiftModifier};

    if (std::exchange(zooming_, false)) {
        // The part outside the map does not count: a drag that covers 3 by 200 pixels of it is a
        // click and resets the zoom.
        const QRectF chosen = QRectF(start, end).normalized() & map().area();
        const bool click = chosen.width() < kSmallestZoom || chosen.height() < kSmallestZoom;
        zoom_ = click ? std::nullopt : std::optional(Box(release.from, release.at));
        Replot();
    }
    if (inside) emit released(release);
}

}  // namespace korvane
