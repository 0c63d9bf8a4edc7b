#include "plot/graphs/graph.h"

#include "base/error.h"
#include "plot/graphs/axis_painter.h"

namespace korvane {
namespace {

constexpr double kTitleEnlargement = 1.2;
constexpr double kLinesForTitle = 2;
constexpr double kSmoothResolution = 3;

}  // namespace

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
    picture.setDevicePixelRatio(quality.resolution);
    QPainter painter(&picture);
    Paint(painter, quality);
    return picture;
}

double Graph::TitleHeight() const {
    return basis_.title.isEmpty() ? 0 : kLinesForTitle * QFontMetricsF(basis_.font).height();
}

void Graph::PaintTitle(QPainter& painter, QPointF foot) const {
    QFont font = basis_.font;
    font.setPixelSize(RoundToInt(font.pixelSize() * kTitleEnlargement));
    painter.setFont(font);
    PaintCentredText(painter, foot - QPointF(0, TitleHeight() / 2), basis_.title);
    painter.setFont(basis_.font);
}

QImage BlankPicture(QSize pixels, double resolution) {
    QImage picture((pixels * resolution).expandedTo({1, 1}), QImage::Format_RGB32);
    if (picture.isNull()) throw Error("There is not enough memory for the picture");
    return picture;
}

double Oversampled(double resolution) {
    return resolution < kSmoothResolution ? 2 * resolution : resolution;
}

void PaintReduced(QPainter& painter, const QRect& area, const QImage& picture, double resolution) {
    painter.drawImage(
        area, picture.scaled(area.size() * resolution, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace korvane
