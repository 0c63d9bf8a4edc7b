/*
 * Shows the monitor and the sums of a map, and computes curves around a centre typed by the user.
 * The window passes in the map whose sums are shown, while the commands of the page look up the
 * spectrum that the combo names at that moment. The circular sum and the circular cut share the
 * centre boxes, store their curve under a fixed name in the 1D list, "SC" or "CC", and then have
 * everything redrawn.
 */
#include "windows/maps/sums_page.h"

#include "spectra/cuts.h"
#include "spectra/maps/cursor_cuts.h"
#include "spectra/maps/map_operations.h"
#include "spectra/regrouping.h"
#include "widgets/layouts.h"
#include "windows/checked_results.h"

namespace korvane {

SumsPage::SumsPage(const MapContext& context, const SumsPageOptions& options)
    : context_(context), BinningStepBox(new TEditReal("BinningStepBox", {.Value = options.binningStep})) {
    BinningStepBox->setToolTip("binning for the circular sum");
    for (TEditReal* box : {Xcen, Ycen}) {
        box->SetColour(Qt::darkMagenta);
        if (options.sumsOnLeavingCentre) On(box, &TEditReal::exited, [this] { CentreExit(); });
    }

    QLayout* circular = Grid({
        {"center", Xcen, Ycen},
        {"Binning step", BinningStepBox},
        {Span(Button("CalculateCircularSumButton", "Calculate Circular Sum",
                     [this] { CalculateCircularSumButtonClick(); }),
              3)},
    });
    auto* page = Column({
        Grid({{"moniteur :", moniteur}, {"somme Tot:", sommetotal}, {"somme Box:", somme}}),
        Group("CircularSumGroup", "Circular sum", circular),
    });
    if (options.circularCut) {
        auto* radius = new TEditReal("CircularCutBox", {.Value = 20});
        // The pointer is captured by value, as the local variable is gone once the constructor
        // returns; the number itself is read at each click.
        const auto cut = [this, radius] { CircularCutButtonClick(radius->GetValue()); };
        page->addLayout(Row({Grow(Button("CircularCutButton", "Circular cut", cut)), Grow(radius)}));
    }
    page->addStretch();
    setLayout(page);
}

void SumsPage::ShowMonitorAndTotal(const spectre& map) {
    moniteur->SetValue(map.monitor);
    sommetotal->SetValue(SumAll(map));
}

void SumsPage::ShowBoxSum(const spectre& map, const Box& box) {
    // A box without points shows 0, so the sum of an earlier box does not stay on display.
    if (!HoldsPoints(map, box)) return ClearBoxSum();
    somme->SetValue(SumInBox(map, box.xmin, box.ymin, box.xmax, box.ymax));
}

void SumsPage::surmoniteurClick() {
    // Divides by what the box holds, which the user may have changed since ShowMonitorAndTotal
    // filled it.
    DivideByMonitor(context_.Get(), moniteur->GetValue());
    // Left as it was, the box would divide the data once more at the next click.
    ShowMonitorAndTotal(context_.Get());
}

void SumsPage::StoreCircularSum(double xc, double yc) {
    const spectre& map = context_.Get();
    const double step = BinningStepBox->GetValue('n');
    // The map is named as the input to check, and the curve is made and stored inside the call, so
    // that the check covers both.
    RunChecked(context_.workbench.workspace(), {&map},
               [&] { context_.workbench.spectra1D().Store("SC", RadialAverage(map, xc, yc, step)); });
    context_.workbench.RedrawAll();
}

// With no spectrum of that name, leaving a centre box does nothing, whereas the button goes
// through Get and reports it. Merely moving between boxes thus raises no error.
void SumsPage::CentreExit() {
    // The centre as typed: a rounded one would fall on a whole coordinate, which is a point only where the
    // step is 1.
    if (context_.Find()) StoreCircularSum(Xcen->GetValue(), Ycen->GetValue());
}

void SumsPage::CircularCutButtonClick(double radius) {
    const spectre& map = context_.Get();
    RunChecked(context_.workbench.workspace(), {&map}, [&] {
        context_.workbench.spectra1D().Store(
            "CC", CircularProfile(map, Xcen->GetValue(), Ycen->GetValue(), radius));
    });
    context_.workbench.RedrawAll();
}

}  // namespace korvane
