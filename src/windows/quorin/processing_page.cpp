/*
 * Takes raw detector data to a map in Qz in four steps: map onto wavelength, divide by the white
 * beam, compute Ti, map onto Qz. The steps share no variables: each finds its input in the
 * workspace by the name in one box and stores its result under the name in the next, so a step can
 * be repeated alone or fed with another spectrum. The trajectories are needed beforehand, and
 * ProcessTrajectoryButtonClick can make them from one measured curve. Results are computed before
 * they are stored, and room in the lists is checked first where a step fills both.
 */
#include "windows/quorin/processing_page.h"

#include "widgets/layouts.h"
#include "windows/checked_results.h"

namespace korvane {
namespace {

/// The last row that was remapped stays in the list under this name.
constexpr const char* kLastRow = "CH";

}  // namespace

ProcessingPage::ProcessingPage(Workspace& workspace)
    : workspace_(workspace), curves_(workspace.spectra1D), maps_(workspace.spectra2D) {
    setLayout(Column({MakeParametersGroup(), Row({Grow(MakeSteps()), Column({lambda_, qz_})}), kStretch}));
}

QSpinBox* ProcessingPage::WholeNumberBox(const QString& name, int value) {
    constexpr int kLargest = 9999999;
    // QSpinBox stops at 99 by default and at 0 below, too narrow for encoder positions such as
    // 12450 and for negative channels.
    return SpinBox(name, value, -kLargest, kLargest);
}

QWidget* ProcessingPage::MakeParametersGroup() {
    QLabel* picture = Label("GeometryImage", {});
    picture->setPixmap(Icon("quorin-geometry").pixmap(QSize(220, 110), devicePixelRatio()));

    auto* geometry = Grid({
        {"Distance sample - detector", DistanceBox, "mm"},
        {"Detector pixel size (mm units)", PixelSizeBox, "mm"},
        {"Detector pixel size (MA units)", PixelSizeMAbox, "encoder"},
        {"Channel width", ChannelWidthBox, "µs"},
    });
    auto* trajectories = Grid({
        {"Trajectory", Grow(TrajectoryBox),
         Span(StepButton("ProcessTrajectoryButton", "Process Trajectory",
                         &ProcessingPage::ProcessTrajectoryButtonClick),
              3)},
        {"Increasing", TrajAllerBox, "Canal 0", Channel0ABox, "en pixel"},
        {"Decreasing", TrajRetourBox, "Canal 0", Channel0Rbox, "en pixel"},
        {"White Beam", WhiteBeamBox,
         Span(StepButton("PlotTrajButton", "Plot Trajectory", &ProcessingPage::PlotTrajButtonClick), 3)},
    });
    return Group("ParametresGroup", "Parametres",
                 Column({
                     Row({Grow(geometry), picture}),
                     Row({"Calibration :", kStretch, "θ", TicalBox, kStretch, "Pixel", PixCalBox, kStretch,
                          "MA", MAcalBox}),
                     trajectories,
                 }));
}

QLayout* ProcessingPage::MakeSteps() {
    return Grid({
        {"Raw data", kStretch, Grow(RawDataBox)},
        {StepButton("MapLambdaButton", "Map lambda", &ProcessingPage::MapLambda), "→", DataLambdaCalBox},
        {StepButton("NormLambdaButton", "Norm lambda", &ProcessingPage::NormLambda), "→", DataLambdaNormBox},
        {StepButton("CalcTiButton", "Calc Ti", &ProcessingPage::CalcTi), "→", DataTcalBox},
        {StepButton("MapQbutton", "Map  Qz", &ProcessingPage::MapQ), "→", dataQbox},
        {StepButton("AllButton", "ALL", &ProcessingPage::AllButtonClick)},
    });
}

QPushButton* ProcessingPage::StepButton(const QString& name, const QString& caption, Step step) {
    // The step is kept as a member pointer and called on this page, so the buttons and
    // AllButtonClick run the same functions.
    return Button(name, caption, [this, step] { (this->*step)(); });
}

QuorinSetup ProcessingPage::setup() const {
    // Read from the boxes at each call, so every step uses the numbers shown when it runs. The
    // distance and pixel size are in mm, the channel width in µs, and the pixel travel in encoder
    // units per pixel.
    return {.distance = DistanceBox->GetValue(),
            .pixelSize = PixelSizeBox->GetValue(),
            .pixelTravel = PixelSizeMAbox->GetValue(),
            .channelWidth = ChannelWidthBox->GetValue(),
            .calibrationRow = PixCalBox->GetValue(),
            .calibrationAngle = TicalBox->GetValue(),
            .calibrationPosition = static_cast<double>(MAcalBox->value()),
            .risingChannel = static_cast<double>(Channel0ABox->value()),
            .fallingChannel = static_cast<double>(Channel0Rbox->value())};
}

MeanTrajectories ProcessingPage::InvertedTrajectories() const {
    // Fetched before the raw map in both callers, so a missing trajectory ends the step before
    // anything is stored.
    return {InvertTrajectory(InputOf(curves_, TrajAllerBox)),
            InvertTrajectory(InputOf(curves_, TrajRetourBox))};
}

void ProcessingPage::StoreInverted(MeanTrajectories inverted) {
    // With the default names, "TrajI" gives "TrajII" and "TrajD" gives "TrajDI"; the trajectories
    // themselves are left as they are.
    curves_.StoreAll<2>({InvertedName(TrajAllerBox), InvertedName(TrajRetourBox)},
                        {std::move(inverted.rising), std::move(inverted.falling)});
}

const spectre& ProcessingPage::RawData(MeanTrajectories& inverted) {
    // The inverted trajectories are worth keeping on their own, so they stay when the map is missing.
    if (!maps_.Find(TextOf(RawDataBox))) StoreInverted(std::move(inverted));
    // Refuses when the map is missing. `inverted` has been emptied only in that case, so a caller
    // that gets a map back can still use and store its curves.
    return InputOf(maps_, RawDataBox);
}

void ProcessingPage::MapLambda() {
    MeanTrajectories inverted = InvertedTrajectories();
    Remapped result = korvane::MapLambda(RawData(inverted), inverted.rising, setup(), lambda_->grid());
    // Checked before the map is stored: without room for the three curves the step stops here,
    // with neither list changed.
    curves_.RequireRoomFor({InvertedName(TrajAllerBox), InvertedName(TrajRetourBox), kLastRow});
    maps_.Store(TextOf(DataLambdaCalBox), std::move(result.map));
    StoreInverted(std::move(inverted));
    curves_.Store(kLastRow, std::move(result.lastRow));
}

void ProcessingPage::NormLambda() {
    // Uses the map that the box names now, which need not come from the last MapLambda.
    maps_.Store(TextOf(DataLambdaNormBox),
                korvane::NormLambda(InputOf(maps_, DataLambdaCalBox), InputOf(curves_, WhiteBeamBox)));
}

void ProcessingPage::CalcTi() {
    maps_.Store(TextOf(DataTcalBox), korvane::CalcTi(InputOf(maps_, DataLambdaNormBox), setup()));
}

void ProcessingPage::MapQ() {
    Remapped result = korvane::MapQ(InputOf(maps_, DataTcalBox), qz_->grid());
    // As in MapLambda, the curve's room is checked first, so a full curve list does not leave a
    // new map beside an old last row.
    curves_.RequireRoomFor({kLastRow});
    maps_.Store(TextOf(dataQbox), std::move(result.map));
    curves_.Store(kLastRow, std::move(result.lastRow));
}

// A step that refuses ends the run: the later ones would work on what an earlier run left. The lengths that
// the steps need are checked first, so that a bad one stops the run before anything is stored.
void ProcessingPage::AllButtonClick() {
    // Outside Guarded, so a bad length leaves this function as an exception and no step starts.
    RequireLengths(setup());
    for (const Step step : {&ProcessingPage::MapLambda, &ProcessingPage::NormLambda, &ProcessingPage::CalcTi,
                            &ProcessingPage::MapQ}) {
        const auto run = [&] { (this->*step)(); };
        // Guarded tells whether the step went through. If NormLambda refuses, the map from
        // MapLambda stays stored, and CalcTi and MapQ do not run.
        if (!Guarded([&] { RunChecked(workspace_, {maps_.Find(TextOf(RawDataBox))}, run); })) return;
    }
}

void ProcessingPage::PlotTrajButtonClick() {
    MeanTrajectories inverted = InvertedTrajectories();
    spectre marked = PlotTraj(RawData(inverted), inverted.falling, setup());
    // The marked map is already computed, so a full map list is the last thing that can stop the
    // step before the inverted curves are stored.
    maps_.RequireRoomFor({"Trajectoire"});
    StoreInverted(std::move(inverted));
    maps_.Store("Trajectoire", std::move(marked));
}

void ProcessingPage::ProcessTrajectoryButtonClick() {
    MeanTrajectories mean = ProcessTrajectory(InputOf(curves_, TrajectoryBox));
    // These are the names that the boxes of the increasing and decreasing trajectories hold at
    // first, so the result feeds the steps without typing.
    curves_.StoreAll<2>({"TrajI", "TrajD"}, {std::move(mean.rising), std::move(mean.falling)});
}

}  // namespace korvane
