// A mesh inside a box with three axes: what the surface and the volume plots have in common.
#pragma once

#include "plot/graphs/axis_painter.h"
#include "plot/graphs/graph.h"
#include "plot/scene/mesh.h"

namespace korvane {

/// In the order of the list that offers them.
enum class FrameKind {
    kNone,
    kAxis,   ///< three lines with their titles
    kBox,    ///< all twelve edges
    kTicks,  ///< the box with ticks and labels
    kFull,   ///< ticks, labels and gridded back walls; no edge crosses the data
};

struct Scene {
    Camera camera;
    std::array<Scale, 3> scales;
    FrameKind frame;
};

/// The part of a graph's pixels in which a box leaves room for its labels.
QRectF RoomForBox(const QRectF& pixels, const QFont& font);

/// The mesh must lie inside the box. Nothing is drawn outside `viewport`, and the labels are kept in it. No
/// label or title covers the box or another text: one that finds no such place is left out. Returns the
/// places of the box and of the texts.
TakenPlaces PaintScene(QPainter& painter, const Scene& scene, const Mesh& mesh, const GraphBasis& basis,
                       QRgb background, const Quality& quality, const QRectF& viewport);

}  // namespace korvane
