/*
 * Builds the colour tables from straight lines through hue, saturation and lightness. Names and
 * palettes both follow the order of kPalettes with the custom one appended, so an index into one
 * list fits the other.
 */
#include "plot/image/palettes.h"

#include "plot/image/levels.h"

namespace korvane {
namespace {

struct NamedPalette {
    const char* name;
    HslRamp plain;
    HslRamp inverted;
};

// A ramp with one number stays constant. A hue may run past 1, as it wraps round.
constexpr NamedPalette kPalettes[] = {
    {"Gray", {{0}, {0}, {0, 1}}, {{0}, {0}, {1, -1}}},
    {"Rainbow", {{0, 0.9F}, {1}, {0.5F}}, {{1, -0.9F}, {1}, {0.5F}}},
    {"MultiColor", {{0, 1.2F}, {0.6F}, {0.2F, 0.8F}}, {{1, -1.2F}, {0.6F}, {0.8F, -0.8F}}},
    {"Red", {{0.8F, 0.3F}, {0.7F, 0.3F}, {0.1F, 0.85F}}, {{0.2F, -0.3F}, {0.3F, -0.3F}, {0.9F, -0.85F}}},
    {"Green", {{0, 0.4F}, {0.5F}, {0.2F, 0.4F}}, {{1, -0.4F}, {0.5F}, {0.8F, -0.4F}}},
    {"Blue", {{0.7F}, {0, 1}, {0, 1}}, {{0.7F}, {1, -1}, {1, -1}}},
    {"Purple", {{0.9F}, {0, 1}, {0, 1}}, {{0.9F}, {1, -1}, {1, -1}}},
};

/// The hue counts modulo 1. A saturation or lightness beyond 0 to 1 saturates the channels, where QColor
/// would refuse it.
QRgb FromHsl(float hue, float saturation, float lightness) {
    const float high =
        lightness <= 0.5F ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    // Going round the hue circle, a channel climbs for a sixth, stays high for two, falls for one
    // and stays low for two. At hue 0, red is sampled at 1/3 and is high, while green at 0 and
    // blue at 2/3 are low.
    const auto channel = [&](float turn) {
        const float sixths = 6 * (turn - std::floor(turn));
        return ToByteLevel(low + (high - low) * std::clamp(std::min(sixths, 4 - sixths), 0.0F, 1.0F));
    };
    return qRgb(channel(hue + 1.0F / 3), channel(hue), channel(hue - 1.0F / 3));
}

Palette PaletteAlong(const HslRamp& line) {
    Palette palette;
    for (std::size_t level = 0; level < palette.size(); ++level) {
        // Dividing by 255 makes the last level reach the end of the ramp exactly.
        const auto at = [t = static_cast<float>(level) / 255](Ramp ramp) {
            return ramp.start + ramp.rise * t;
        };
        palette[level] = FromHsl(at(line.hue), at(line.saturation), at(line.lightness));
    }
    return palette;
}

// Gives 1 minus the ramp at every level: 0.2 rising by 0.5 becomes 0.8 falling by 0.5.
Ramp Complement(Ramp ramp) {
    return {1 - ramp.start, -ramp.rise};
}

}  // namespace

QStringList PaletteNames() {
    QStringList names;
    for (const NamedPalette& palette : kPalettes) names << palette.name;
    return names << "Custom";
}

std::vector<Palette> BuildPalettes(const HslRamp& custom, bool inverted) {
    std::vector<Palette> palettes;
    for (const NamedPalette& palette : kPalettes) {
        palettes.push_back(PaletteAlong(inverted ? palette.inverted : palette.plain));
    }
    // The hue keeps its direction; only saturation and lightness are turned over.
    const HslRamp invertedCustom{custom.hue, Complement(custom.saturation), Complement(custom.lightness)};
    palettes.push_back(PaletteAlong(inverted ? invertedCustom : custom));
    return palettes;
}

}  // namespace korvane
