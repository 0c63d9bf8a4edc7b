// The chart of the 1D window: eight series, two cursor marks, a legend, linear or logarithmic axes.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "plot/chart_model.h"

namespace korvane {

class TChart1D : public QWidget {
    Q_OBJECT

public:
    enum Mark { kRedMark, kBlueMark };

    explicit TChart1D(const QString& name);

    const ChartModel& model() const { return model_; }
    /// The model, for changing it. The chart is drawn again when it is next seen.
    ChartModel& Change();

    /// What the axes show now.
    const ChartRanges& ranges() const;

    /// A mark is a vertical line. Until it is placed, it stands at its end of the X axis.
    double MarkX(Mark mark) const;
    void PlaceMark(Mark mark, double x);

    CurvePoint DataAt(QPointF pixel);
    QPointF PixelOf(CurvePoint point);

    /// Paints the chart at its size on screen, for a printer or a picture.
    void Paint(QPainter& painter);

signals:
    void pressed(korvane::CurvePoint position, Qt::MouseButton button);
    void hovered(korvane::CurvePoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    class Canvas;

    ChartModel model_;
    mutable std::optional<ChartRanges> ranges_;
    std::array<std::optional<double>, 2> marks_;
    Canvas* canvas_;
};

}  // namespace korvane
