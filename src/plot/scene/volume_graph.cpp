/*
 * Lays out a volume plot with its colour bar and paints both. BesideColorBar measures the bar's
 * room first; the constructor fits the camera into what is left, and PaintPlot, which builds its
 * mesh anew on each call, hands the same right edge to the scene as its limit.
 */
#include "plot/scene/volume_graph.h"

namespace korvane {
namespace {

constexpr QRgb kBackground = qRgb(0xFF, 0xFF, 0xF0);
constexpr double kMargin = 8;
constexpr double kAboveAndBelowBar = 30.5;

}  // namespace

// BesideColorBar runs here before scene_ exists, so it may use the base class, which is already
// built, but not scene_ or camera().
VolumeGraph::VolumeGraph(GraphBasis basis, const VolumeOptions& options)
    : Graph(std::move(basis), kBackground),
      options_(options),
      scene_{
          Camera({1, 1, 1}, options.view,
                 RoomForBox(QRectF(kMargin, 0, BesideColorBar().right() - kMargin, size().height() - kMargin),
                            this->basis().font)),
          {Scale(data().RangeOf(0)), Scale(data().RangeOf(1)), Scale(data().RangeOf(2))},
          FrameKind::kFull} {}

QRectF VolumeGraph::BesideColorBar() const {
    const double height = MaxOf(size().height() - 2 * kAboveAndBelowBar, 1);
    const double width = size().width() - kMargin - ColorBarWidth(valueScale(), height, basis().font);
    // The left edge is 0, so right() equals this width: 412.7 becomes 412.5.
    return {0, kAboveAndBelowBar, std::floor(width) + 0.5, height};
}

void VolumeGraph::PaintPlot(QPainter& painter, const Quality& quality) const {
    const ColorBands colours(palette(), kLevels);
    const Mesh mesh = options_.isoLevel
                          ? IsoMesh(data(), scene_, options_.block, *options_.isoLevel, quality.draft)
                          : BlockMesh(data(), scene_, options_.block, valueScale(), colours);
    // The scene, however far it is zoomed, stays left of the colour bar and its labels.
    const QRectF viewport(0, 0, BesideColorBar().right(), size().height());
    PaintScene(painter, scene_, mesh, basis(), background(), quality, viewport);
    PaintColorBar(painter, BesideColorBar(), valueScale(), colours);
}

}  // namespace korvane
