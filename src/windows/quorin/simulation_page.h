// The "Simulation" page of the Quorin window. Lengths are in nm.
#pragma once

#include <QSpinBox>

#include "fitting/quorin/simulation.h"
#include "spectra/workspace.h"
#include "windows/quorin/quorin_controls.h"

namespace korvane {

// The field initialisers make the boxes, so these exist when the constructor's body lays them out.
class SimulationPage : public QWidget {
public:
    explicit SimulationPage(Workspace& workspace);

private:
    QPushButton* StepButton(const QString& name, const QString& caption, void (SimulationPage::*step)());
    // Read from the boxes at each call, so a step works with what they show when it is clicked.
    MapGrid mapGrid() const { return {theta_->grid(), lambda_->grid()}; }

    void SimulButtonClick();
    void ReconstructButtonClick();
    void COnvolute2DButtonClick();
    void Convolute1DButtonClick();
    void UpdateQzButtonClick();

    Workspace& workspace_;
    QLineEdit* WhiteBeamSpectrum = Edit("WhiteBeamSpectrum", "FaisceauBlancZULF");
    QLineEdit* ReflectivitySpectrum = Edit("ReflectivitySpectrum", "Cu20Si");
    // The simulation writes under this name, and the reconstruction and the 2D convolution read
    // from it, so another 2D spectrum of that name serves them too.
    QLineEdit* DataSpectrumName = Edit("DataSpectrumName", "DataQuorin");
    QLineEdit* ReconstructedSpectrum = Edit("ReconstructedSpectrum", "Reconstructed");
    QLineEdit* DataConv2D = Edit("DataConv2D", "DataQuorinConv2D");
    QLineEdit* DataConv1D = Edit("DataConv1D", "DataQuorinConv1D");
    // The range holds (4 - 0.4) / 0.04 = 90 steps.
    GridBoxes* theta_ =
        new GridBoxes("Theta (°)", {"ThetaMinBox", "ThetaStepBox", "ThetaMaxBox"}, {0.4, 0.04, 4});
    GridBoxes* lambda_ =
        new GridBoxes("Lambda (nm)", {"LambdaMinBox", "LambdaStepBox", "LambdaMaxBox"}, {0.2, 0.01, 3});
    // Starts with the same numbers as theta but is not tied to them; the Update button derives its
    // range.
    GridBoxes* qz_ = new GridBoxes("Qz (nm-1)", {"QzMinBox", "QzStepBox", "QzMaxBox"}, {0.4, 0.04, 4});
    TEditReal* dTResolutionBox = new TEditReal("dTResolutionBox", {0.015});
    TEditReal* dLResolutionBox = new TEditReal("dLResolutionBox", {0.02});
    QSpinBox* nPtsResolution = Named<QSpinBox>("nPtsResolution");
    QLabel* StatusLabel = Label("StatusLabel", "Status");
};

}  // namespace korvane
