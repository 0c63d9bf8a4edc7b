// The controls that zoom an image view and stretch its axes.
#pragma once

#include "plot/image/image_view.h"
#include "widgets/gauge.h"

namespace korvane {

class ZoomPanel : public QWidget {
public:
    /// `currentPoint` gives the position that the zoom bar brings to the middle of the view.
    ZoomPanel(ImageView& view, std::function<QPointF()> currentPoint, const Handler& onStretch);

private:
    double BarZoom() const;
    void ScaleBarChange();
    void ScaleComboChange();
    void ImgViewMouseWheel(double notches);
    void StretchButtonClick() { view_.ZoomToFit(); }
    void ApplyAxisStretch();

    ImageView& view_;
    std::function<QPointF()> currentPoint_;
    QComboBox* ScaleCombo = Named<QComboBox>("ScaleCombo");
    QSlider* ScaleBar;  // hundredths of a power of ten
    QSlider* ScaleSx;   // percent
    QSlider* ScaleSy;
};

}  // namespace korvane
