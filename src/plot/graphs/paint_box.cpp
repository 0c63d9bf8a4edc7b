/*
 * Makes the graph and its picture only when they are needed, and paints the ruler and the read-out
 * over the picture. Replotting drops the graph, and the next call of graph() makes another and
 * drops the picture and the ruler with it. While the motion timer runs, pictures are drafts; its
 * timeout drops only the picture, so the same graph is drawn again in full.
 */
#include "plot/graphs/paint_box.h"

#include <QMouseEvent>

#include "platform/messages.h"
#include "platform/qt_text.h"

namespace korvane {
namespace {

constexpr int kMillisecondsToRest = 200;
constexpr int kReadOutDigits = 5;
constexpr QMargins kReadOutMargins{4, 1, 4, 1};

QString Shown(const QString& name, double value) {
    return name + " = " + GeneralText(value, kReadOutDigits);
}

}  // namespace

PaintBox::PaintBox(const QString& name, Maker make, Qt::Alignment readOutCorner)
    : make_(std::move(make)), readOutCorner_(readOutCorner) {
    setObjectName(name);
    // Without this, moves would arrive only while a button is down.
    setMouseTracking(true);
    // Qt then leaves the background alone, so paintEvent has to fill the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    motion_.setSingleShot(true);
    On(&motion_, &QTimer::timeout, [this] {
        picture_.reset();
        update();
    });
}

const std::shared_ptr<const Graph>& PaintBox::graph() {
    // A resized box needs a new graph too. The ruler is kept in pixels of the old one, so it goes
    // as well.
    if (!graph_ || graph_->size() != size()) {
        graph_ = make_(size());
        picture_.reset();
        drag_.reset();
    }
    return graph_;
}

void PaintBox::Replot() {
    graph_.reset();
    update();
}

void PaintBox::ReplotInMotion() {
    // Each call starts the wait afresh.
    motion_.start(kMillisecondsToRest);
    Replot();
}

void PaintBox::Draw() {
    graph();
    if (picture_) return;
    // Should the drawing fail, the box stays blank and does not try again at each paint.
    picture_.emplace();
    picture_ = graph_->Picture({.resolution = devicePixelRatioF(), .draft = motion_.isActive()});
    // Counts the rest from the end of the draft. A draft slower than the timer would otherwise be
    // followed at once by the full drawing, in the middle of the changes.
    if (motion_.isActive()) motion_.start();
    emit drawn();
}

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
    Guarded([this] {
        Draw();
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, *picture_);
        PaintOverlay(painter);
        PaintReadOut(painter);
    });
}

void PaintBox::PaintOverlay(QPainter& painter) {
    if (drag_ && !graph_->ReadAt(drag_->p1()).empty()) PaintMarker(painter, {drag_->p1(), drag_->p2()});
}

void PaintBox::PaintMarker(QPainter& painter, const QPolygonF& line) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QPen& pen : {QPen(Qt::white, 3), QPen(Qt::black, 1)}) {
        painter.setPen(pen);
        painter.drawPolyline(line);
    }
}

QString PaintBox::ReadOut() {
    const Graph& shown = *graph();
    const auto from = drag_ ? shown.ReadAt(drag_->p1()) : std::vector<Reading>();
    const auto to = drag_ ? shown.ReadAt(drag_->p2()) : std::vector<Reading>();
    QStringList lines;
    if (mouse_) {
        QStringList parts;
        for (const Reading& reading : shown.ReadAt(*mouse_))
            parts << Shown(QChar(reading.name), reading.value);
        if (!parts.empty()) lines << parts.join("   ");
    }
    if (!from.empty() && !to.empty()) {
        QStringList parts;
        // Relies on both ends giving the same readings in the same order, at least two of them.
        const auto change = [&](std::size_t n) { return to[n].value - from[n].value; };
        for (std::size_t n = 0; n < to.size(); ++n) parts << Shown(QString("Δ") + to[n].name, change(n));
        // Changes of 3 and 4 in the first two readings give d = 5.
        lines << (parts << Shown("d", std::hypot(change(0), change(1)))).join("   ");
    }
    return lines.join('\n');
}

void PaintBox::PaintReadOut(QPainter& painter) {
    const QString text = ReadOut();
    if (text.isEmpty()) return;
    // The text is laid out inside the margins, so that the white box round it still fits the
    // widget.
    const QRect box = painter.boundingRect(rect() - kReadOutMargins, readOutCorner_.toInt(), text);
    painter.fillRect(box + kReadOutMargins, Qt::white);
    painter.setPen(Qt::darkBlue);
    painter.drawText(box, readOutCorner_.toInt(), text);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        // A pending replot is settled first, since it would otherwise drop the new ruler at the
        // next paint.
        graph();
        drag_.emplace(event->position(), event->position());
    });
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    mouse_ = event->position();
    // After the release the ruler remains, but no longer follows the mouse.
    if (drag_ && event->buttons()) drag_->setP2(*mouse_);
    update();
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_) drag_->setP2(event->position());
    // A click without a drag removes the ruler.
    if (drag_ && drag_->isNull()) drag_.reset();
    update();
}

void PaintBox::leaveEvent(QEvent* /*event*/) {
    mouse_.reset();
    update();
}

}  // namespace korvane
