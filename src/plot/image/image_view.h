// A map as a false-colour image that can be stretched, zoomed and scrolled.
#pragma once

#include <QAbstractScrollArea>

#include <optional>

#include "plot/image/image_painting.h"

namespace korvane {

/// The first index runs to the right and the second downward. The "bitmap" is the image once stretched,
/// before the zoom; it is never held, since each paint colours only what is on screen.
///
/// Positions count in points: point (i, j) covers i to i + 1 and j to j + 1.
class ImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ImageView(const QString& name);

    void SetLevels(LevelMap levels);
    void SetColours(const Palette& colours);
    void SetInterpolation(bool interpolate);
    /// Pixels of the bitmap for each point, across and down.
    void SetStretch(QSizeF stretch);

    double zoom() const { return zoom_; }
    /// What is in the middle of the view stays there.
    void SetZoom(double zoom);
    /// Takes the largest zoom at which the unstretched image would be seen whole.
    void ZoomToFit();
    void CentreOn(QPointF position);

    void ShowLines(const CursorLines& lines);
    void ShowTicks(const TickAxis& x, const TickAxis& y);
    void EraseLinesAndTicks();

    /// The stretched image with its lines. Throws OperationError when there is none.
    QImage Bitmap() const;

    /// Between pixels of the viewport and positions.
    QPointF PositionAt(QPointF pixel) const;
    QPointF PixelAt(QPointF position) const;

signals:
    void pressed(Qt::MouseButton button, QPointF position);
    void hovered(QPointF position);
    /// Positive away from the user.
    void wheelTurned(double notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// The room around the image that is kept for the ticks.
    QMargins TickMargins() const;
    QRect ImageArea() const { return viewport()->rect() - TickMargins(); }
    QSize SizeAt(double zoom) const;
    /// The whole image, in pixels of the viewport.
    QRect Bounds() const;
    void UpdateScrollBars();
    void Paint(QPainter& painter) const;

    LevelMap imageMap;
    Palette colours_{};
    bool interpolate_ = false;
    QSizeF stretch_{1, 1};
    double zoom_ = 1;
    std::optional<CursorLines> lines_;
    TickAxis xTicks_;
    TickAxis yTicks_;
};

}  // namespace korvane
