/*
 * Turns what a QPainter draws into metafile records. RecordMetafile runs the drawing on a device
 * that reports 96 dots per inch and hands QPainter the engine. The engine maps each shape from the
 * painter's coordinates to the file's finer units, limits lines and outlines to the clip box, and
 * passes them on as whole numbers. MetafileRecords collects them, and Finish gives the file once
 * the painter has ended.
 */
#include "platform/metafile.h"

#include <QPaintEngine>
#include <QPainterPath>

#include <optional>

#include "base/rounding.h"
#include "platform/metafile_records.h"

namespace korvane {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr double kMillimetresPerPixel = 25.4 / kPixelsPerInch;
/// Coordinates are whole numbers of 16 bits, so a pixel is divided as finely as these two allow.
constexpr int kFinestUnitsPerPixel = 15;
constexpr int kLargestExtent = 32000;

// Blends each channel with white by the colour's alpha: black with alpha 128 gives 255 - 255 * 128
// / 255 = 127.
QRgb OnWhite(const QColor& colour) {
    const auto laid = [&](int channel) { return 255 - (255 - channel) * colour.alpha() / 255; };
    return qRgb(laid(colour.red()), laid(colour.green()), laid(colour.blue()));
}

/// The part of a line that lies in the box.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& box) {
    // The line is cut by fractions of its length. From x = -10 to 30 in a box from 0 to 20, it
    // enters at 10 / 40 = 0.25 and leaves at 30 / 40 = 0.75. The second axis narrows the same two
    // fractions, and when they cross, nothing of the line is inside.
    double enter = 0;
    double leave = 1;
    const auto within = [&](double start, double run, double low, double high) {
        // A line parallel to these two sides never crosses them, and dividing by its run of 0
        // would fail: it is inside for its whole length or not at all.
        if (run == 0) return low <= start && start <= high;
        const auto [first, last] = std::minmax({(low - start) / run, (high - start) / run});
        enter = MaxOf(enter, first);
        leave = MinOf(leave, last);
        return enter <= leave;
    };
    if (!within(line.x1(), line.dx(), box.left(), box.right())) return std::nullopt;
    if (!within(line.y1(), line.dy(), box.top(), box.bottom())) return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// Clamps before rounding, so that a far point cannot overflow the whole number.
QPoint RoundedInto(const QRectF& box, QPointF point) {
    return {RoundToInt(MinOf(MaxOf(point.x(), box.left()), box.right())),
            RoundToInt(MinOf(MaxOf(point.y(), box.top()), box.bottom()))};
}

/// Reads the painter's state at each shape. It clips by itself, to a rectangle, since readers of the format
/// differ on clipping and a far point would overflow.
class MetafileEngine : public QPaintEngine {
public:
    // An 800 by 600 drawing could have 32000 / 800 = 40 units to a pixel and is held to 15, which
    // makes it 12000 by 9000 units. One 4000 pixels wide gets 8.
    explicit MetafileEngine(QSize size)
        : QPaintEngine(AllFeatures),
          units_(std::clamp(kLargestExtent / std::max({size.width(), size.height(), 1}), 1,
                            kFinestUnitsPerPixel)),
          page_({}, size * units_),
          records_(size * units_, kPixelsPerInch * units_) {}

