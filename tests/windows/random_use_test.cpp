// A seeded run of random actions over all windows. It passes when the program survives, and is worth most
// under the sanitizers. KORVANE_SEED and KORVANE_ACTIONS choose another run; KORVANE_TRACE prints each action
// before it happens.

#include <QtWidgets>

#include <iostream>
#include <random>

#include "base/memory.h"
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "formats/detector_format.h"
#include "formats/nexus_format.h"
#include "platform/printing.h"
#include "support/workbench_test.h"

namespace korvane {
namespace {

// Plain numbers sit beside values that overflow, divide by zero or do not parse. The names "odd",
// "none" and "one" are those AddAwkwardSpectra stores, so a typed text sometimes hits a real
// spectrum.
const QStringList kTexts = {"0",    "1",           "-1",           "2",      "3",           "0.5",     "17",
                            "64",   "1e-300",      "1e300",        "-1e300", "NAN",         "",        "é",
                            "ACUP", "RAND",        "PH",           "C1H",    "rand",        "odd",     "none",
                            "one",  "C=ACUP/RAND", "PH=1/(PH-PH)", "A*X+B",  "del2D[ACUP]", "delay[9]"};
// The first seven are written by AddAwkwardSpectra. The set-up does not write the two "new" names,
// so opening one may find nothing.
const QStringList kFiles = {"odd.2Du", "none.2Du", "one.1D", "small.3Du", "odd.txt",
                            "odd.nxs", "odd.dat",  "new",    "new.2Du"};
/// These would leave the test: they start a browser, or look a host up.
const QStringList kAvoided = {"principalform/Help1", "principalform/Parser1", "SmtpForm/Edit1"};

// A variable that is set but holds no integer counts as 0, not as the default, because that is
// what Qt returns for it.
int Setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

// Picks a window, then a target in it, then an input that suits the target's type. Dialogs that
// open on the way are answered with the same random actions, so ActOn can run inside itself.
class RandomUse : public WorkbenchTest {
protected:
    RandomUse() {
        SetMemoryLimit(24e6);
        // Anything printed during the run goes to a PDF in the test's folder.
        SharedPrinter().setOutputFileName(QString::fromStdString(folder / "printed.pdf"));
        AddAwkwardSpectra();
        // Whatever runs the event loop for long is stopped, as a user would.
        QObject::connect(&impatience_, &QTimer::timeout, [this] { StopWhatIsRunning(); });
        // The timer fires only while some event loop runs, which is just when a nested loop could
        // hold up the test.
        impatience_.start(50);
        dialogs.otherwise = [this](QDialog& dialog) { Answer(dialog); };
    }

    ~RandomUse() override { SetMemoryLimit(memoryLimit_); }

    // An action may destroy the window it acts on. The QPointer then turns null and ends the loop
    // early.
    void ActOnAWindow(int actions) {
        const QPointer<QWidget> window = OneOf(workbench().forms());
        if (dynamic_cast<ChildWindow*>(window.data())) window->showNormal();
        for (int n = 0; n < actions && window; ++n) {
            ActOn(*window);
            QCoreApplication::processEvents();
            // processEvents does not reliably carry out a deleteLater, so the deletion is forced
            // here, before the loop looks at the pointer again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Messages are an accepted outcome of random input, so they are taken and dropped.
            dialogs.TakeMessages();
        }
        // Windows that stay open are all painted at each refresh, which would take most of the time.
        if (dynamic_cast<ChildWindow*>(window.data()) && Below(4) > 0) window->showMinimized();
    }

    int actionsDone = 0;

private:
    // Gives 0 to count - 1. A count of 0 or less is treated as 1, which avoids a division by zero
    // and gives 0.
    int Below(qsizetype count) { return static_cast<int>(random_() % std::max<qsizetype>(count, 1)); }

