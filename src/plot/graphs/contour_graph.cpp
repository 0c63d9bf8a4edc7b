/*
 * Lays out a contour map once, in the constructor, and then paints it or translates between its
 * pixels and data coordinates. Layout settles the vertical room first and then the map's
 * rectangle, on which the painting and the conversions rest. Painting samples the data as shares
 * of the value scale, colours them by band, and draws lines, axes and title on top. Sampled rows
 * count upwards from the bottom, while picture rows and pixels count downwards, so several steps
 * flip y.
 */
#include "plot/graphs/contour_graph.h"

#include "base/parallel.h"
#include "plot/graphs/axis_painter.h"
#include "plot/graphs/level_lines.h"

namespace korvane {
namespace {

constexpr double kMargin = 8;
constexpr int kSmallestSide = 4;
constexpr QPointF kDownward{0, 1};
constexpr QPointF kLeftward{-1, 0};
constexpr double kOutlineWidth = 0.6;
constexpr double kGridWidth = 0.5;
constexpr double kHaloWidth = 3;
/// A height line of more pieces runs through noise, where a halo would hide the map and take long to draw.
constexpr qsizetype kMostPiecesWithHalo = 20000;

}  // namespace

// Members are initialised in the order of their declaration, which matters here: RoomAcross reads
// `x_`, and LayOut reads `room_`, both scales and the options.
ContourGraph::ContourGraph(GraphBasis basis, const ContourOptions& options)
    : Graph(std::move(basis), qRgb(255, 255, 255)),
      options_(options),
      x_(options.zoom ? ValueRange{options.zoom->xmin, options.zoom->xmax} : data().RangeOf(0)),
      y_(options.zoom ? ValueRange{options.zoom->ymin, options.zoom->ymax} : data().RangeOf(1)),
      bands_(palette(), kBands, options.inverted),
      room_(RoomAcross()),
      area_(LayOut()) {}

ValueRange ContourGraph::RoomAcross() const {
    const QFont& font = basis().font;
    // The first line is for the mouse's read-out.
    const double top = QFontMetricsF(font).height() + kMargin + TitleHeight();
    // The width is not known yet, so a line one pixel long stands in for the axis; just its depth
    // is used.
    const double bottom = kMargin + AxisPainter(x_, {0, 0, 1, 0}, kDownward, font).depth();
    return {top, size().height() - bottom};
}

// Finds the largest rectangle of the wanted aspect that fits beside the axis texts and the colour
// bar, centred in that room.
QRect ContourGraph::LayOut() const {
    const QFont& font = basis().font;
    const double line = QFontMetricsF(font).height();
    const auto [top, floor] = room_;
    const double aspect = options_.aspect * NaturalAspect(x_, y_);

    // The labels depend on the height, and the height on the room that they leave: two rounds settle both.
    const double fullHeight = floor - top;
    QRectF area(0, 0, 0, fullHeight);
    for (int round = 0; round < 2; ++round) {
        const double left = kMargin + AxisPainter(y_, {0, area.height(), 0, 0}, kLeftward, font).depth();
        // The bar is measured at the full height, not the map's, because PaintAxes lets it span
        // the whole room. Without a bar, one text line's height stays free on the right.
        const double right =
            kMargin + (options_.colorScaleOn ? ColorBarWidth(valueScale(), fullHeight, font) : line);
        const QRectF room(left, top, size().width() - left - right, fullHeight);
        // In a room of 400 by 300, an aspect of 1 gives a map of 300 by 300, and 0.5 gives 400 by
        // 200. The least side keeps later divisions by width and height away from zero, even if
        // the map then overflows a tiny room.
        const double width = MinOf(room.width(), room.height() / aspect);
        area.setSize(QSizeF(width, width * aspect).expandedTo({kSmallestSide, kSmallestSide}));
        area.moveCenter(room.center());
    }
    return {area.topLeft().toPoint(), area.size().toSize()};
}

// Works on a QRectF because QRect's right and bottom lie one pixel short of the true edges. Shares
// are clamped before the scale turns them into values, so the result stays within the axes.
MapPosition ContourGraph::PositionAt(QPointF pixel) const {
    const QRectF area = area_;
    return {x_.ValueAt(std::clamp((pixel.x() - area.left()) / area.width(), 0.0, 1.0)),
            y_.ValueAt(std::clamp((area.bottom() - pixel.y()) / area.height(), 0.0, 1.0))};
}

// Measures y up from the bottom edge: a share of 0.25 on a map 200 pixels high lies 50 pixels
// above it. Callers test the result with Contains, as ContourBox does for its cursors.
QPointF ContourGraph::PixelOf(MapPosition position) const {
    const QRectF area = area_;
    return {area.left() + x_.ShareOf(position.x) * area.width(),
            area.bottom() - y_.ShareOf(position.y) * area.height()};
}

// The value comes from the data itself, not from the painted bands, so it is not rounded to a
// band.
std::vector<Reading> ContourGraph::ReadAt(QPointF pixel) const {
    if (!Contains(pixel)) return {};
    const auto [x, y] = PositionAt(pixel);
    return {{'x', x}, {'y', y}, {'z', data().ValueAt({x, y, 0})}};
}

// The order matters, since the bands fill the whole area and would cover lines drawn before them.
// A height line is drawn even in fast mode, which leaves out the outlines between bands.
void ContourGraph::PaintPlot(QPainter& painter, const Quality& quality) const {
    PaintBands(painter, quality.resolution);
    if (!options_.fast || options_.heightLine) PaintLevelLines(painter);
    PaintAxes(painter);
    // The title keeps clear of the colour bar, which reaches as high as the room.
    const double right = options_.colorScaleOn ? area_.right() + kMargin : size().width() - kMargin;
    PaintTitle(painter, QPointF(area_.center().x(), area_.top()), kMargin, right);
}

Array2D<float> ContourGraph::Sample(QSize cells) const {
    return SampleShares(data(), x_, cells.width(), y_, cells.height(), valueScale());
}

void ContourGraph::PaintBands(QPainter& painter, double resolution) const {
    // Blending dots would dim a single hot point, so a map that is denser than they are is not smoothed.
    const bool dense = data().axis(0).size() > area_.width() || data().axis(1).size() > area_.height();
    // A map of 1000 columns on 400 pixels is left unsmoothed, unless it is zoomed.
    const bool smooth = !options_.fast && (!dense || options_.zoom);
    QImage picture = BlankPicture(area_.size(), smooth ? Oversampled(resolution) : resolution);
    const Array2D<float> shares = Sample(picture.size());
    // RGB32 rows have four bytes a dot and thus no padding, so the picture can be addressed as one
    // array. bits() may detach the image, so it is called once, before the parallel loop.
    auto* const dots = reinterpret_cast<QRgb*>(picture.bits());
    ParallelFor(shares.ny(), 4 * static_cast<std::size_t>(shares.nx()), [&](int row) {
        // Row 0 of the samples is the lowest y and goes to the last line of the picture. Every row
        // writes a line of its own, so rows can run in parallel.
        QRgb* line = dots + static_cast<std::size_t>(shares.ny() - 1 - row) * shares.nx();
        for (int column = 0; column < shares.nx(); ++column)
            line[column] = bands_.ColourOf(shares(column, row));
    });
    PaintReduced(painter, area_, picture, resolution);
}

void ContourGraph::PaintLevelLines(QPainter& painter) const {
    const Array2D<float> shares = Sample(area_.size());
    painter.save();
    // Puts the origin at the middle of the bottom left pixel and turns y upwards, so that a
    // sample's column and row serve as coordinates. This relies on sampling one cell per pixel of
    // the area.
    painter.translate(QRectF(area_).bottomLeft() + QPointF(0.5, -0.5));
    painter.scale(1, -1);
    if (!options_.fast) {
        painter.setPen(QPen(Qt::black, kOutlineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(LinesBetweenBands(shares, kBands));
    }
    if (options_.heightLine) {
        // The height becomes a share on the same scale as the samples, so a logarithmic scale
        // needs no separate case.
        const QList<QLineF> lines = LinesAtLevel(shares, valueScale().ShareOf(*options_.heightLine));
        // The white halo goes first and the thin black line over it; the other way round, the halo
        // would bury the line.
        painter.setPen(QPen(Qt::white, kHaloWidth, Qt::SolidLine, Qt::RoundCap));
        if (lines.size() <= kMostPiecesWithHalo) painter.drawLines(lines);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(lines);
    }
    painter.restore();
}

void ContourGraph::PaintAxes(QPainter& painter) const {
    // The frame runs through the middle of the pixels around the map, which keeps it sharp.
    const QRectF area = area_;
    const QRectF frame = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    // Both lines start at the low end of their axis, so a tick's share grows rightwards and
    // upwards.
    const QLineF bottom(area.bottomLeft(), area.bottomRight());
    const QLineF left(area.bottomLeft(), area.topLeft());
    const AxisPainter xAxis(x_, bottom, kDownward, basis().font);
    const AxisPainter yAxis(y_, left, kLeftward, basis().font);
    painter.drawRect(frame);
    xAxis.Paint(painter, basis().axisTitles[0]);
    yAxis.Paint(painter, basis().axisTitles[1]);
    if (options_.colorScaleOn) {
        // A flat map would leave the bar too short to read: it spans the whole room instead.
        const auto [top, floor] = room_;
        QRectF beside = frame;
        beside.setTop(MinOf(frame.top(), top - 0.5));
        beside.setBottom(MaxOf(frame.bottom(), floor + 0.5));
        PaintColorBar(painter, beside, valueScale(), bands_);
    }
    if (!options_.grid) return;

    painter.save();
    painter.setPen(QPen(Qt::black, kGridWidth));
    // Grid lines go through labelled ticks alone. A share of 0.25 on a map 400 pixels wide moves
    // the left edge 100 pixels to the right.
    for (const ScaleTick& tick : xAxis.ticks()) {
        if (!tick.label.isEmpty()) painter.drawLine(left.translated(tick.share * area.width(), 0));
    }
    for (const ScaleTick& tick : yAxis.ticks()) {
        if (!tick.label.isEmpty()) painter.drawLine(bottom.translated(0, -tick.share * area.height()));
    }
    painter.restore();
}

}  // namespace korvane
