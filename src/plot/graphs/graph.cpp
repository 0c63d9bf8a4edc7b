/*
 * Holds what the kinds of plots share: a painter set up the same way for every target, the fitting
 * of the title, and pictures of a given resolution. Paint prepares the painter and hands over to
 * the subclass's PaintPlot; Picture runs the same path on an image. Coordinates stay in pixels of
 * size() throughout, and resolution changes just the number of dots behind them.
 */
#include "plot/graphs/graph.h"

#include "base/error.h"
#include "plot/graphs/axis_painter.h"

namespace korvane {
namespace {

constexpr double kTitleEnlargement = 1.2;
constexpr double kTitleShrinking = 0.9;
constexpr int kSmallestTitlePixels = 6;
constexpr int kTitleFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr double kLinesForTitle = 2;
constexpr double kSmoothResolution = 3;

}  // namespace

// The scale is built from `basis_`, not from the moved parameter, so `basis_` has to stay declared
// before it. The data must not be null.
Graph::Graph(GraphBasis basis, QRgb background)
    : basis_(std::move(basis)),
      valueScale_(basis_.zRange, basis_.logarithmic, basis_.data->spread()),
      background_(background) {
    // A size in points would grow with a printer's resolution, on top of the painter's own scaling.
    basis_.font.setPixelSize(std::max(QFontInfo(basis_.font).pixelSize(), 1));
    basis_.font.setStyleStrategy(QFont::NoSubpixelAntialias);
}

void Graph::Paint(QPainter& painter, const Quality& quality) const {
    const QRect all({}, size());
    painter.save();
    painter.setClipRect(all);
    painter.fillRect(all, QColor(background_));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    painter.setFont(basis_.font);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    PaintPlot(painter, quality);
    painter.restore();
}

QImage Graph::Picture(const Quality& quality) const {
    QImage picture = BlankPicture(size(), quality.resolution);
    // Has to precede the painter, which then works in plot pixels: a plot of 300 by 200 at
    // resolution 2 fills 600 by 400 dots.
    picture.setDevicePixelRatio(quality.resolution);
    QPainter painter(&picture);
    Paint(painter, quality);
    return picture;
}

double Graph::TitleHeight() const {
    return basis_.title.isEmpty() ? 0 : kLinesForTitle * QFontMetricsF(basis_.font).height();
}

Graph::PlacedTitle Graph::PlaceTitle(QPointF foot, double left, double right) const {
    QFont font = basis_.font;
    font.setPixelSize(RoundToInt(font.pixelSize() * kTitleEnlargement));
    // Centred on the foot where it fits on both sides, and else over all the room.
    const double half = MaxOf(MinOf(foot.x() - left, right - foot.x()), 0);
    const double width = QFontMetricsF(font).horizontalAdvance(basis_.title);
    const QRectF room = width <= 2 * half ? QRectF(foot.x() - half, 0, 2 * half, TitleHeight())
                                          : QRectF(left, 0, MaxOf(right - left, 1), TitleHeight());
    const QRectF placed = room.translated(0, foot.y() - TitleHeight());
    // Captures the font by reference, so each call measures with the size reached so far.
    const auto inked = [&] { return QFontMetricsF(font).boundingRect(placed, kTitleFlags, basis_.title); };
    const auto fits = [&] {
        const QSizeF needed = inked().size();
        return needed.width() <= placed.width() && needed.height() <= placed.height();
    };
    // Truncation takes off at least one pixel a round, so the loop ends: 12, 10, 9, 8, 7, 6.
    while (!fits() && font.pixelSize() > kSmallestTitlePixels)
        font.setPixelSize(std::max(TruncateToInt(font.pixelSize() * kTitleShrinking), kSmallestTitlePixels));
    return {.room = placed, .font = font, .inked = inked(), .fits = fits()};
}

void Graph::PaintTitle(QPainter& painter, const PlacedTitle& title) const {
    painter.setFont(title.font);
    painter.drawText(title.room, kTitleFlags, basis_.title);
    // Gives back the plot's font, which PaintPlot's later texts expect.
    painter.setFont(basis_.font);
}

QImage BlankPicture(QSize pixels, double resolution) {
    // An empty size would also give a null image and pass for a lack of memory, hence at least one
    // dot. The dots start uninitialised, so callers must fill them all.
    QImage picture((pixels * resolution).expandedTo({1, 1}), QImage::Format_RGB32);
    if (picture.isNull()) throw Error("There is not enough memory for the picture");
    return picture;
}

// Doubles a resolution below 3: 1 becomes 2 and 2 becomes 4, while 3 stays.
double Oversampled(double resolution) {
    return resolution < kSmoothResolution ? 2 * resolution : resolution;
}

// Scales to the target's dots first, so that the smoothing does not depend on how the painter's
// device resizes images.
void PaintReduced(QPainter& painter, const QRect& area, const QImage& picture, double resolution) {
    painter.drawImage(
        area, picture.scaled(area.size() * resolution, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace korvane
