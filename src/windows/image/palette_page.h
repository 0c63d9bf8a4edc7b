// The "Color" page of the image window.
#pragma once

#include "plot/image/image_view.h"
#include "widgets/gauge.h"

namespace korvane {

class PalettePage : public QWidget {
public:
    /// `onChange` runs whenever colours() has changed.
    PalettePage(ImageView& view, Handler onChange);

    const Palette& colours() const { return palettes[palettecombo->currentIndex()]; }

private:
    /// The two gauges of the custom palette's hue, saturation or lightness.
    struct RampGauges {
        QSlider* rise;
        QSlider* start;
    };

    RampGauges MakeGauges(const QString& letter);
    void BuildPalettes();
    void LivePaletteUpdate();
    void InvertCheckBoxClick() { LivePaletteUpdate(); }
    void ImageInterpolateClick(bool checked) { view_.SetInterpolation(checked); }

    ImageView& view_;
    Handler onChange_;
    std::vector<Palette> palettes;
    QComboBox* palettecombo = Named<QComboBox>("palettecombo");
    QCheckBox* InvertCheckBox =
        CheckBox("InvertCheckBox", "Inverted", false, [this] { InvertCheckBoxClick(); });
    RampGauges hue_ = MakeGauges("H");
    RampGauges saturation_ = MakeGauges("S");
    RampGauges lightness_ = MakeGauges("L");
};

}  // namespace korvane
