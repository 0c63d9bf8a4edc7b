// The widget that shows a graph, with a read-out of what is under the mouse and a ruler along a drag.
#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

#include "plot/graphs/graph.h"

namespace korvane {

class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Maker = std::function<std::shared_ptr<const Graph>(QSize)>;

    /// `make` is called when the graph is next needed after a change, so a hidden box costs nothing.
    PaintBox(const QString& name, Maker make, Qt::Alignment readOutCorner = Qt::AlignRight | Qt::AlignBottom);

    const std::shared_ptr<const Graph>& graph();

    void Replot();
    /// For one of a quick series of changes: draws a draft, and the full graph once they have stopped.
    void ReplotInMotion();

    /// The coordinates under the mouse, or the ruler's measures.
    QString ReadOut();

    QSize sizeHint() const override { return {480, 440}; }
    QSize minimumSizeHint() const override { return {280, 220}; }

signals:
    /// The graph has been drawn anew.
    void drawn();

protected:
    /// From the press to the mouse. It stays after the release, until the next press or replot.
    const std::optional<QLineF>& drag() const { return drag_; }
    /// Paints what does not belong to the graph: here, the ruler.
    virtual void PaintOverlay(QPainter& painter);
    /// A line that shows on any colour.
    static void PaintMarker(QPainter& painter, const QPolygonF& line);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Draw();
    void PaintReadOut(QPainter& painter);

    Maker make_;
    Qt::Alignment readOutCorner_;
    std::shared_ptr<const Graph> graph_;
    std::optional<QImage> picture_;
    QTimer motion_;
    std::optional<QPointF> mouse_;
    std::optional<QLineF> drag_;
};

}  // namespace korvane
