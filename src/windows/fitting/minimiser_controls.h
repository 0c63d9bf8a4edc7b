// The minimiser's settings and log. They stand on the "Fitting" page, and serve both fits.
#pragma once

#include <QPlainTextEdit>
#include <QSpinBox>

#include "fitting/fits/fit_driver.h"
#include "widgets/edit_real.h"
#include "widgets/radio_group.h"

namespace korvane {

struct MinimiserControls {
    MinimiserControls();

    /// The settings for a fit that starts now. Clears the log.
    FitSettings BeginFit() const;
    QString methodLabel() const;

    TEditReal* toleranceBox;
    QSpinBox* IterMaxBox;
    RadioGroup* RadioGroup1;
    QCheckBox* LogBox;
    QPlainTextEdit* log;
};

enum class Wording { kFull, kShort };

/// Empty for a reason that has no text.
QString StopText(TOptStopReason reason, Wording wording);

/// A fit's line in the logbook: its values with that many digits, then why it stopped.
std::string LogbookLine(const TVector& values, int digits, const QString& stopText);

/// What the two buttons that copy fitted values throw before the first fit.
[[noreturn]] void ThrowNothingFitted();

}  // namespace korvane
