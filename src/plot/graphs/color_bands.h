// The palettes of the contour, surface and volume plots, cut into bands, and the bar that explains them.
#pragma once

#include <QPainter>

#include <array>

#include "plot/graphs/scale.h"

namespace korvane {

struct GraphPalette {
    const char* name;
    std::array<unsigned, 9> colours;  ///< 0xBBGGRR, from the lowest value to the highest
};

inline constexpr GraphPalette kGraphPalettes[] = {
    {"Gray", {0x000000, 0x202020, 0x404040, 0x606060, 0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF}},
    {"MultiColor",
     {0x000000, 0x804040, 0xFF8080, 0x00C000, 0x00C0C0, 0x4080A0, 0x204060, 0x808080, 0xFFFFFF}},
    {"Rainbow", {0x000000, 0x000060, 0x800080, 0xFF0000, 0xFF8080, 0x20FF20, 0x00FFFF, 0x0080FF, 0x0000E0}},
    {"Red", {0x000000, 0x000020, 0x000040, 0x000060, 0x000080, 0x0000A0, 0x0000C0, 0x0000E0, 0xFFFFFF}},
    {"Blue", {0x000000, 0x200000, 0x400000, 0x600000, 0x800000, 0xA00000, 0xC00000, 0xE00000, 0xFFFFFF}},
    {"Blue-Red", {0x800000, 0xA02020, 0xC06060, 0xE0A0A0, 0xFFFFFF, 0x8080F0, 0x6060E0, 0x4040D0, 0x2020C0}},
};

/// Equal parts of a scale, each of one colour. The outer two also take what lies beyond the scale.
class ColorBands {
public:
    /// The colour of NaN.
    static constexpr QRgb kMissing = qRgb(0xF0, 0xF0, 0xFF);

    ColorBands(const GraphPalette& palette, int count, bool inverted = false);
    explicit ColorBands(QRgb only) : colours_{only} {}

    int count() const { return static_cast<int>(colours_.size()); }

    int BandOf(double share) const { return std::clamp(TruncateToInt(share * count()), 0, count() - 1); }
    QRgb ColourOf(double share) const { return std::isnan(share) ? kMissing : colours_[BandOf(share)]; }

private:
    std::vector<QRgb> colours_;
};

/// `from` at a share of 0, `to` at 1.
inline QRgb Mixed(QRgb from, QRgb to, double share) {
    const auto mix = [share](int a, int b) { return TruncateToInt(a + (b - a) * share + 0.5); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

/// The width of a colour bar of that height, with its texts and the gap on its left.
double ColorBarWidth(const Scale& scale, double height, const QFont& font);
/// Paints it to the right of `beside`, at the same height.
void PaintColorBar(QPainter& painter, const QRectF& beside, const Scale& scale, const ColorBands& bands);

}  // namespace korvane
