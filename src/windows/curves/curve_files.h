// The 1D window's file commands: its menus "Open" and "Save", "Get" and AutoSave.
#pragma once

#include <QMenuBar>

#include "platform/file_dialog.h"
#include "windows/curves/curve_selectors.h"
#include "windows/workbench.h"

namespace korvane {

class CurveFiles {
public:
    /// The text of `formulaBox` becomes the comment of curve A when that is saved as text.
    CurveFiles(Workbench& workbench, CurveSelectors& curves, const QLineEdit& formulaBox);

    void AddOpenMenu(QMenuBar* bar);
    void AddSaveMenu(QMenuBar* bar);

    /// "Get", which reads from the working folder into curve A.
    QWidget* MakeQuickLoader();

    /// With AutoSave on, writes that spectrum to its name plus ".txt" in the current folder.
    void AutoSave(const std::string& name);

private:
    struct ReadCommand;
    struct SaveCommand;

    void Read(const ReadCommand& command, int curve);
    void Save(const SaveCommand& command, int curve);
    void ReadBinaryIntoA(const std::string& path);
    void ReadNexusQvdIntoA(const std::string& path);

    Workbench& workbench_;
    CurveSelectors& curves_;
    const QLineEdit& formulaBox_;
    QAction* AutoSave1 = nullptr;
    FileDialog OpenDialog1{.name = "OpenDialog1",
                           .title = "Ouverture courbe 1D",
                           .filter = "*.1D|*.1D*|autre|*.*",
                           .defaultExtension = "1D"};
    FileDialog SaveDialog1{.name = "SaveDialog1",
                           .title = "Sauvegarde courbe 1D",
                           .filter = "*.1D|*.1D",
                           .defaultExtension = "1D",
                           .initialFolder = "c:\\dataNeutrons"};
};

}  // namespace korvane
