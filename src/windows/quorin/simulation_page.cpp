/*
 * Runs reflectivity calculations on spectra that are named in text boxes. A click on a step button
 * goes through the wrapper that StepButton makes, which shows the status and calls one step
 * method. The step looks up its inputs by name, reads the grid or resolution boxes and stores its
 * result in the workspace under the name in another box. Steps are linked only by these names, so
 * a 2D map has to be stored before it can be reconstructed or convolved in 2D.
 */
#include "windows/quorin/simulation_page.h"

#include <QPlainTextEdit>

#include "widgets/layouts.h"
#include "windows/checked_results.h"

namespace korvane {
namespace {

// The kernel gets the fixed name "Resolution" beside the result. The 1D and 2D steps pass
// different lists, so their kernels do not replace each other.
void StoreSmeared(spectlist& list, const std::string& name, Smeared smeared) {
    list.StoreAll<2>({"Resolution", name}, {std::move(smeared.kernel), std::move(smeared.result)});
}

}  // namespace

SimulationPage::SimulationPage(Workspace& workspace) : workspace_(workspace) {
    auto* unusedWidth = new TEditReal("EditReal1", {0.4});
    unusedWidth->setEnabled(false);
    auto* note = Named<QPlainTextEdit>("Memo1",
                                       "* la convolution 1D ne tient pas compte \n"
                                       "de la resolution en lambda !");
    note->setReadOnly(true);
    note->setFixedHeight(3 * fontMetrics().lineSpacing());

    auto* grids = Grid({
        {theta_, lambda_, qz_,
         Group("ResolutionGroup", "Resolution (HWHM)",
               Grid({{"dT", dTResolutionBox}, {"dl/l", dLResolutionBox}, {"nPts", nPtsResolution}}))},
        {kStretch, kStretch, Button("UpdateQzButton", "Update", [this] { UpdateQzButtonClick(); }),
         Row({kStretch, "dT", unusedWidth})},
    });
    auto* flow = Grid({
        {"WhiteBeam =", kStretch, Grow(WhiteBeamSpectrum), "1D"},
        {"Refl. spectrum (1D)", kStretch, ReflectivitySpectrum, "1D"},
        {StepButton("SimulButton", "Simul QUORIN", &SimulationPage::SimulButtonClick), "→", DataSpectrumName,
         "2D"},
        {StepButton("ReconstructButton", "Reconstruct Ref.", &SimulationPage::ReconstructButtonClick), "→",
         ReconstructedSpectrum, "1D"},
        {StepButton("COnvolute2DButton", "Convolve", &SimulationPage::COnvolute2DButtonClick), "→",
         DataConv2D, "2D"},
        {StepButton("Convolute1DButton", "Convolve1D", &SimulationPage::Convolute1DButtonClick), "→",
         DataConv1D, "1D"},
    });
    setLayout(Column({grids, Group("SpectraGroup", {}, flow), note, kStretch, StatusLabel}));
}

QPushButton* SimulationPage::StepButton(const QString& name, const QString& caption,
                                        void (SimulationPage::*step)()) {
    return Button(name, caption, [this, step] {
        StatusLabel->setText("Calculating");
        // Painted at once, since the step below keeps the event loop busy and a queued repaint
        // would come too late to be seen.
        StatusLabel->repaint();
        // A name that is not in its list gives null here and no Notice, as a step may not need all
        // three; InputOf throws inside the step that does.
        const std::initializer_list<const spectre*> sources = {
            workspace_.spectra2D.Find(TextOf(DataSpectrumName)),
            workspace_.spectra1D.Find(TextOf(WhiteBeamSpectrum)),
            workspace_.spectra1D.Find(TextOf(ReflectivitySpectrum))};
        const bool finished = Guarded([&] { RunChecked(workspace_, sources, [&] { (this->*step)(); }); });
        StatusLabel->setText(finished ? "Finished" : "Status");
    });
}

void SimulationPage::SimulButtonClick() {
    const spectlist& curves = workspace_.spectra1D;
    workspace_.spectra2D.Store(
        TextOf(DataSpectrumName),
        SimulateMap(InputOf(curves, ReflectivitySpectrum), InputOf(curves, WhiteBeamSpectrum), mapGrid()));
}

void SimulationPage::ReconstructButtonClick() {
    const spectre& map = InputOf(workspace_.spectra2D, DataSpectrumName);
    const spectre& beam = InputOf(workspace_.spectra1D, WhiteBeamSpectrum);
    // The theta and lambda grid comes from the boxes as they stand now, not from the map, so they
    // have to match the grid it was made on.
    workspace_.spectra1D.Store(TextOf(ReconstructedSpectrum),
                               ReconstructReflectivity(map, beam, mapGrid(), qz_->grid()));
}

void SimulationPage::COnvolute2DButtonClick() {
    StoreSmeared(workspace_.spectra2D, TextOf(DataConv2D),
                 SmearMap(InputOf(workspace_.spectra2D, DataSpectrumName), nPtsResolution->value(),
                          dTResolutionBox->GetValue(), dLResolutionBox->GetValue()));
}

void SimulationPage::Convolute1DButtonClick() {
    StoreSmeared(workspace_.spectra1D, TextOf(DataConv1D),
                 SmearCurve(InputOf(workspace_.spectra1D, ReflectivitySpectrum), nPtsResolution->value(),
                            dTResolutionBox->GetValue()));
}

void SimulationPage::UpdateQzButtonClick() {
    // Min and max follow the theta and lambda boxes at this click only; the Qz step stays.
    qz_->SetRange(mapGrid().QzRange());
}

}  // namespace korvane
