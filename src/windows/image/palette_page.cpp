/*
 * Keeps the list of palettes, the custom one included, and reports changes to the owner. Gauges
 * and the invert box rebuild the whole list before onChange_ runs, while a pick in the combo only
 * changes which entry colours() returns.
 */
#include "windows/image/palette_page.h"

#include "widgets/layouts.h"

namespace korvane {

PalettePage::PalettePage(ImageView& view, Handler onChange) : view_(view), onChange_(std::move(onChange)) {
    palettecombo->addItems(PaletteNames());
    // The first choice is made before the signal is connected, so it does not run onChange_ while
    // the owner is still being built.
    palettecombo->setCurrentText("Red");
    On(palettecombo, &QComboBox::currentIndexChanged, onChange_);
    QCheckBox* interpolate = CheckBox("ImageInterpolate", "Interpol.");
    On(interpolate, &QCheckBox::toggled, [this](bool checked) { ImageInterpolateClick(checked); });

    setLayout(Column({
        Row({Grow(palettecombo), InvertCheckBox, interpolate}),
        Grid({
            {"Custom", "start", "range"},
            {"Hue", Grow(hue_.start), Grow(hue_.rise)},
            {"Saturation", saturation_.start, saturation_.rise},
            {"Lightness", lightness_.start, lightness_.rise},
        }),
        kStretch,
    }));
    // colours() indexes into palettes, so the list has to be filled before the owner first asks
    // for it.
    BuildPalettes();
}

PalettePage::RampGauges PalettePage::MakeGauges(const QString& letter) {
    const auto gauge = [this](const QString& name) {
        return Gauge(name, 0, 100, 50, [this] { LivePaletteUpdate(); });
    };
    return {gauge(letter + "GaugeBar"), gauge(letter + "2GaugeBar")};
}

void PalettePage::BuildPalettes() {
    const auto ramp = [](RampGauges gauges) {
        // The float divisor keeps the fraction: a gauge at 50 gives 0.5.
        return Ramp{gauges.start->value() / 100.0F, gauges.rise->value() / 100.0F};
    };
    palettes = korvane::BuildPalettes({ramp(hue_), ramp(saturation_), ramp(lightness_)},
                                      InvertCheckBox->isChecked());
}

void PalettePage::LivePaletteUpdate() {
    BuildPalettes();
    onChange_();
}

}  // namespace korvane
