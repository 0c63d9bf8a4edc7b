/*
 * Owns the spectra and the frame, keeps track of the windows, and turns refresh requests into
 * events that the frame handles before the call returns. Members go in reverse order, so the frame
 * is destroyed before the spectra.
 */
#include "windows/workbench.h"

#include <QCoreApplication>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "spectra/start_spectra.h"
#include "windows/frame/main_form.h"
#include "windows/logbook/logbook_form.h"

namespace korvane {

void SendMessage(QObject& receiver, QEvent::Type message) {
    QEvent event(message);
    QCoreApplication::sendEvent(&receiver, &event);
}

Workbench::Workbench() {
    AddStartSpectra(workspace_);
    frame_.reset(&Create<Tprincipalform>());
}

Workbench::~Workbench() {
    // A control that loses the focus as it goes must not call into a window that is half gone.
    for (QObject* child : frame_->findChildren<QLineEdit*>()) child->blockSignals(true);
}

QString Workbench::workingFolder() {
    return form<Tboitnoir>().workingFolder();
}

void Workbench::RedrawAll() {
    SendMessage(*frame_, WM_REDRAW_ALL);
}

void Workbench::Redraw1D() {
    SendMessage(*frame_, WM_REDRAW_1D);
}

std::vector<QWidget*> Workbench::forms() const {
    std::vector<QWidget*> living(forms_.begin(), forms_.end());
    // A QPointer turns null when its window is deleted, so closed windows drop out here.
    std::erase(living, nullptr);
    return living;
}

// Also runs for the frame itself, while frame_ is still null; only a ChildWindow may reach Adopt.
void Workbench::Register(QWidget* form) {
    forms_.emplace_back(form);
    if (auto* child = dynamic_cast<ChildWindow*>(form)) frame_->Adopt(*child);
}

void Workbench::AddLine(const std::string& line) {
    form<Tboitnoir>().AddLine(line);
}

void Workbench::ShowMessage(const std::string& text) {
    // Without the qualifier, the member's own name would hide the free function.
    korvane::ShowMessage(ToQt(text));
}

}  // namespace korvane
