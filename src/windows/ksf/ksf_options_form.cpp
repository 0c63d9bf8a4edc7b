/*
 * Collects the six whole numbers that say how a KSF image is read. The boxes start from the
 * defaults of KsfOptions and are themselves the stored state: options() copies what they hold at
 * the moment of the call.
 */
#include "windows/ksf/ksf_options_form.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {

TLectureKSFoptionsForm::TLectureKSFoptionsForm(Workbench& workbench)
    : ChildWindow(workbench, "LectureKSFoptionsForm", "Lecture KSF options",
                  {.bounds = {213, 245, 240, 182}}) {
    const KsfOptions defaults;
    xminImageKSF = SpinBox("xminImageKSF", defaults.xmin);
    XmaxImageKSF = SpinBox("XmaxImageKSF", defaults.xmax);
    YminImageKSF = SpinBox("YminImageKSF", defaults.ymin);
    YmaxImageKSF = SpinBox("YmaxImageKSF", defaults.ymax);
    SamplingImageKSF = SpinBox("SamplingImageKSF", defaults.sampling);
    ImageSize = SpinBox("ImageSize", defaults.imageSize);
    // The Enter key is taken from the line edit inside the spin box, so stepping the size with the
    // arrows leaves the limits alone.
    On(ImageSize->findChild<QLineEdit*>(), &QLineEdit::returnPressed, [this] { ImageSizeKeyDown(); });

    SetContent(Column({Grid({{"Xmin", xminImageKSF},
                             {"Xmax", XmaxImageKSF},
                             {"Ymin", YminImageKSF},
                             {"Ymax", YmaxImageKSF},
                             {"Sampling", SamplingImageKSF},
                             {"Image size", ImageSize}}),
                       kStretch}));
}

KsfOptions TLectureKSFoptionsForm::options() const {
    return {.xmin = xminImageKSF->value(),
            .xmax = XmaxImageKSF->value(),
            .ymin = YminImageKSF->value(),
            .ymax = YmaxImageKSF->value(),
            .sampling = SamplingImageKSF->value(),
            .imageSize = ImageSize->value()};
}

void TLectureKSFoptionsForm::ImageSizeKeyDown() {
    // A size of 512 sets Xmax and Ymax to 512 and keeps both minimums. QSpinBox holds the value
    // within its own range.
    XmaxImageKSF->setValue(ImageSize->value());
    YmaxImageKSF->setValue(ImageSize->value());
}

}  // namespace korvane
