/*
 * Times a full replot of four noisy sine curves in the 1D graph window, with and without error
 * bars. One shared body builds the window, fills the curves and sets the error-bar action before
 * the timed loop, so that setup isn't measured.
 */
#include <QAction>

#include <cmath>

#include "base/random.h"
#include "targets.h"
#include "windows/create_forms.h"
#include "windows/curves/graph1d_form.h"
#include "windows/frame/main_form.h"

namespace korvane {
namespace {

void ReplotFourCurves(State& state, bool withErrorBars) {
    Workbench workbench;
    CreateForms(workbench);
    workbench.frame().show();
    for (double level = 1000; const char* name : {"C1H", "C1V", "C2H", "C2V"}) {
        for (spectrepoint& point : workbench.spectra1D().NewSpectrum(name, 1000000).data()) {
            point.value = level * (2 + std::sin(point.x / 50000) + RandomUniform());
        }
        // The levels are 1000, 1500, 2250 and 3375, so the curves differ in height.
        level *= 1.5;
    }
    auto& window = workbench.form<Tgraph1dform>();
    window.findChild<QAction*>("DisplayErrorBars1")->setChecked(withErrorBars);
    for (auto _ : state) {
        window.ReplotAll();
        if (withErrorBars) window.findChild<QAction*>("CalculateErrorBars1")->trigger();
        // Grabbing renders the chart at once, so painting is timed without running the event loop.
        window.findChild<TChart1D*>()->grab();
    }
}

const Target kReplot("Replot of four curves of a million points", Copies(10),
                     [](State& state) { ReplotFourCurves(state, false); });

const Target kReplotWithErrors("Replot of four curves of a million points, with error bars", Copies(20),
                               [](State& state) { ReplotFourCurves(state, true); });

}  // namespace
}  // namespace korvane
