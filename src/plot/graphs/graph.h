// A finished plot, which paints itself alike on the screen, a printer, a bitmap or a metafile.
#pragma once

#include <QPainter>

#include <memory>
#include <vector>

#include "plot/graphs/color_bands.h"

namespace korvane {

struct Quality {
    double resolution = 1;  ///< dots along a pixel, for what is not drawn as vectors
    bool draft = false;     ///< coarse and quick, for a plot in motion
};

/// What all kinds of plots are given.
struct GraphBasis {
    std::shared_ptr<const ValueGrid> data;
    QSize size;
    QFont font;
    int paletteIndex = 0;
    ValueRange zRange;
    bool logarithmic = false;
    std::array<QString, 3> axisTitles;
    QString title;
};

/// A coordinate or value under the mouse.
struct Reading {
    char name;
    double value;
};

/// It never changes, and keeps its data alive.
class Graph {
public:
    virtual ~Graph() = default;

    QSize size() const { return basis_.size; }

    void Paint(QPainter& painter, const Quality& quality) const;
    QImage Picture(const Quality& quality = {}) const;

    /// The two coordinates in the plane of the screen, then any value there. Empty where they are not
    /// defined.
    virtual std::vector<Reading> ReadAt(QPointF /*pixel*/) const { return {}; }

protected:
    Graph(GraphBasis basis, QRgb background);

    const GraphBasis& basis() const { return basis_; }
    const ValueGrid& data() const { return *basis_.data; }
    const GraphPalette& palette() const { return kGraphPalettes[basis_.paletteIndex]; }
    const Scale& valueScale() const { return valueScale_; }
    QRgb background() const { return background_; }

    struct PlacedTitle {
        QRectF room;
        QFont font;
        QRectF inked;  ///< the part of the room that the text covers
        bool fits;     ///< false when even its smallest size overflows the room
    };

    /// The room that the title takes: none when it is empty.
    double TitleHeight() const;
    /// Centred above `foot`, within the pixels from `left` to `right`, wrapped at words and then shrunk to
    /// fit in its height, but not below a least size.
    PlacedTitle PlaceTitle(QPointF foot, double left, double right) const;
    void PaintTitle(QPainter& painter, const PlacedTitle& title) const;
    void PaintTitle(QPainter& painter, QPointF foot, double left, double right) const {
        if (!basis_.title.isEmpty()) PaintTitle(painter, PlaceTitle(foot, left, right));
    }

private:
    /// The painter comes with the font and a thin black pen.
    virtual void PaintPlot(QPainter& painter, const Quality& quality) const = 0;

    GraphBasis basis_;
    Scale valueScale_;
    QRgb background_;
};

/// An opaque picture with `resolution` dots along each pixel. Throws Error when there is no memory for it.
QImage BlankPicture(QSize pixels, double resolution);

/// How many dots to compute along a pixel for edges to look smooth at that resolution.
double Oversampled(double resolution);
/// Paints a picture that was computed for `area`, reduced to the resolution.
void PaintReduced(QPainter& painter, const QRect& area, const QImage& picture, double resolution);

}  // namespace korvane
