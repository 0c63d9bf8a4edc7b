// The controls that say which values the ends of the palette stand for.
#pragma once

#include "plot/image/levels.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"

namespace korvane {

/// The range follows the spectrum until the user first enters one of its boxes.
class ZRangePanel : public QWidget {
public:
    ZRangePanel(const Handler& onRangeChange, Handler onLogChange);

    ZScale scale() const { return {ZminBox->GetValue(), ZmaxBox->GetValue(), ZlogCheckBox->isChecked()}; }

    void AutoZRange(const spectre& map);

private:
    void ZlogCheckBoxClick();
    /// False, with a message and the box put back, when a box holds NaN or an infinity: the palette would
    /// have no ends, and the map one colour.
    bool AcceptTypedRange();

    Handler onLogChange_;
    TEditReal* ZminBox = new TEditReal("ZminBox", {.Value = 1, .Increment = 1, .logIncrement = true});
    TEditReal* ZmaxBox = new TEditReal("ZmaxBox", {.Value = 2, .Increment = 1, .logIncrement = true});
    QCheckBox* ZlogCheckBox = CheckBox("ZlogCheckBox", "Z Log ");
    QCheckBox* AutoScaleCheckBox = CheckBox("AutoScaleCheckBox", "AutoScale", true);
    ValueRange accepted_{1, 2};
};

}  // namespace korvane
