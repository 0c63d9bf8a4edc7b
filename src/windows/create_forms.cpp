/*
 * Makes the program's windows in the workbench, then links those that depend on each other. The
 * links and the SetNormal() calls look windows up by type, so they have to follow the Create()
 * calls. At the end the frame is handed two functions with which it can make further 1D and 2D
 * windows later.
 */
#include "windows/create_forms.h"

#include "windows/contour/graph2d3d_form.h"
#include "windows/curves/graph1d_form.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/editor/data_edit_form.h"
#include "windows/export/copy_form.h"
#include "windows/fitting/fitting_form.h"
#include "windows/frame/about_box.h"
#include "windows/frame/main_form.h"
#include "windows/frame/zonage_form.h"
#include "windows/image/graph2d_form.h"
#include "windows/ksf/ksf_options_form.h"
#include "windows/logbook/logbook_form.h"
#include "windows/logbook/text_input_dialog.h"
#include "windows/mail/smtp_form.h"
#include "windows/quorin/quorin_form.h"
#include "windows/resolution/resolution_form.h"
#include "windows/sequences/interpreter_form.h"
#include "windows/sequences/list_forms.h"
#include "windows/viewer/image_view_form.h"
#include "windows/viewer/property_dialog.h"
#include "windows/volume/graph4d_form.h"

namespace korvane {

void CreateForms(Workbench& workbench) {
    workbench.Create<Tfunctionslisteform>();
    workbench.Create<TVariablesListeForm>();
    workbench.Create<TAboutBox>();
    workbench.Create<TFittingForm>();
    workbench.Create<Tdataeditform>();
    workbench.Create<TLectureKSFoptionsForm>();
    workbench.Create<Tdialogaddform>();
    workbench.Create<Tdialogscaladdform>();
    workbench.Create<Tgraph1dform>();
    workbench.Create<TResolutionFonctionForm>();
    workbench.Create<TQuorinForm>();
    workbench.Create<Tinterpreteurform>();
    workbench.Create<TSmtpForm>();
    workbench.Create<Tboitnoir>();
    workbench.Create<TenterDlg>();
    workbench.Create<TZonageForm>();
    workbench.Create<TImageViewForm>();
    workbench.Create<TPropertyDialog>();
    workbench.Create<TGraph2D3DForm>();
    workbench.Create<Tgraph2DForm>();
    auto& volumeForm = workbench.Create<TGraph4DForm>();
    workbench.Create<TCopyForm>();

    // A volume stored by the fitting window makes the 4D window refresh through this link, so
    // neither form has to know the other.
    On(&workbench.form<TFittingForm>(), &TFittingForm::volumeStored, &volumeForm,
       [&volumeForm] { volumeForm.MiseAjourChoixSpectre3D(); });

    workbench.form<Tgraph1dform>().SetNormal();
    workbench.form<Tinterpreteurform>().SetNormal();
    workbench.form<TGraph2D3DForm>().SetNormal();

    // The function runs long after this one has returned and holds the workbench by reference, so
    // the workbench must outlive its use. Each window made here also builds a new CurveSelectors,
    // which resets the scales and colours shared by all 1D windows.
    workbench.frame().SetGraph1DMaker(
        [&workbench]() -> ChildWindow& { return workbench.Create<Tgraph1dform>(); });
    // The role tells these later windows from the one made above, which takes the default.
    workbench.frame().SetGraph2DMaker([&workbench]() -> ChildWindow& {
        return workbench.Create<Tgraph2DForm>(Tgraph2DForm::Role::kExtra);
    });
}

}  // namespace korvane
