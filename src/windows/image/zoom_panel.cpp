#include "windows/image/zoom_panel.h"

#include "widgets/layouts.h"
#include "windows/maps/map_context.h"

namespace korvane {
namespace {

constexpr int kBarStepsPerDecade = 100;
constexpr int kHighestPercent = 2000;
constexpr double kZoomPerNotch = 1.1;

}  // namespace

ZoomPanel::ZoomPanel(ImageView& view, std::function<QPointF()> currentPoint, const Handler& onStretch)
    : view_(view), currentPoint_(std::move(currentPoint)) {
    const auto stretch = [this, onStretch] {
        ApplyAxisStretch();
        onStretch();
    };
    ScaleSx = Gauge("ScaleSx", 100, 1000, 100, stretch);
    ScaleSy = Gauge("ScaleSy", 100, 1000, 100, stretch);
    ScaleBar = Gauge("ScaleBar", -kBarStepsPerDecade, kBarStepsPerDecade, 0, [this] { ScaleBarChange(); });
    ScaleBar->setPageStep(20);

    ScaleCombo->setEditable(true);
    ScaleCombo->setInsertPolicy(QComboBox::NoInsert);
    ScaleCombo->setCompleter(nullptr);
    ScaleCombo->addItems(
        {"    25%", "    50%", "    75%", "  100%", "  200%", "  300%", "  400%", "  800%", "1600%"});
    ScaleCombo->setMaxVisibleItems(ScaleCombo->count());
    ScaleCombo->setCurrentIndex(ScaleCombo->findText("  100%"));
    ScaleCombo->setEditText("100%");
    OnTypedOrPicked(ScaleCombo, [this] { ScaleComboChange(); });
    On(&view, &ImageView::wheelTurned, this, [this](double notches) { ImgViewMouseWheel(notches); });

    setLayout(Grid({
        {"Zoom", ScaleCombo, Grow(ScaleBar),
         Button("StretchButton", "Stretch", [this] { StretchButtonClick(); })},
        {"Scale X", Span(ScaleSx, 3)},
        {"Scale Y", Span(ScaleSy, 3)},
    }));
    layout()->setContentsMargins(0, 0, 0, 0);
}

double ZoomPanel::BarZoom() const {
    return std::pow(10, 1.0 * ScaleBar->value() / kBarStepsPerDecade);
}

void ZoomPanel::ScaleBarChange() {
    view_.SetZoom(BarZoom());
    view_.CentreOn(currentPoint_());
}

void ZoomPanel::ScaleComboChange() {
    const QString digits = ScaleCombo->currentText().remove('%').remove(' ');
    if (digits.isEmpty()) return;
    int percent = digits.toInt();
    if (percent >= 1 && percent <= kHighestPercent) {
        view_.SetZoom(percent / 100.0);
    } else {
        percent = RoundToInt(100 * view_.zoom());
    }
    const QString number = QString::number(percent);
    ScaleCombo->setEditText(number + '%');
    ScaleCombo->lineEdit()->setCursorPosition(static_cast<int>(number.size()));
    ScaleBar->setValue(RoundToInt(kBarStepsPerDecade * std::log10(percent / 100.0)));
}

void ZoomPanel::ImgViewMouseWheel(double notches) {
    view_.SetZoom(BarZoom() * std::pow(kZoomPerNotch, notches));
}

void ZoomPanel::ApplyAxisStretch() {
    view_.SetStretch(QSizeF(ScaleSx->value(), ScaleSy->value()) / 100);
}

}  // namespace korvane
