// The volume window: a contour page, and a third page that shows a 3D spectrum. It does not follow the
// frame's refresh messages.
#pragma once

#include "windows/child_window.h"

namespace korvane {

class ContourPage;
class VolumePanel;

class TGraph4DForm : public ChildWindow {
public:
    explicit TGraph4DForm(Workbench& workbench);

    /// Lists the 3D spectra again. The choice stays.
    void MiseAjourChoixSpectre3D();

private:
    void SpeedButton2Click();

    ContourPage* page_;
    VolumePanel* volume_;
};

}  // namespace korvane
