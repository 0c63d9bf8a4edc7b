// The status line and progress bar under the fitting window's pages, and the rules for work that takes time.
#pragma once

#include <QProgressBar>

#include "fitting/maps.h"
#include "widgets/controls.h"
#include "windows/workbench.h"

namespace korvane {

/// However a piece of work ends, the status goes back to what it was.
class ActivityPanel : public QWidget {
public:
    explicit ActivityPanel(const Workbench& workbench);

    /// Work that lets no event through.
    void Calculate(const Handler& work);

    /// Work that calls GoOn. Throws OperationError while another such is running.
    void RunAlone(const Handler& work);
    /// The same, with the status of a fit.
    void Fit(const Handler& work);

    /// Moves the bar.
    Progress progress();
    /// Moves the bar and lets events through, after which any spectrum may be gone. False once the user has
    /// pressed STOP or quit.
    bool GoOn(int position, int maximum);
    void Stop() { fitStopFlag = true; }

private:
    void WithStatus(const QString& text, const QColor& during, const QColor& after, const Handler& work);
    void ShowStatus(const QString& text, const QColor& colour);
    void ShowProgress(int position, int maximum);

    const Workbench& workbench_;
    QLabel* FittingStatus;
    QProgressBar* ProgressBar;
    bool fitStopFlag = false;
    bool isRunning_ = false;
};

}  // namespace korvane
