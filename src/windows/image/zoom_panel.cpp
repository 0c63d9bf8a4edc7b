/*
 * Sets the zoom of an image view from a combo box, a logarithmic bar or the mouse wheel, and
 * stretches the axes with two gauges. A valid percent goes from the combo box to the view and then
 * to the bar. The bar turns its position into a factor and centres the view on the current point,
 * while the wheel multiplies the bar's factor.
 */
#include "windows/image/zoom_panel.h"

#include "base/error.h"
#include "base/text.h"
#include "widgets/layouts.h"
#include "windows/maps/map_context.h"

namespace korvane {
namespace {

// The bar runs from -100 to 100, which is a factor from 0.1 to 10.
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
    // Qt's own completer could turn a typed "1" into "1600%" before the next key.
    ScaleCombo->setCompleter(nullptr);
    ScaleCombo->addItems(
        {"    25%", "    50%", "    75%", "  100%", "  200%", "  300%", "  400%", "  800%", "1600%"});
    ScaleCombo->setMaxVisibleItems(ScaleCombo->count());
    // findText needs the padding blanks of the list entry; the edit line then gets the same text
    // without them.
    ScaleCombo->setCurrentIndex(ScaleCombo->findText("  100%"));
    ScaleCombo->setEditText("100%");
    OnTypedOrPicked(ScaleCombo, [this] { ScaleComboChange(); });
    On(ScaleCombo->lineEdit(), &QLineEdit::editingFinished, [this] { ScaleComboDone(); });
    // With the panel as context object, the connection ends with the panel even if the view lives
    // on.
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
    // The 1.0 avoids an integer division, which would give 0 for a bar at 30 instead of 0.3, a
    // factor of about 2.
    return std::pow(10, 1.0 * ScaleBar->value() / kBarStepsPerDecade);
}

void ZoomPanel::ScaleBarChange() {
    view_.SetZoom(BarZoom());
    view_.CentreOn(currentPoint_());
}

std::optional<int> ZoomPanel::TypedPercent() const {
    bool whole = false;
    // List entries are padded, so "  200%" must give 200. An empty text or "12.5" is not a whole
    // number and gives no percent.
    const int percent = ScaleCombo->currentText().remove('%').remove(' ').toInt(&whole);
    if (!whole || percent < 1 || percent > kHighestPercent) return std::nullopt;
    return percent;
}

void ZoomPanel::ScaleComboChange() {
    // While a number is being typed its first keys may not be one yet ("-" of "-5"): those wait for Enter.
    if (const std::optional<int> percent = TypedPercent()) {
        view_.SetZoom(*percent / 100.0);
        ShowPercent(*percent);
    }
}

void ZoomPanel::ScaleComboDone() {
    if (TypedPercent()) return;
    const std::string typed = TextOf(ScaleCombo);
    const std::string digits = typed.ends_with('%') ? typed.substr(0, typed.size() - 1) : typed;
    // The box gets its valid percent back before the message is built, because the message quotes
    // it; the refused text was copied first.
    ShowPercent(RoundToInt(100 * view_.zoom()));
    throw OperationError(Concat("The zoom is a whole percent from 1 to ", kHighestPercent, ", not \"",
                                Trim(digits), "\": it stays at ", ScaleCombo->currentText().toStdString()));
}

void ZoomPanel::ShowPercent(int percent) {
    const QString number = QString::number(percent);
    ScaleCombo->setEditText(number + '%');
    ScaleCombo->lineEdit()->setCursorPosition(static_cast<int>(number.size()));
    // The inverse of BarZoom, rounded to a whole step: 200 percent gives 30.1, so the bar goes to
    // 30.
    ScaleBar->setValue(RoundToInt(kBarStepsPerDecade * std::log10(percent / 100.0)));
}

void ZoomPanel::ImgViewMouseWheel(double notches) {
    // Two notches forward multiply the bar's factor by 1.21; negative notches divide it.
    view_.SetZoom(BarZoom() * std::pow(kZoomPerNotch, notches));
}

void ZoomPanel::ApplyAxisStretch() {
    // The gauges hold percents, so 250 stretches its axis 2.5 times.
    view_.SetStretch(QSizeF(ScaleSx->value(), ScaleSy->value()) / 100);
}

}  // namespace korvane
