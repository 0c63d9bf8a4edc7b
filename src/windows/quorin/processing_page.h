// The "DataProcessing" page of the Quorin window. Each step hands its result to the next by name.
#pragma once

#include <QSpinBox>

#include "fitting/quorin/processing.h"
#include "spectra/workspace.h"
#include "windows/quorin/quorin_controls.h"

namespace korvane {

// The page keeps no data of its own beyond its boxes. All spectra live in the workspace, which
// must outlive the page.
class ProcessingPage : public QWidget {
public:
    explicit ProcessingPage(Workspace& workspace);

private:
    using Step = void (ProcessingPage::*)();

    static QSpinBox* WholeNumberBox(const QString& name, int value);
    QWidget* MakeParametersGroup();
    QLayout* MakeSteps();
    QPushButton* StepButton(const QString& name, const QString& caption, Step step);

    QuorinSetup setup() const;
    MeanTrajectories InvertedTrajectories() const;
    // The suffix is added to whatever name the box holds, so renaming a trajectory also renames
    // its inverted curve.
    std::string InvertedName(const QLineEdit* trajectoryBox) const { return TextOf(trajectoryBox) + "I"; }
    void StoreInverted(MeanTrajectories inverted);
    /// The raw map; without it, stores `inverted` before saying so.
    const spectre& RawData(MeanTrajectories& inverted);

    // The four steps in the order in which they depend on each other; each needs the map that the
    // one before stored.
    void MapLambda();
    void NormLambda();
    void CalcTi();
    void MapQ();
    /// Each of the four steps runs, even when an earlier one has stopped.
    void AllButtonClick();
    // Does not belong to the chain: it needs the raw map and both trajectories, and no step reads
    // its result.
    void PlotTrajButtonClick();
    void ProcessTrajectoryButtonClick();

    Workspace& workspace_;

    // References into workspace_, bound by the constructor, so the steps see changes that other
    // windows make to the lists.
    spectlist& curves_;
    spectlist& maps_;
    // This box and the four below form the chain of names: "da12345" becomes "calL", then "normL",
    // "calT" and "Qz". Two boxes with the same name would make a step store its result over its
    // own input.
    QLineEdit* RawDataBox = Edit("RawDataBox", "da12345");
    QLineEdit* DataLambdaCalBox = Edit("DataLambdaCalBox", "calL");
    QLineEdit* DataLambdaNormBox = Edit("DataLambdaNormBox", "normL");
    QLineEdit* DataTcalBox = Edit("DataTcalBox", "calT");
    QLineEdit* dataQbox = Edit("dataQbox", "Qz");
    // The starting values describe one setup; the steps read the boxes, so they count only until
    // the user changes them.
    TEditReal* DistanceBox = new TEditReal("DistanceBox", {1920});
    TEditReal* PixelSizeBox = new TEditReal("PixelSizeBox", {0.855});
    TEditReal* PixelSizeMAbox = new TEditReal("PixelSizeMAbox", {24.6});
    TEditReal* ChannelWidthBox = new TEditReal("ChannelWidthBox", {80});
    TEditReal* TicalBox = new TEditReal("TicalBox", {2.1});
    TEditReal* PixCalBox = new TEditReal("PixCalBox", {119});
    QSpinBox* MAcalBox = WholeNumberBox("MAcalBox", 12450);
    QLineEdit* TrajectoryBox = Edit("TrajectoryBox", "Trajectory");
    QLineEdit* TrajAllerBox = Edit("TrajAllerBox", "TrajI");
    QLineEdit* TrajRetourBox = Edit("TrajRetourBox", "TrajD");
    QSpinBox* Channel0ABox = WholeNumberBox("Channel0ABox", 0);
    QSpinBox* Channel0Rbox = WholeNumberBox("Channel0Rbox", 256);
    QLineEdit* WhiteBeamBox = Edit("WhiteBeamBox", "WhiteBeamZULF");
    // The values are minimum, step and maximum, in the order of the box names: 0 to 30 by 0.1
    // makes 300 steps. MapLambda reads this grid, and MapQ the one below, where 0 to 0.4 by 0.002
    // makes 200.
    GridBoxes* lambda_ = new GridBoxes("lambda (A°)", {"LminBox", "LstepBox", "LmaxBox"}, {0, 0.1, 30});
    GridBoxes* qz_ = new GridBoxes("Qz (A°-1)", {"QzminDPbox", "QzStepDPbox", "QzMaxDPbox"}, {0, 0.002, 0.4});
};

}  // namespace korvane
