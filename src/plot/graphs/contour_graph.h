// The filled-contour plot of a map.
#pragma once

#include <optional>

#include "plot/graphs/graph.h"
#include "plot/graphs/sampling.h"

namespace korvane {

struct ContourOptions {
    bool colorScaleOn = true;
    bool inverted = false;
    bool fast = true;  ///< otherwise the bands get smooth edges and outlines
    bool grid = false;
    std::optional<double> heightLine;
    double aspect = 1;  ///< stretches y against x; above 0
    std::optional<Box> zoom;
};

/// Both axes ascend, whichever way the map's own run.
class ContourGraph : public Graph {
public:
    static constexpr int kBands = 20;

    ContourGraph(GraphBasis basis, const ContourOptions& options);

    /// The pixels between the axes.
    const QRect& area() const { return area_; }
    bool Contains(QPointF pixel) const { return QRectF(area_).contains(pixel); }

    /// A pixel outside the axes stands for the nearest one inside.
    MapPosition PositionAt(QPointF pixel) const;
    QPointF PixelOf(MapPosition position) const;

    std::vector<Reading> ReadAt(QPointF pixel) const override;

private:
    ValueRange RoomAcross() const;
    QRect LayOut() const;
    void PaintPlot(QPainter& painter, const Quality& quality) const override;
    Array2D<float> Sample(QSize cells) const;
    void PaintBands(QPainter& painter, double resolution) const;
    void PaintLevelLines(QPainter& painter) const;
    void PaintAxes(QPainter& painter) const;

    ContourOptions options_;
    Scale x_;
    Scale y_;
    ColorBands bands_;
    ValueRange room_;  ///< the top and the bottom of the room that the map and its colour bar have
    QRect area_;
};

}  // namespace korvane
