/*
 * Shows a map of levels in a scrolled viewport and reports presses, moves and wheel turns as
 * signals. The geometry is worked out on demand from the map's size, the stretch, the zoom and the
 * scroll bars: SizeAt gives the size, Bounds places it, and painting, PositionAt and PixelAt all
 * start from Bounds, so that they agree. A change that affects the size must go through
 * UpdateScrollBars, which also asks for a repaint.
 */
#include "plot/image/image_view.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "base/error.h"

namespace korvane {
namespace {

constexpr int kScrollStepPixels = 20;
constexpr double kWheelUnitsPerNotch = 120;
/// Keeps every pixel coordinate well inside an int.
constexpr double kLongestSidePixels = 1 << 26;

// Content that fits gets the range 0 to 0, so there is nothing to scroll. Content of 1000 pixels
// in a room of 300 scrolls from 0 to 700.
void SetScrollRange(QScrollBar& bar, int content, int room) {
    bar.setRange(0, std::max(0, content - room));
    bar.setPageStep(room);
    bar.setSingleStep(kScrollStepPixels);
}

}  // namespace

ImageView::ImageView(const QString& name) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
    viewport()->setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held, and hovered would be silent
    // otherwise.
    viewport()->setMouseTracking(true);
}

void ImageView::SetLevels(LevelMap levels) {
    imageMap = std::move(levels);
    UpdateScrollBars();
}

void ImageView::SetColours(const Palette& colours) {
    colours_ = colours;
    viewport()->update();
}

void ImageView::SetInterpolation(bool interpolate) {
    interpolate_ = interpolate;
    viewport()->update();
}

void ImageView::SetStretch(QSizeF stretch) {
    stretch_ = stretch;
    UpdateScrollBars();
}

void ImageView::SetZoom(double zoom) {
    // Read before zoom_ changes, because PositionAt divides by the current zoom. The scroll ranges
    // must then be renewed before CentreOn, since a bar clamps its value to its range.
    const QPointF middle = PositionAt(ImageArea().center());
    zoom_ = zoom;
    UpdateScrollBars();
    CentreOn(middle);
}

void ImageView::ZoomToFit() {
    const QSizeF room = maximumViewportSize().shrunkBy(TickMargins());
    if (imageMap.nx() == 0 || room.isEmpty()) return;
    SetZoom(std::min(room.width() / imageMap.nx(), room.height() / imageMap.ny()));
}

void ImageView::CentreOn(QPointF position) {
    // A higher scroll value moves the image left or up, so a position 200 pixels right of the
    // centre needs 200 more. Near an edge the bars clamp, and the position stays off centre.
    const QPointF shift = PixelAt(position) - ImageArea().center();
    horizontalScrollBar()->setValue(RoundToInt(horizontalScrollBar()->value() + shift.x()));
    verticalScrollBar()->setValue(RoundToInt(verticalScrollBar()->value() + shift.y()));
}

void ImageView::ShowLines(const CursorLines& lines) {
    lines_ = lines;
    viewport()->update();
}

void ImageView::ShowTicks(const TickAxis& x, const TickAxis& y) {
    xTicks_ = x;
    yTicks_ = y;
    viewport()->update();
}

void ImageView::EraseLinesAndTicks() {
    // Default axes have a step of 0 and so no ticks. The repaint that ShowTicks asks for removes
    // the lines too.
    lines_.reset();
    ShowTicks({}, {});
}

QImage ImageView::Bitmap() const {
    const QRect bounds(QPoint(), SizeAt(1));
    if (bounds.isEmpty()) throw OperationError("The image has no points");
    QImage bitmap = ColourImage(imageMap, colours_, stretch_, bounds, interpolate_);
    if (lines_) {
        QPainter painter(&bitmap);
        DrawCursorLines(painter, *lines_, bounds, stretch_, 1);
    }
    return bitmap;
}

QPointF ImageView::PositionAt(QPointF pixel) const {
    // With the image's left edge at 50, a zoom of 2 and a stretch of 3, pixel 110 is 30 bitmap
    // pixels in, which is position 10. PixelAt goes the same way back.
    const QPointF inBitmap = (pixel - Bounds().topLeft()) / zoom_;
    return {inBitmap.x() / stretch_.width(), inBitmap.y() / stretch_.height()};
}

