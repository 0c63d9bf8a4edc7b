// The dialog that shows a picture's properties. Nothing that is changed in it is applied.
#pragma once

#include <QDialog>

#include "platform/picture_properties.h"
#include "windows/workbench.h"

namespace korvane {

class TPropertyDialog : public QDialog {
public:
    explicit TPropertyDialog(Workbench& workbench);

    void ShowModal(const ImageProperties& properties);

private:
    QWidget* groups_ = nullptr;
    QWidget* cancelButton_;
};

}  // namespace korvane
