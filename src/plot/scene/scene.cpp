#include "plot/scene/scene.h"

#include "plot/graphs/axis_painter.h"

namespace korvane {
namespace {

/// In lines of text.
constexpr double kRoomBeside = 4.2;
constexpr double kRoomBelow = 1.6;
/// In pixels. A shorter axis is seen end on, and gets no texts.
constexpr double kShortestAxis = 24;
constexpr QRgb kGridColour = qRgb(205, 205, 205);
constexpr QRgb kBackEdgeColour = qRgb(110, 110, 110);
constexpr double kGridWidth = 0.8;

/// The line parallel to an axis, at those shares of the two axes that follow it.
QLineF LineAlong(const Camera& camera, int axis, double next, double last) {
    Point3D place{};
    place[(axis + 1) % 3] = next;
    place[(axis + 2) % 3] = last;
    const QPointF start = camera.PixelOf(place);
    place[axis] = 1;
    return {start, camera.PixelOf(place)};
}

struct Edge {
    QLineF line;
    bool inFront;  // Both its walls face the eye.
};

std::vector<Edge> EdgesAlong(const Camera& camera, int axis) {
    std::vector<Edge> edges;
    for (const int next : {0, 1}) {
        for (const int last : {0, 1}) {
            edges.push_back({LineAlong(camera, axis, next, last),
                             camera.Faces((axis + 1) % 3, next) && camera.Faces((axis + 2) % 3, last)});
        }
    }
    return edges;
}

/// The unit vector across a line that points down, or to the left when the line is upright.
QPointF OutwardOf(const QLineF& line, bool upright) {
    const QPointF across = QPointF(-line.dy(), line.dx()) / line.length();
    const bool leftward = upright || std::abs(across.y()) < 1e-6;
    return (leftward ? across.x() < 0 : across.y() > 0) ? across : -across;
}

struct LabelledEdge {
    int axis;
    QLineF line;
    AxisPainter painter;
};

/// For each axis, the edge on the box's outline that lies below or to the left.
std::vector<LabelledEdge> LabelledEdges(const Scene& scene, const QFont& font) {
    std::vector<LabelledEdge> labelled;
    for (int axis = 0; axis < 3; ++axis) {
        const QLineF middle = LineAlong(scene.camera, axis, 0.5, 0.5);
        if (middle.length() < kShortestAxis) continue;
        const QPointF outward = OutwardOf(middle, axis == 2);
        const QLineF line = std::ranges::max(EdgesAlong(scene.camera, axis), {}, [&](const Edge& edge) {
                                return QPointF::dotProduct(edge.line.center(), outward);
                            }).line;
        const QPointF across = OutwardOf(line, false);
        const QPointF side = QPointF::dotProduct(across, outward) > 0 ? across : -across;
        labelled.push_back({axis, line, AxisPainter(scene.scales[axis], line, side, font)});
    }
    return labelled;
}

void PaintEdges(QPainter& painter, const Camera& camera, bool inFront) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const Edge& edge : EdgesAlong(camera, axis)) {
            if (edge.inFront == inFront) painter.drawLine(edge.line);
        }
    }
}

/// Each labelled tick is carried across the back walls.
void PaintWallGrid(QPainter& painter, const Camera& camera, const LabelledEdge& edge) {
    const int next = (edge.axis + 1) % 3;
    const int last = (edge.axis + 2) % 3;
    for (const ScaleTick& tick : edge.painter.ticks()) {
        if (tick.label.isEmpty()) continue;
        for (const int end : {0, 1}) {
            if (!camera.Faces(last, end)) painter.drawLine(LineAlong(camera, next, end, tick.share));
            if (!camera.Faces(next, end)) painter.drawLine(LineAlong(camera, last, tick.share, end));
        }
    }
}

void PaintBehind(QPainter& painter, const Scene& scene, const std::vector<LabelledEdge>& labelled) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (scene.frame == FrameKind::kFull) {
        painter.setPen(QPen(QColor(kGridColour), kGridWidth));
        for (const LabelledEdge& edge : labelled) PaintWallGrid(painter, scene.camera, edge);
    }
    painter.setPen(QPen(QColor(kBackEdgeColour), 1));
    if (scene.frame >= FrameKind::kBox) PaintEdges(painter, scene.camera, false);
}

TakenPlaces PaintInFront(QPainter& painter, const Scene& scene, const std::vector<LabelledEdge>& labelled,
                         const std::array<QString, 3>& titles, const QRectF& viewport) {
    TakenPlaces taken{scene.camera.Outline()};
    if (scene.frame == FrameKind::kNone) return taken;
    if (scene.frame == FrameKind::kBox || scene.frame == FrameKind::kTicks)
        PaintEdges(painter, scene.camera, true);
    const bool ticks = scene.frame >= FrameKind::kTicks;
    // No text covers the box, a title gives way to every label, and a label the zoom would push over the box
    // is left out.
    for (const LabelledEdge& edge : labelled) {
        painter.drawLine(edge.line);
        if (ticks) edge.painter.PaintTicks(painter, taken, viewport);
    }
    for (const LabelledEdge& edge : labelled) {
        edge.painter.PaintTitle(painter, titles[edge.axis], ticks ? edge.painter.labelDepth() : 0, taken,
                                viewport);
    }
    return taken;
}

}  // namespace

QRectF RoomForBox(const QRectF& pixels, const QFont& font) {
    const double line = QFontMetricsF(font).height();
    return pixels.adjusted(kRoomBeside * line, 0, -kRoomBeside * line / 2, -kRoomBelow * line);
}

TakenPlaces PaintScene(QPainter& painter, const Scene& scene, const Mesh& mesh, const GraphBasis& basis,
                       QRgb background, const Quality& quality, const QRectF& viewport) {
    const std::vector<LabelledEdge> labelled = LabelledEdges(scene, basis.font);
    const QRect area = scene.camera.Bounds().toAlignedRect().adjusted(-2, -2, 2, 2) &
                       viewport.toAlignedRect() & QRect({}, basis.size);
    if (area.isEmpty()) return {};

    // What lies behind the mesh goes into its picture, since a metafile cannot lay one picture through
    // another.
    QImage picture = BlankPicture(area.size(), quality.draft ? 1 : Oversampled(quality.resolution));
    picture.fill(background);
    QPainter behind(&picture);
    behind.setWindow(area);
    PaintBehind(behind, scene, labelled);
    behind.end();

    PaintMesh(mesh, area, picture);
    PaintReduced(painter, area, picture, quality.resolution);
    painter.save();
    painter.setClipRect(viewport, Qt::IntersectClip);
    TakenPlaces taken = PaintInFront(painter, scene, labelled, basis.axisTitles, viewport);
    painter.restore();
    return taken;
}

}  // namespace korvane
