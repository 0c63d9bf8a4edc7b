// The Quorin window: time-of-flight reflectometry on a tilting sample.
#pragma once

#include "windows/child_window.h"

namespace korvane {

class TQuorinForm : public ChildWindow {
public:
    explicit TQuorinForm(Workbench& workbench);
};

}  // namespace korvane
