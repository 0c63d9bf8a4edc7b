/*
 * Computes a slit resolution profile from six lengths typed in mm and stores it as a 1D spectrum.
 * The constructor only lays out the boxes; nothing is calculated until Plot is clicked, which
 * reads them afresh, stores the curve and has the workbench redraw.
 */
#include "windows/resolution/resolution_form.h"

#include "fitting/slit_resolution.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {

TResolutionFonctionForm::TResolutionFonctionForm(Workbench& workbench)
    : ChildWindow(workbench, "ResolutionFonctionForm", "Resolution function",
                  {.bounds = {0, 0, 280, 253}, .remembered = true}) {
    // Fixed boxes leave the spare width to the labels that are wrapped in Grow.
    for (TEditReal* box : {Wslit1Box, Wslit2box, CollDist, DetDist, y3box, yStepBox}) {
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    SetContent(Column({
        Group("SpectroGroup", "Spectro Parameters",
              Grid({
                  {Grow("Width slit 1"), Wslit1Box, "mm"},
                  {"Width slit 2", Wslit2box, "mm"},
                  {"Collimation distance", CollDist, "mm"},
                  {"Detector distance", DetDist, "mm"},
              })),
        Group("PlotGroup", "Plot parameters",
              Grid({
                  {Grow("y Detector"), y3box, "mm"},
                  {"y Step", yStepBox, "mm"},
                  {kStretch, Span(Button("PlotButton", "Plot", [this] { PlotButtonClick(); }), 2)},
              })),
        kStretch,
    }));
}

void TResolutionFonctionForm::PlotButtonClick() {
    // The name is fixed, so each click stores under "resolution" again. The box labelled "y
    // Detector" goes in as detectorWidth.
    workbench().spectra1D().Store("resolution", SlitProfile({
                                                    .firstWidth = Wslit1Box->GetValue(),
                                                    .secondWidth = Wslit2box->GetValue(),
                                                    .collimationDistance = CollDist->GetValue(),
                                                    .detectorDistance = DetDist->GetValue(),
                                                    .detectorWidth = y3box->GetValue(),
                                                    .step = yStepBox->GetValue(),
                                                }));
    // Comes after the store, so that what is redrawn can show the new curve.
    workbench().RedrawAll();
}

}  // namespace korvane
