/*
 * Sets a paint box in a grid with a vertical bar beside it and a horizontal one below, and asks
 * the box for a replot in motion when either bar changes. The bars are the only store of the
 * angles, which Turned() copies into a view when called.
 */
#include "windows/contour/turning_view.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// From the starting angles, page steps reach the views along the axes.
constexpr int kRotationPage = 15;
constexpr int kTiltPage = 10;

QScrollBar* AngleBar(const QString& name, Qt::Orientation orientation, int limit, int page) {
    auto* bar = Named<QScrollBar>(name, orientation);
    bar->setRange(-limit, limit);
    bar->setPageStep(page);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setStatusTip("set the tilt of the surface presentation");
    return bar;
}

}  // namespace

TurningView::TurningView(PaintBox* box, const QString& rotationName, const QString& tiltName)
    : rotation_(AngleBar(rotationName, Qt::Horizontal, 180, kRotationPage)),
      tilt_(AngleBar(tiltName, Qt::Vertical, 90, kTiltPage)) {
    // Comes before the bars are connected, so setting the starting angles asks the box for no
    // replot.
    ResetAngles();
    setLayout(Grid({{box, tilt_}, {rotation_}}));
    layout()->setSpacing(0);
    layout()->setContentsMargins(0, 0, 0, 0);
    for (QScrollBar* bar : {rotation_, tilt_}) {
        On(bar, &QScrollBar::valueChanged, [box] { box->ReplotInMotion(); });
    }
}

// Only the two angles are replaced; the rest of the view passes through as given.
ViewPoint TurningView::Turned(ViewPoint view) const {
    view.rotation = rotation_->value();
    view.tilt = tilt_->value();
    return view;
}

void TurningView::ResetAngles() {
    rotation_->setValue(ViewPoint().rotation);
    tilt_->setValue(ViewPoint().tilt);
}

}  // namespace korvane
