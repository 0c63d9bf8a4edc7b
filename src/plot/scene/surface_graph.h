// A map drawn as a surface whose height is its value.
#pragma once

#include "plot/scene/scene.h"

namespace korvane {

/// In the order of the list that offers them. In all of them, the surface hides what is behind it.
enum class SurfaceStyle { kOutline, kPoints, kLineX, kLineY, kOpenWire, kFlat, kLighting };

struct Light {
    int lightAzimuth = 105;  ///< in degrees, from the viewer to the left
    int lightHeight = 0;
    double contrast = 1;
};

struct SurfaceOptions {
    ViewPoint view;
    SurfaceStyle style = SurfaceStyle::kFlat;
    FrameKind frame = FrameKind::kFull;
    double yFactor = 1;  ///< stretches y against x
    double zFactor = 1;  ///< the height of the data's whole range, against the length of x
    Light light;
};

/// Values beyond the Z range lie on the floor or the ceiling of the box. NaN leaves a hole.
class SurfaceGraph : public Graph {
public:
    SurfaceGraph(GraphBasis basis, const SurfaceOptions& options);

    const Camera& camera() const { return scene_.camera; }

    /// Only in a view along an axis.
    std::vector<Reading> ReadAt(QPointF pixel) const override;

private:
    Scene MakeScene() const;
    void PaintPlot(QPainter& painter, const Quality& quality) const override;
    /// Above the box, or where the zoomed box leaves room in the title's band, clear of `taken`; else left
    /// out.
    void PaintFigureTitle(QPainter& painter, const TakenPlaces& taken) const;

    SurfaceOptions options_;
    Scene scene_;
};

}  // namespace korvane
