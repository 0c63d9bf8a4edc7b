// The window that holds the part of a KSF image to read, and its sampling.
#pragma once

#include <QSpinBox>

#include "formats/importers.h"
#include "windows/child_window.h"

namespace korvane {

class TLectureKSFoptionsForm : public ChildWindow {
public:
    explicit TLectureKSFoptionsForm(Workbench& workbench);

    /// What the boxes show, for ReadKsfImage, which checks it.
    KsfOptions options() const;

private:
    /// Answers Enter: the window reaches to the far edges of an image of that size.
    void ImageSizeKeyDown();

    QSpinBox* xminImageKSF;
    QSpinBox* XmaxImageKSF;
    QSpinBox* YminImageKSF;
    QSpinBox* YmaxImageKSF;
    QSpinBox* SamplingImageKSF;
    QSpinBox* ImageSize;
};

}  // namespace korvane
