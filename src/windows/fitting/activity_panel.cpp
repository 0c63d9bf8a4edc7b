/*
 * Shows what slow work is doing as a coloured text and a bar, while that work runs as a handler
 * inside the call. Calculate only swaps the text around the handler; RunAlone and Fit also hold a
 * running flag and first clear the stop flag. GoOn lets events in, so a press of STOP during work
 * sets its flag there, and the same call returns false.
 */
#include "windows/fitting/activity_panel.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "base/error.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kFitting = "Fitting in progress";
constexpr QColor kRed(200, 0, 0);
constexpr QColor kGreen(0, 128, 0);

}  // namespace

ActivityPanel::ActivityPanel(const Workbench& workbench)
    : workbench_(workbench),
      FittingStatus(Label("FittingStatus", {})),
      ProgressBar(Named<QProgressBar>("ProgressBar")) {
    QFont bold = FittingStatus->font();
    bold.setBold(true);
    FittingStatus->setFont(bold);
    // No layout runs while a plot is computed, so the longest text must fit from the start.
    FittingStatus->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QString(kFitting) + "  "));
    ShowStatus(kIdle, kRed);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    setLayout(Row({FittingStatus, Grow(ProgressBar)}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ActivityPanel::Calculate(const Handler& work) {
    WithStatus("Calculating...", kRed, kGreen, work);
}

void ActivityPanel::RunAlone(const Handler& work) {
    // Events let in by GoOn can start a second command from inside the first. It is refused before
    // the running work's stop flag or bar is touched.
    if (isRunning_) throw OperationError("A fit or test is still running: wait for it, or press STOP");
    const QScopedValueRollback running(isRunning_, true);
    // A STOP pressed while nothing ran would otherwise end this work at its first GoOn.
    fitStopFlag = false;
    ProgressBar->setValue(0);
    work();
}

void ActivityPanel::Fit(const Handler& work) {
    // A fit changes the text alone: the colour is whatever the last piece of work left.
    const QColor colour = FittingStatus->palette().color(QPalette::WindowText);
    RunAlone([&] { WithStatus(kFitting, colour, colour, work); });
}

Progress ActivityPanel::progress() {
    return [this](int position, int maximum) { ShowProgress(position, maximum); };
}

bool ActivityPanel::GoOn(int position, int maximum) {
    ShowProgress(position, maximum);
    QCoreApplication::processEvents();
    return !fitStopFlag && !workbench_.quitting();
}

void ActivityPanel::WithStatus(const QString& text, const QColor& during, const QColor& after,
                               const Handler& work) {
    // The earlier text is captured before ShowStatus replaces it, and the guard also runs when the
    // work throws.
    const auto restore =
        qScopeGuard([this, earlier = FittingStatus->text(), after] { ShowStatus(earlier, after); });
    ShowStatus(text, during);
    work();
}

void ActivityPanel::ShowStatus(const QString& text, const QColor& colour) {
    QPalette coloured;
    coloured.setColor(QPalette::WindowText, colour);
    FittingStatus->setPalette(coloured);
    FittingStatus->setText(text);
    // Paints at once, since the work that follows may not return to the event loop until it is
    // done.
    FittingStatus->repaint();
}

void ActivityPanel::ShowProgress(int position, int maximum) {
    // A bar whose maximum is 0 would run for ever.
    if (maximum < 1) position = maximum = 1;
    // The maximum goes first, because a bar ignores a value beyond its range: after a maximum of
    // 100, a position of 150 out of 200 would be lost.
    ProgressBar->setMaximum(maximum);
    ProgressBar->setValue(position);
}

}  // namespace korvane
