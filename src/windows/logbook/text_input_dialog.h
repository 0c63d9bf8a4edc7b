// The small modal dialog that asks for a name.
#pragma once

#include <QDialog>
#include <QLineEdit>

#include "windows/workbench.h"

namespace korvane {

class TenterDlg : public QDialog {
public:
    explicit TenterDlg(Workbench& workbench);

    /// The text entered, or an empty one when the user cancels.
    QString Ask(const QString& proposal, int maxLength);

private:
    QLineEdit* editeur;
};

}  // namespace korvane
