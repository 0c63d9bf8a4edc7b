// The colour tables of the image window.
#pragma once

#include <QRgb>
#include <QStringList>

#include <array>
#include <vector>

namespace korvane {

/// The colour of each level, from the lowest to the highest.
using Palette = std::array<QRgb, 256>;

/// A quantity that goes from `start` at the lowest level to `start + rise` at the highest.
struct Ramp {
    float start = 0;
    float rise = 0;
};

/// A palette is a straight line through hue, saturation and lightness, each normally between 0 and 1.
struct HslRamp {
    Ramp hue;
    Ramp saturation;
    Ramp lightness;
};

/// In the order of BuildPalettes; "Custom" comes last.
QStringList PaletteNames();

std::vector<Palette> BuildPalettes(const HslRamp& custom, bool inverted);

}  // namespace korvane
