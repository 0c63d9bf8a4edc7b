// A paint box for a 3D plot, with the two scroll bars that turn it.
#pragma once

#include <QScrollBar>

#include "plot/graphs/paint_box.h"
#include "plot/scene/camera.h"

namespace korvane {

class TurningView : public QWidget {
public:
    TurningView(PaintBox* box, const QString& rotationName, const QString& tiltName);

    /// `view`, with the angles of the scroll bars.
    ViewPoint Turned(ViewPoint view) const;
    void ResetAngles();

private:
    QScrollBar* rotation_;
    QScrollBar* tilt_;
};

}  // namespace korvane
