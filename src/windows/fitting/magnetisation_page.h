// The "Magnetic form factor" page: cuts and induction maps of a magnetisation field.
#pragma once

#include "widgets/edit_real.h"
#include "widgets/spectrum_combo.h"
#include "windows/fitting/activity_panel.h"

namespace korvane {

class MagnetisationPage : public QWidget {
public:
    MagnetisationPage(Workspace& workspace, ActivityPanel& activity);

private:
    void CutB3DButtonClick();
    void CalculInductionButtonClick();
    void TestClick();

    Workspace& workspace_;
    ActivityPanel& activity_;
    SpectrumCombo* ChoixSpectre;
    TEditReal* CutPointBox;
    TEditReal* VolMultiplierBox;
    TEditReal* CellStepBox;
};

}  // namespace korvane
