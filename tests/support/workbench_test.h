// The fixture of the window tests: the whole program, worked through its controls as a user would.
#pragma once

#include <QTest>

#include <optional>
#include <stdexcept>

#include "support/dialog_robot.h"
#include "support/files.h"
#include "support/spectra.h"
#include "windows/frame/main_form.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvane {

/// The control or menu item of that objectName; throws when there is none.
template <typename Control = QWidget>
Control& Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::logic_error("No control " + name.toStdString() + " in " +
                               window.objectName().toStdString());
    return *control;
}

/// Clicks the button or menu item of that name, which must be enabled.
void Click(const QObject& window, const QString& name);
/// Clicks the radio button with that caption in the named group.
void Choose(const QObject& window, const QString& group, const QString& caption);
/// Replaces the text of an edit box, spin box or editable combo box by typing.
void Type(const QObject& window, const QString& name, const QString& text);
/// Types, then presses Enter.
void Enter(const QObject& window, const QString& name, const QString& text);
/// Drops a combo box down and picks that item.
void Pick(const QObject& window, const QString& name, const QString& item);

class WorkbenchTest : public testing::Test {
protected:
    WorkbenchTest();

    /// Ends the program and starts it again, with the settings that it left.
    void Restart();

    Workbench& workbench() { return *workbench_; }
    Tprincipalform& frame() { return workbench_->frame(); }

    /// The start window of that class, restored.
    template <typename Form>
    Form& Open() {
        auto& form = workbench_->form<Form>();
        form.showNormal();
        QCoreApplication::processEvents();
        return form;
    }

    /// Every spectrum of the three lists: its name, sizes and the bits of each point, NaN included, to show
    /// that a refusal has changed none.
    std::vector<std::string> AllSpectra();

    /// The lines of the log that the program opens at its first start.
    std::vector<std::string> LogLines() const;

    ScratchFolder folder;
    DialogRobot dialogs;

private:
    std::optional<Workbench> workbench_;
};

}  // namespace korvane
