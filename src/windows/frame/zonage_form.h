// The zoning window, which has no controls.
#pragma once

#include "windows/child_window.h"

namespace korvane {

class TZonageForm : public ChildWindow {
public:
    explicit TZonageForm(Workbench& workbench)
        : ChildWindow(workbench, "ZonageForm", "ZonageForm", {.bounds = {0, 0, 520, 270}}) {}
};

}  // namespace korvane
