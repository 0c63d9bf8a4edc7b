// The paint box of a contour map: it adds the zoom, the crosshairs of two cursors, and releases in data
// coordinates.
#pragma once

#include "plot/graphs/contour_graph.h"
#include "plot/graphs/paint_box.h"

namespace korvane {

struct ContourRelease {
    Qt::MouseButton button;
    MapPosition from;  ///< where the button went down
    MapPosition at;
    bool crossSection;  ///< the left button, with Shift
};

/// A drag with Ctrl zooms into its rectangle, and a click with Ctrl shows the whole map again.
class ContourBox : public PaintBox {
    Q_OBJECT

public:
    using ContourMaker =
        std::function<std::shared_ptr<const ContourGraph>(QSize, const std::optional<Box>& zoom)>;

    ContourBox(const QString& name, const ContourMaker& make);

    const ContourGraph& map() { return static_cast<const ContourGraph&>(*graph()); }

    void ShowWholeMap();

    void SetCursor(int cursor, MapPosition position);
    void EraseCursors();
    void ShowCursors(bool shown);

signals:
    /// A button has been released between the axes.
    void released(const korvane::ContourRelease& release);

protected:
    void PaintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Release(const QMouseEvent& event);

    std::optional<Box> zoom_;
    bool zooming_ = false;
    std::array<std::optional<MapPosition>, 2> cursors_;
    bool cursorsShown_ = true;
};

}  // namespace korvane
