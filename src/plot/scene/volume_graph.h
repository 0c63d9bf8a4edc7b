// A volume drawn as a cut block or as an iso-surface, with its colour bar.
#pragma once

#include <optional>

#include "plot/scene/volume_meshes.h"

namespace korvane {

struct VolumeOptions {
    ViewPoint view;
    Block block;
    std::optional<double> isoLevel;
};

/// The box is a cube, whatever the ranges of the axes.
class VolumeGraph : public Graph {
public:
    static constexpr int kLevels = 8;

    VolumeGraph(GraphBasis basis, const VolumeOptions& options);

    const Camera& camera() const { return scene_.camera; }

private:
    /// The pixels to the left of the colour bar, at its height.
    QRectF BesideColorBar() const;
    void PaintPlot(QPainter& painter, const Quality& quality) const override;

    VolumeOptions options_;
    Scene scene_;
};

}  // namespace korvane
