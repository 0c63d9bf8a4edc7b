// The contour and surface window.
#pragma once

#include "windows/child_window.h"

namespace korvane {

class ContourPage;

class TGraph2D3DForm : public ChildWindow {
public:
    explicit TGraph2D3DForm(Workbench& workbench);

private:
    void WMGraphRedraw() override;

    ContourPage* page_;
};

}  // namespace korvane
