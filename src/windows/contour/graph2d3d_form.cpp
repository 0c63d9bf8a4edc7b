/*
 * Fills a window of the frame with one ContourPage and takes the menus from it. The redraw message
 * and the page's own redraw button both end in redessiner, by way of WMGraphRedraw.
 */
#include "windows/contour/graph2d3d_form.h"

#include "widgets/layouts.h"
#include "windows/contour/contour_page.h"

namespace korvane {

TGraph2D3DForm::TGraph2D3DForm(Workbench& workbench)
    : ChildWindow(workbench, "Graph2D3DForm", "Graph2D3D",
                  {.bounds = BoundsOf(Tile::kRight), .remembered = true}),
      page_(new ContourPage(
          workbench, *this,
          {.redrawButtonName = "redessinerButton", .onRedrawButton = [this] { WMGraphRedraw(); }})) {
    SetContent(Column({page_}));
    AddTitleItem("Graph2DTitle", "Graph2D :", "korvane");
    page_->AddMenus(menuBar());
}

void TGraph2D3DForm::WMGraphRedraw() {
    page_->redessiner();
}

}  // namespace korvane