    template <typename Items>
    typename Items::value_type OneOf(const Items& items) {
        // The items must not be empty, since Below(0) is 0 and would index past the end. ActOn
        // checks this before it calls.
        return items[Below(std::ssize(items))];
    }

    void AddAwkwardSpectra() {
        // Row 2 divides by zero, which gives infinities of both signs and, at column 3, 0 / 0 =
        // NaN.
        spectre odd = Image(7, 5, [](int i, int j) { return (i - 3.0) / (j - 2.0); });
        // The minus sign makes a rising x fall.
        for (spectrepoint& point : odd.data()) point.x = 0.3 - point.x / 10;
        for (spectlist* list :
             {&workbench().spectra1D(), &workbench().spectra2D(), &workbench().spectra3D()}) {
            list->Store("odd", spectre(odd));
            list->Store("none", spectre(0));
            list->Store("one", spectre(1));
        }
        workbench().spectra3D().Store("data3D", odd.Resized(9, 8, 7));
        // These names are relative while Answer looks in the folder, so the working directory must
        // be that folder.
        SaveBinary(odd, "odd.2Du");
        SaveBinary(spectre(0), "none.2Du");
        SaveBinary(spectre(1), "one.1D");
        SaveBinary(spectre(3, 4, 5), "small.3Du");
        SaveAscii2D(odd, "odd.txt");
        SaveNexus(odd, "odd.nxs");
        RecordingUser user;
        WriteVelmDat(odd, "odd.dat", user);
    }

    void StopWhatIsRunning() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (auto* button : frame().findChildren<QAbstractButton*>()) {
            // STOP is clicked only during an action, so a tick between actions leaves the buttons
            // alone.
            if (button->text().compare("STOP", Qt::CaseInsensitive) == 0 && acting_) button->click();
        }
    }

    void Answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            return DialogRobot::ChooseFile(*files, folder / OneOf(kFiles).toStdString());
        if (dialog.inherits("QAbstractPrintDialog")) return;
        // The actions may close the dialog themselves. If four of them do not, it is accepted, so
        // that it cannot stay open for good.
        for (int n = 0; n < 4 && dialog.isVisible(); ++n) ActOn(dialog);
        if (dialog.isVisible()) dialog.accept();
    }

    QObjectList TargetsIn(QWidget& window) const {
        QObjectList targets;
        for (auto* item : window.findChildren<QAction*>()) {
            if (item->isEnabled() && !item->menu() && !item->objectName().isEmpty()) targets << item;
        }
        if (&window == &frame_)
            targets.removeIf([&](QObject* item) {
                return !frame_.menuBar()->isAncestorOf(qobject_cast<QWidget*>(item->parent()));
            });
        if (&window != &frame_) {
            for (auto* widget : window.findChildren<QWidget*>()) {
                const bool isControl =
                    !widget->objectName().isEmpty() || qobject_cast<QAbstractButton*>(widget);
                // Widgets of another top-level window can be children too, and are left to the
                // turn of their own window.
                if (!isControl || !widget->isEnabled() || widget->window() != window.window() ||
                    qobject_cast<QLabel*>(widget))
                    continue;
                // Plots are large, and deserve more than one chance.
                targets.insert(
                    targets.end(),
                    widget->hasMouseTracking() && widget->isVisible() && widget->height() > 150 ? 15 : 1,
                    widget);
            }
        }
        targets.removeIf([&](QObject* target) {
            return kAvoided.contains(window.objectName() + '/' + target->objectName());
        });
        return targets;
    }

    void ActOn(QWidget& window) {
        const QObjectList targets = TargetsIn(window);
        if (targets.isEmpty()) return;
        QObject* target = OneOf(targets);
        const QString text = OneOf(kTexts);
        // Written before the action, so after a crash the last line names the culprit.
        if (qEnvironmentVariableIsSet("KORVANE_TRACE")) {
            std::cerr << (window.objectName() + '/' + target->objectName() + ' ' + text).toStdString()
                      << '\n';
        }
        // Restores the former value rather than false, so an action inside a dialog does not end
        // the outer one's claim.
        const QScopedValueRollback acting(acting_, true);
        ++actionsDone;
        Use(*target, text);
    }

