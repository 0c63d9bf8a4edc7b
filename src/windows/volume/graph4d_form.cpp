/*
 * Assembles the volume window from a contour page and a volume panel, and passes the window's menu
 * items and redraw button on to them. The panel adds itself to the page, so page_ has to be
 * constructed before volume_, as the member order ensures.
 */
#include "windows/volume/graph4d_form.h"

#include "widgets/layouts.h"
#include "windows/volume/volume_panel.h"

namespace korvane {

TGraph4DForm::TGraph4DForm(Workbench& workbench)
    : ChildWindow(workbench, "Graph4DForm", "Graph4D", {.bounds = {321, 0, 1020, 680}, .remembered = true}),
      page_(new ContourPage(workbench, *this,
                            {.inVolumeWindow = true,
                             .redrawButtonName = "SpeedButton2",
                             .onRedrawButton = [this] { SpeedButton2Click(); }})),
      volume_(new VolumePanel(*page_)) {
    SetContent(Column({page_}));
    AddTitleItem("Graph2DTitle", "Graph2D :", "korvane");
    page_->AddMenus(menuBar());

    auto* open = findChild<QMenu*>("OpenMenu");
    // Inserted before the BeforeTextGrids action, whereas AddItem alone leaves an item where it
    // first put it.
    open->insertAction(open->findChild<QAction*>("BeforeTextGrids"),
                       AddItem(open, "Open3D1", "Open .3D", [this] { volume_->Open3D1Click(); }));
    AddItem(open, "OvFOOMMFascii1", "OvF file 3D (OOMMF ascii)", [this] { volume_->OvFOOMMFascii1Click(); });
}

void TGraph4DForm::MiseAjourChoixSpectre3D() {
    volume_->Refill();
}

void TGraph4DForm::SpeedButton2Click() {
    page_->redessiner();
    volume_->LoadSpectrum3D();
}

}  // namespace korvane
