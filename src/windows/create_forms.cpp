#include "windows/create_forms.h"

#include "windows/editor/arithmetic_dialogs.h"
#include "windows/editor/data_edit_form.h"
#include "windows/frame/about_box.h"
#include "windows/frame/main_form.h"
#include "windows/frame/zonage_form.h"
#include "windows/image/graph2d_form.h"
#include "windows/ksf/ksf_options_form.h"
#include "windows/logbook/logbook_form.h"
#include "windows/logbook/text_input_dialog.h"

namespace korvane {

void CreateForms(Workbench& workbench) {
    workbench.Create<TAboutBox>();
    workbench.Create<Tdataeditform>();
    workbench.Create<TLectureKSFoptionsForm>();
    workbench.Create<Tdialogaddform>();
    workbench.Create<Tdialogscaladdform>();

    workbench.Create<Tboitnoir>();
    workbench.Create<TenterDlg>();
    workbench.Create<TZonageForm>();

    workbench.Create<Tgraph2DForm>();
    workbench.frame().SetGraph2DMaker(
        [&]() -> ChildWindow& { return workbench.Create<Tgraph2DForm>(Tgraph2DForm::Role::kExtra); });
}

}  // namespace korvane
