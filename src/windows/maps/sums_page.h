// The "Sums" page: the monitor and sums of the shown spectrum, and its circular sum.
#pragma once

#include "spectra/maps/box.h"
#include "widgets/edit_real.h"
#include "windows/maps/map_context.h"

namespace korvane {

struct SumsPageOptions {
    double binningStep = 1;
    /// Whether leaving a box of the centre computes the circular sum, around the nearest whole numbers.
    bool sumsOnLeavingCentre = true;
    /// Whether the page offers "Circular cut".
    bool circularCut = false;
};

class SumsPage : public QWidget {
public:
    explicit SumsPage(const MapContext& context, const SumsPageOptions& options = {});

    void ShowMonitorAndTotal(const spectre& map);
    void ShowBoxSum(const spectre& map, const Box& box);
    void ClearBoxSum() { somme->SetValue(0); }

    /// Stores "SC" and redraws all windows.
    void CalculateCircularSumButtonClick() { StoreCircularSum(Xcen->GetValue(), Ycen->GetValue()); }
    /// Divides the shown spectrum by the number in the monitor's box.
    void surmoniteurClick();

private:
    void StoreCircularSum(double xc, double yc);
    void CentreExit();
    void CircularCutButtonClick(double radius);

    const MapContext& context_;
    TEditReal* moniteur = new TEditReal("moniteur");
    TEditReal* sommetotal = new TEditReal("sommetotal");
    TEditReal* somme = new TEditReal("somme");
    TEditReal* Xcen = new TEditReal("Xcen", {.Value = 64});
    TEditReal* Ycen = new TEditReal("Ycen", {.Value = 64});
    TEditReal* BinningStepBox;
};

}  // namespace korvane
