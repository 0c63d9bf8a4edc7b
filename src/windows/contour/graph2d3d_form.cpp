#include "windows/contour/graph2d3d_form.h"

#include "widgets/layouts.h"
#include "windows/contour/contour_page.h"

namespace korvane {

TGraph2D3DForm::TGraph2D3DForm(Workbench& workbench)
    : ChildWindow(workbench, "Graph2D3DForm", "Graph2D3D",
                  {.bounds = {521, 0, 920, 670}, .minimised = false, .remembered = true}),
      page_(new ContourPage(
          workbench, *this,
          {.redrawButtonName = "redessinerButton", .onRedrawButton = [this] { GraphRedraw(); }})) {
    SetContent(Column({page_}));
    page_->AddMenus(menuBar());
}

void TGraph2D3DForm::GraphRedraw() {
    page_->redessiner();
}

}  // namespace korvane
