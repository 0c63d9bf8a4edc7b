/*
 * Keeps the two ends of the palette in step with the shown spectrum until the user touches one of
 * the limit boxes, and from then on with what the user enters. An entry first ends automatic
 * scaling; it is then checked, and reported through onRangeChange if accepted. Both ways of
 * setting the range leave the last good pair in accepted_.
 */
#include "windows/image/z_range_panel.h"

#include "widgets/layouts.h"
#include "windows/checked_results.h"

namespace korvane {
namespace {

/// A log scale that has no positive minimum covers this ratio.
constexpr double kFallbackLogRatio = 100;

}  // namespace

ZRangePanel::ZRangePanel(const Handler& onRangeChange, Handler onLogChange)
    : onLogChange_(std::move(onLogChange)) {
    // Disabled, so the user cannot tick it: it shows a state that the limit boxes end.
    AutoScaleCheckBox->setEnabled(false);
    const auto endAutoScale = [this] { AutoScaleCheckBox->setChecked(false); };
    const auto change = [this, onRangeChange] {
        if (AcceptTypedRange()) onRangeChange();
    };
    for (TEditReal* box : {ZminBox, ZmaxBox}) {
        On(box, &TEditReal::entered, endAutoScale);
        On(box, &TEditReal::textEdited, endAutoScale);
        // Connected before change, because Qt runs slots in the order of connection: automatic
        // scaling is already off when the new range is reported.
        On(box, &TEditReal::stepped, endAutoScale);
        On(box, &TEditReal::stepped, change);
        On(box, &TEditReal::returnPressed, change);
        On(box, &TEditReal::exited, change);
    }
    On(ZlogCheckBox, &QCheckBox::toggled, [this] { ZlogCheckBoxClick(); });
    setLayout(Grid({{"Z max", Grow(ZmaxBox), ZlogCheckBox}, {"Z min", ZminBox, AutoScaleCheckBox}}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ZRangePanel::AutoZRange(const spectre& map) {
    if (!AutoScaleCheckBox->isChecked()) return;
    // One infinite point would leave every other one at the bottom of the scale.
    const auto [min, max] = map.MinMaxValue(true);
    // A log scale cannot start at zero or below, so it starts at a hundredth of the spread: 0 to
    // 500 starts at 5.
    ZminBox->SetExactValue(ZlogCheckBox->isChecked() && !(min > 0) ? (max - min) / kFallbackLogRatio : min);
    ZmaxBox->SetExactValue(max);
    // Read back from the boxes, so a refused entry later returns to this range.
    accepted_ = {ZminBox->GetValue(), ZmaxBox->GetValue()};
}

bool ZRangePanel::AcceptTypedRange() {
    return AcceptFiniteZRange(*ZminBox, *ZmaxBox, accepted_);
}

void ZRangePanel::ZlogCheckBoxClick() {
    const ZScale range = scale();
    // A maximum of 50 with a minimum of 0 gives a minimum of 0.5.
    if (!(range.min > 0 && range.max > 0)) ZminBox->SetValue(range.max / kFallbackLogRatio);
    onLogChange_();
}

}  // namespace korvane
