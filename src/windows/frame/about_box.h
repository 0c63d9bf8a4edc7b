// The about box.
#pragma once

#include <QDialog>

#include "windows/workbench.h"

namespace korvane {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(Workbench& workbench);

private:
    void OKBtnClick() { hide(); }
};

}  // namespace korvane