QPointF ImageView::PixelAt(QPointF position) const {
    return Bounds().topLeft() +
           QPointF(position.x() * stretch_.width(), position.y() * stretch_.height()) * zoom_;
}

QMargins ImageView::TickMargins() const {
    const int line = fontMetrics().height();
    return {fontMetrics().horizontalAdvance("-0.0000"), line / 2, line / 2, line + line / 2};
}

QSize ImageView::SizeAt(double zoom) const {
    const auto side = [zoom](int points, double stretch) {
        // A map with points keeps at least one pixel a side, however small the zoom; only a map
        // without points has size 0.
        return points == 0 ? 0 : RoundToInt(std::clamp(points * stretch * zoom, 1.0, kLongestSidePixels));
    };
    return {side(imageMap.nx(), stretch_.width()), side(imageMap.ny(), stretch_.height())};
}

QRect ImageView::Bounds() const {
    const QSize size = SizeAt(zoom_);
    // A smaller image is centred in the spare room: 300 pixels in an area of 400 start 50 in. A
    // larger one has no spare room and is moved by the scroll bars alone.
    const QSize spare = (ImageArea().size() - size).expandedTo({0, 0});
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {ImageArea().topLeft() + QPoint(spare.width() / 2, spare.height() / 2) - scrolled, size};
}

void ImageView::UpdateScrollBars() {
    // An image that fits without the bars must not keep them because they take its room.
    const QSize size = SizeAt(zoom_);
    const QSize withoutBars = maximumViewportSize().shrunkBy(TickMargins());
    const QSize room = size.boundedTo(withoutBars) == size ? withoutBars : ImageArea().size();
    SetScrollRange(*horizontalScrollBar(), size.width(), room.width());
    SetScrollRange(*verticalScrollBar(), size.height(), room.height());
    viewport()->update();
}

void ImageView::Paint(QPainter& painter) const {
    const QRect bounds = Bounds();
    const QRect visible = bounds & ImageArea();
    if (visible.isEmpty()) return;

    const double density = devicePixelRatio();
    // The part is counted in device pixels from the image's corner, and the scale below grows by
    // the same density. At a density of 2, a visible 300 by 200 is computed as 600 by 400 and
    // stays sharp.
    const QRect part((visible.topLeft() - bounds.topLeft()) * density, visible.size() * density);
    painter.drawImage(visible,
                      ColourImage(imageMap, colours_, stretch_ * zoom_ * density, part, interpolate_));

    painter.setPen(palette().color(QPalette::Text));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so this frame
    // runs just outside the visible image.
    painter.drawRect(visible.adjusted(-1, -1, 0, 0));
    DrawTicks(painter, xTicks_, yTicks_, bounds, visible);
    // Set only after the ticks, which lie outside this rectangle; it keeps the cursor lines off
    // the margins.
    painter.setClipRect(visible);
    if (lines_) DrawCursorLines(painter, *lines_, bounds, stretch_, zoom_);
}

void ImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    // A message box would ask for another paint, and so for another box.
    try {
        Paint(painter);
    } catch (const std::exception& error) {
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, error.what());
    }
}

void ImageView::resizeEvent(QResizeEvent* /*event*/) {
    UpdateScrollBars();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    // The margins cover parts of a large image, and a cursor must not land on a point that is not seen.
    if (Bounds().contains(event->pos()) && !ImageArea().contains(event->pos())) return;
    // A press beside the image gets here too, with a position outside the map, so receivers must
    // check the range.
    emit pressed(event->button(), PositionAt(event->position()));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(PositionAt(event->position()));
}

void ImageView::wheelEvent(QWheelEvent* event) {
    // A purely horizontal turn is left to the scroll area. A vertical one scrolls nothing here and
    // is only reported.
    if (event->angleDelta().y() == 0) return QAbstractScrollArea::wheelEvent(event);
    emit wheelTurned(event->angleDelta().y() / kWheelUnitsPerNotch);
}

}  // namespace korvane
