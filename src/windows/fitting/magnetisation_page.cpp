#include "windows/fitting/magnetisation_page.h"

#include "fitting/magnetisation.h"
#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/checked_results.h"
#include "windows/fitting/boxes.h"

namespace korvane {

MagnetisationPage::MagnetisationPage(Workspace& workspace, ActivityPanel& activity)
    : workspace_(workspace),
      activity_(activity),
      ChoixSpectre(new SpectrumCombo("ChoixSpectre", workspace.spectra3D)),
      CutPointBox(RealBox("CutPointBox", 8)),
      VolMultiplierBox(RealBox("VolMultiplierBox", InductionGrid().volumeMultiplier)),
      CellStepBox(RealBox("CellStepBox", InductionGrid().cellStep)) {
    setObjectName("TabSheet4");
    ChoixSpectre->setEditText("ChoixSpectre");
    QLayout* controls = Grid({
        {"M 3D", Span(ChoixSpectre, 2)},
        {"Magnetization", UnusedBox("EditReal1", 800000), "norm (A/m)"},
        {"cut position", CutPointBox, Button("CutB3DButton", "Radial cut", [this] { CutB3DButtonClick(); })},
        {"volume multiplier", VolMultiplierBox,
         Button("CalculInductionButton", "Induction", [this] { CalculInductionButtonClick(); })},
        {"new cell steps (nm)", CellStepBox},
        {kStretch, kStretch, Button("Test", "Test", [this] { activity_.RunAlone([this] { TestClick(); }); })},
    });
    setLayout(Column({Row({controls, kStretch}), kStretch}));
}

// The results' names call the grid's axes x, y and z by those of a wire: z, r and t.

void MagnetisationPage::CutB3DButtonClick() {
    const std::string base = TextOf(ChoixSpectre);
    const double position = CutPointBox->GetValue('n');
    RunChecked(workspace_, {workspace_.spectra3D.Find(base)}, [&] {
        workspace_.spectra2D.StoreAll<4>({base + "_M", base + "_Mz", base + "_Mr", base + "_Mt"},
                                         CutMagnetisation({workspace_.spectra3D, base}, position));
    });
}

void MagnetisationPage::CalculInductionButtonClick() {
    const std::string base = TextOf(ChoixSpectre);
    const InductionGrid grid{VolMultiplierBox->GetValue('n'), CellStepBox->GetValue('n')};
    RunChecked(workspace_, {workspace_.spectra3D.Find(base)}, [&] {
        workspace_.spectra2D.StoreAll<7>(
            {base + "_Mcz", base + "_Mcr", base + "_Mct", base + "_B", base + "_Bz", base + "_Br",
             base + "_Bt"},
            ComputeInduction({workspace_.spectra3D, base}, grid, activity_.progress()));
    });
}

void MagnetisationPage::TestClick() {
    const auto field = CellAveragedField({workspace_.spectra3D, TextOf(ChoixSpectre)},
                                         [this](int done, int all) { return activity_.GoOn(done, all); });
    if (!field) return;
    const QStringList components{GeneralText(field->x), GeneralText(field->y), GeneralText(field->z)};
    workspace_.user.AddLine(components.join("  ").toStdString());
}

}  // namespace korvane