    QByteArray Finish() { return records_.Finish(); }

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here, since Fill, Stroke and ToUnits ask the painter itself.
    void updateState(const QPaintEngineState& /*state*/) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath& path) override {
        // The transform goes in before the curves are broken into lines, so they are broken at the
        // file's resolution and not at that of a pixel.
        const QList<QPolygonF> outlines = path.toSubpathPolygons(ToUnits());
        Fill(outlines, path.fillRule());
        // Stroked after the fill, so that the pen lies on top of it.
        for (const QPolygonF& outline : outlines) Stroke(outline);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF outline = ToUnits().map(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode && count > 0) {
            // Repeats the first point, so that Stroke draws the closing edge too. A polyline stays
            // open and is not filled.
            outline << QPointF(outline.first());
            Fill({outline}, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
        Stroke(outline);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags /*flags*/) override {
        QImage opaque(source.size().toSize(), QImage::Format_RGB32);
        // A source that rounds to no pixels gives a null image, which cannot be painted on.
        if (opaque.isNull()) return;
        opaque.fill(Qt::white);
        // Copies the source part at its own size onto white, which settles its transparency;
        // stretching to the target is left to the reader of the file.
        QPainter(&opaque).drawImage(opaque.rect(), image, source);
        records_.Picture(ToUnits().mapRect(target).toRect(), opaque);
    }

private:
    QTransform ToUnits() const {
        // Qt applies the left factor first: the painter's own transform, then the scale to units.
        // Without the former, pixel (10, 20) at 15 units becomes (150, 300).
        return painter()->combinedTransform() * QTransform::fromScale(units_, units_);
    }

    QRectF ClipBox() const {
        // The clip's bounds are in the painter's logical coordinates, so they take the same way as
        // the shapes. A clip that is no upright rectangle counts as the rectangle around it.
        return painter()->hasClipping() ? page_ & ToUnits().mapRect(painter()->clipBoundingRect()) : page_;
    }

    void Fill(const QList<QPolygonF>& outlines, Qt::FillRule rule) {
        const QBrush& brush = painter()->brush();
        if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0) return;
        const QRectF box = ClipBox();
        std::vector<QPolygon> kept;
        for (const QPolygonF& outline : outlines) {
            // An outline without width or height intersects nothing and drops out here too.
            if (!outline.boundingRect().intersects(box)) continue;
            QPolygon& points = kept.emplace_back();
            for (const QPointF& point : outline) points << RoundedInto(box, point);
        }
        // The polygon record would also draw its edges with the selected pen; Stroke does that
        // separately, with clipping.
        records_.SetPen(Qt::NoPen, 0, 0);
        records_.SetBrush(OnWhite(brush.color()));
        records_.Polygons(kept, rule);
    }

    void Stroke(const QPolygonF& outline) {
        const QPen& pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) return;
        // A cosmetic pen keeps its width in pixels, at least 1, whatever the zoom. Another grows
        // with the root of the area's scale: width 1.5 at zoom 2 and 15 units gives 1.5 * 30 = 45.
        const double width = pen.isCosmetic() ? MaxOf(pen.widthF(), 1) * units_
                                              : pen.widthF() * std::sqrt(std::abs(ToUnits().determinant()));
        records_.SetPen(pen.style(), RoundToInt(width), OnWhite(pen.color()));

        const QRectF box = ClipBox();
        QPolygon run;
        for (qsizetype n = 1; n < outline.size(); ++n) {
            const auto line = Clipped({outline[n - 1], outline[n]}, box);
            if (!line) continue;
            const QPoint start = RoundedInto(box, line->p1());
            // Lines that meet go into one polyline. Where the outline left the box and comes back
            // elsewhere, the run so far is written and a new one begins. The first, empty run
            // writes nothing, as Polyline needs two points.
            if (run.empty() || run.last() != start) records_.Polyline(std::exchange(run, QPolygon({start})));
            run << RoundedInto(box, line->p2());
        }
        records_.Polyline(run);
    }

    // Declared before page_ and records_, whose initializers use it.
    int units_;  // in a pixel
    QRectF page_;
    MetafileRecords records_;
};

class MetafileDevice : public QPaintDevice {
public:
    // Keeps a reference, so the engine has to outlive the device.
    MetafileDevice(QSize size, MetafileEngine& engine) : size_(size), engine_(engine) {}

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            // At 96 pixels per inch, 960 pixels are 254 mm.
            case PdmWidthMM: return RoundToInt(size_.width() * kMillimetresPerPixel);
            case PdmHeightMM: return RoundToInt(size_.height() * kMillimetresPerPixel);
            case PdmNumColors: return 1 << 24;
            case PdmDepth: return 24;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return RoundToInt(devicePixelRatioFScale());
            // The dots per inch, logical and physical, are answered here, so sizes in points do
            // not depend on the screen.
            default: return kPixelsPerInch;
        }
    }

private:
    QSize size_;
    MetafileEngine& engine_;
};

}  // namespace

QByteArray RecordMetafile(QSize size, const std::function<void(QPainter&)>& draw) {
    MetafileEngine engine(size);
    MetafileDevice device(size, engine);
    QPainter painter(&device);
    draw(painter);
    // Ends the painting before the records are closed, so that no shape can follow the end record.
    painter.end();
    return engine.Finish();
}

}  // namespace korvane