    void Use(QObject& target, const QString& text) {
        if (auto* item = qobject_cast<QAction*>(&target)) return item->trigger();
        if (auto* button = qobject_cast<QAbstractButton*>(&target)) return button->click();
        if (auto* tabs = qobject_cast<QTabWidget*>(&target))
            return tabs->setCurrentIndex(Below(tabs->count()));
        // The + 1 lets the maximum itself be drawn: 0 to 10 gives eleven values.
        if (auto* bar = qobject_cast<QAbstractSlider*>(&target))
            return bar->setValue(bar->minimum() + Below(bar->maximum() - bar->minimum() + 1));
        if (auto* memo = qobject_cast<QPlainTextEdit*>(&target); memo && !memo->isReadOnly())
            return memo->setPlainText(text);
        // Goes through the popup and the Return key as a user would, rather than setting the index
        // directly.
        if (auto* combo = qobject_cast<QComboBox*>(&target)) {
            combo->showPopup();
            combo->view()->setCurrentIndex(combo->model()->index(Below(combo->count()), 0));
            QTest::keyClick(combo->view(), Qt::Key_Return);
            return combo->hidePopup();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(&target)) {
            if (!edit->isReadOnly()) edit->setText(text);
            return QTest::keyClick(
                edit, OneOf(std::array{Qt::Key_Return, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}));
        }
        // The cast holds because TargetsIn collects only actions and widgets, and actions have
        // returned above.
        UseMouse(static_cast<QWidget&>(target));
    }

    void UseMouse(QWidget& widget) {
        if (qobject_cast<QMenuBar*>(&widget) || !widget.isVisible()) return;
        const auto somewhere = [&] {
            // Reaches from 10 pixels before the widget to 9 past its size, so drags also begin and
            // end outside.
            return QPoint(Below(widget.width() + 20) - 10, Below(widget.height() + 20) - 10);
        };
        const Qt::MouseButton button = OneOf(std::array{Qt::LeftButton, Qt::LeftButton, Qt::RightButton});
        const Qt::KeyboardModifiers keys =
            OneOf(std::array{Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
        const QPoint end = somewhere();
        for (const auto& [type, at] : {std::pair(QEvent::MouseButtonPress, somewhere()),
                                       {QEvent::MouseMove, end},
                                       {QEvent::MouseButtonRelease, end}}) {
            // Qt's convention: a move has no button of its own but reports the held one, and a
            // release reports none as still held.
            QMouseEvent event(type, at, widget.mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : button, keys);
            QCoreApplication::sendEvent(&widget, &event);
        }
        // One notch down, none or one notch up: -120, 0 or 120.
        QWheelEvent wheel(end, widget.mapToGlobal(end), {}, {0, 120 * (Below(3) - 1)}, {}, keys,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &wheel);
        QTest::keyClick(&widget, OneOf(std::array{'j', 'k', ' '}));
    }

    // Initialised before the constructor's body lowers the limit, so it holds the value that the
    // destructor puts back.
    const double memoryLimit_ = MemoryLimitBytes();
    Tprincipalform& frame_ = frame();
    // The one source of every choice. An extra draw anywhere changes all the choices after it, and
    // with them what a seed stands for.
    std::mt19937 random_{static_cast<unsigned>(Setting("KORVANE_SEED", 1))};
    QTimer impatience_;
    bool acting_ = false;
};

TEST_F(RandomUse, NeverBringsTheProgramDown) {
    // The total is checked only between rounds, so a run may go somewhat past the number asked
    // for.
    constexpr int kActionsInARow = 20;
    while (actionsDone < Setting("KORVANE_ACTIONS", 1000)) ActOnAWindow(kActionsInARow);
}

}  // namespace
}  // namespace korvane
