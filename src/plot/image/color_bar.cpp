#include "plot/image/color_bar.h"

#include <array>
#include <charconv>

#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr int kBarPixels = 33;

/// One significant figure: the bar tells where the colours lie, and the Z boxes give the exact ends.
QString LabelText(double value) {
    std::array<char, 32> buffer;
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific, 0).ptr;
    double rounded = value;
    std::from_chars(buffer.data(), end, rounded);
    return GeneralText(rounded, 2);
}

}  // namespace

ColorBar::ColorBar()
    : ColorScale(Named<QLabel>("ColorScale")),
      labels_{Label("scale1", ""), Label("scale4", ""), Label("scale3", ""), Label("scale2", ""),
              Label("scale5", "")} {
    ColorScale->setScaledContents(true);
    ColorScale->setFrameShape(QFrame::Box);
    ColorScale->setFixedWidth(kBarPixels);
    ColorScale->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // Room for any number, so that the image does not shift when the range changes.
    labels_[0]->setMinimumWidth(fontMetrics().horizontalAdvance("-8.88E-8"));

    // The bar runs from the middle of the top label to the middle of the bottom one.
    QLayout* bar = Column({ColorScale});
    bar->setContentsMargins(0, fontMetrics().height() / 2, 0, fontMetrics().height() / 2);
    setLayout(Row({bar, Column({labels_[4], kStretch, labels_[3], kStretch, labels_[2], kStretch, labels_[1],
                                kStretch, labels_[0]})}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ColorBar::Show(const Palette& colours, const ZScale& scale) {
    QImage scaleMap(1, static_cast<int>(colours.size()), QImage::Format_RGB32);
    std::ranges::reverse_copy(colours, reinterpret_cast<QRgb*>(scaleMap.bits()));
    ColorScale->setPixmap(QPixmap::fromImage(scaleMap));
    for (int quarter = 0; QLabel * label : labels_) {
        label->setText(LabelText(scale.ValueAt(quarter++ / 4.0)));
    }
}

}  // namespace korvane
