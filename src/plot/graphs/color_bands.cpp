/*
 * Spreads a palette's nine stored colours over the wanted number of bands, and paints the bar that
 * shows them beside an axis. ColorBarWidth and PaintColorBar share the same gap, width and axis,
 * so the room reserved matches what is painted.
 */
#include "plot/graphs/color_bands.h"

#include "plot/graphs/axis_painter.h"

namespace korvane {
namespace {

constexpr double kBarGap = 16;
constexpr double kBarWidth = 12;
constexpr QPointF kRightward{1, 0};

// Stored colours hold red in their lowest byte, where QRgb holds blue, so the ends swap: 0x0000E0
// becomes a red of 224.
QRgb FromStored(unsigned colour) {
    return qRgb(qBlue(colour), qGreen(colour), qRed(colour));
}

}  // namespace

ColorBands::ColorBands(const GraphPalette& palette, int count, bool inverted) {
    const int last = static_cast<int>(palette.colours.size()) - 1;
    for (int band = 0; band < count; ++band) {
        // Needs a count of at least 2. With 20 bands, band 10 gives 4.21, a mix of colours 4 and
        // 5.
        const double along = static_cast<double>(band) * last / (count - 1);
        // The last band lands on the last colour; stopping one short keeps `below + 1` inside the
        // palette.
        const int below = std::min(TruncateToInt(along), last - 1);
        colours_.push_back(
            Mixed(FromStored(palette.colours[below]), FromStored(palette.colours[below + 1]), along - below));
    }
    if (inverted) std::ranges::reverse(colours_);
}

double ColorBarWidth(const Scale& scale, double height, const QFont& font) {
    return kBarGap + kBarWidth + AxisPainter(scale, {0, height, 0, 0}, kRightward, font).depth();
}

void PaintColorBar(QPainter& painter, const QRectF& beside, const Scale& scale, const ColorBands& bands) {
    const QRectF bar(beside.right() + kBarGap, beside.top(), kBarWidth, beside.height());
    for (int band = 0; band < bands.count(); ++band) {
        // Each band reaches the top and is covered by the next, which leaves no seams.
        const QRectF upward = bar.adjusted(0, 0, 0, -bar.height() * band / bands.count());
        // Asks for the middle of the band, where rounding cannot tip the share into a neighbour.
        painter.fillRect(upward, QColor(bands.ColourOf((band + 0.5) / bands.count())));
    }
    painter.drawRect(bar);
    AxisPainter(scale, {bar.bottomRight(), bar.topRight()}, kRightward, painter.font())
        .Paint(painter, "Intensity");
}

}  // namespace korvane
