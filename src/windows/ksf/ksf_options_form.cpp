#include "windows/ksf/ksf_options_form.h"

#include <limits>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

QSpinBox* UnlimitedBox(const QString& name, int value) {
    auto* box = Named<QSpinBox>(name);
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setValue(value);
    return box;
}

}  // namespace

TLectureKSFoptionsForm::TLectureKSFoptionsForm(Workbench& workbench)
    : ChildWindow(workbench, "LectureKSFoptionsForm", "Lecture KSF options",
                  {.bounds = {213, 245, 240, 182}}) {
    const KsfOptions defaults;
    xminImageKSF = UnlimitedBox("xminImageKSF", defaults.xmin);
    XmaxImageKSF = UnlimitedBox("XmaxImageKSF", defaults.xmax);
    YminImageKSF = UnlimitedBox("YminImageKSF", defaults.ymin);
    YmaxImageKSF = UnlimitedBox("YmaxImageKSF", defaults.ymax);
    SamplingImageKSF = UnlimitedBox("SamplingImageKSF", defaults.sampling);
    ImageSize = UnlimitedBox("ImageSize", defaults.imageSize);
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
    XmaxImageKSF->setValue(ImageSize->value());
    YmaxImageKSF->setValue(ImageSize->value());
}

}  // namespace korvane
