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
    /// The typed zoom, if it is a whole percent that the view can show.
    std::optional<int> TypedPercent() const;
    void ScaleComboChange();
    /// Enter, or the focus gone: a zoom that is not one is refused, and the box shows the zoom again.
    void ScaleComboDone();
    /// In the box and on the bar; the view keeps its zoom.
    void ShowPercent(int percent);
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
