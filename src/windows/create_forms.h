// The start of the program: every window is made once, in a fixed order.
#pragma once

#include "windows/workbench.h"

namespace korvane {

void CreateForms(Workbench& workbench);

}  // namespace korvane
