// The slit resolution window.
#pragma once

#include "widgets/edit_real.h"
#include "windows/child_window.h"

namespace korvane {

// The fields make the boxes with their starting values, in mm, before the constructor's body
// places them.
class TResolutionFonctionForm : public ChildWindow {
public:
    explicit TResolutionFonctionForm(Workbench& workbench);

private:
    // Reads the boxes at the click, so later edits do not change a curve already stored.
    void PlotButtonClick();

    TEditReal* Wslit1Box = new TEditReal("Wslit1Box", {20});
    TEditReal* Wslit2box = new TEditReal("Wslit2box", {10});
    TEditReal* CollDist = new TEditReal("CollDist", {4000});
    TEditReal* DetDist = new TEditReal("DetDist", {2000});
    TEditReal* y3box = new TEditReal("y3box", {40});
    TEditReal* yStepBox = new TEditReal("yStepBox", {1});
};

}  // namespace korvane
