/*
 * Times what a user waits for in the image window: a click, a palette change and a slider move,
 * each until the events it caused are handled. The constructor brings the whole program up in
 * order: forms, window sizes, image, redraw, zoom. Every timed action ends with processEvents,
 * because Qt only queues repaints and would otherwise do them outside the measured time.
 */
#include <QTest>

#include "targets.h"
#include "windows/create_forms.h"
#include "windows/frame/main_form.h"
#include "windows/image/graph2d_form.h"

namespace korvane {
namespace {

/// The running program, with a 2048 × 2048 image that fills its window.
struct LargeImageOnScreen {
    LargeImageOnScreen() {
        CreateForms(workbench);
        workbench.frame().showNormal();
        workbench.frame().resize(1600, 1000);
        workbench.spectra2D().Store("ACUP", NoisyImage(2048, 2048));
        workbench.form<Tgraph2DForm>().showNormal();
        workbench.RedrawAll();
        // Pending resize and show events must be handled first, or the zoom would fit the image to
        // an outdated view size.
        QCoreApplication::processEvents();
        Control<ImageView>("ImgView").ZoomToFit();
        Click(Qt::RightButton, {1900, 1800});
    }

    template <typename Kind>
    Kind& Control(const char* name) {
        // The name and the type must both match, since findChild gives null otherwise.
        return *workbench.form<Tgraph2DForm>().findChild<Kind*>(name);
    }

    void Click(Qt::MouseButton button, QPointF position) {
        auto& view = Control<ImageView>("ImgView");
        // The position is in image coordinates and is converted to a pixel of the viewport, the
        // widget that receives the mouse.
        QTest::mouseClick(view.viewport(), button, {}, view.PixelAt(position).toPoint());
        QCoreApplication::processEvents();
    }

    Workbench workbench;
};

const Target kClick("Cursor click on 2048 × 2048, until all is redrawn", Copies(8), [](State& state) {
    LargeImageOnScreen program;
    for (auto _ : state) program.Click(Qt::LeftButton, {100, 200});
});

const Target kPalette("Palette change on 2048 × 2048", Copies(4), [](State& state) {
    LargeImageOnScreen program;
    auto& palettes = program.Control<QComboBox>("palettecombo");
    for (auto _ : state) {
        // Steps to the next palette and wraps from the last to the first: with 5 palettes, 4 is
        // followed by 0.
        palettes.setCurrentIndex((palettes.currentIndex() + 1) % palettes.count());
        QCoreApplication::processEvents();
    }
});

const Target kZoom("Largest stretch and zoom of 2048 × 2048", Copies(8), [](State& state) {
    constexpr double kScreenfulBytes = 16e6;
    LargeImageOnScreen program;
    const auto toggle = [&](const char* name) {
        auto& gauge = program.Control<QSlider>(name);
        // Setting a slider to the value it has emits no signal, so this alternates between the
        // maximum and one below it: 100, 99, 100 for a maximum of 100.
        gauge.setValue(gauge.value() == gauge.maximum() ? gauge.maximum() - 1 : gauge.maximum());
        QCoreApplication::processEvents();
    };
    MeasurePeakMemory(state, kScreenfulBytes, [&] {
        for (const char* name : {"ScaleBar", "ScaleSx", "ScaleSy"}) toggle(name);
    });
    for (auto _ : state) toggle("ScaleSx");
});

}  // namespace
}  // namespace korvane
