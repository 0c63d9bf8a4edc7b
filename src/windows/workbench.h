// What every window is given: the spectra, the other windows, and the refresh messages between them.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

#include "spectra/workspace.h"

namespace korvane {

class Tprincipalform;

/// To an extra graph window: close for good.
inline constexpr auto WM_GRAPH_CLOSE = static_cast<QEvent::Type>(0x0800);
/// From the frame to a child window: show the lists as they are now.
inline constexpr auto WM_GRAPH_REDRAW = static_cast<QEvent::Type>(0x0801);
/// To the frame, which passes WM_GRAPH_REDRAW to every child window.
inline constexpr auto WM_REDRAW_ALL = static_cast<QEvent::Type>(0x0803);
/// To the frame, which passes WM_GRAPH_REDRAW to the 1D windows only.
inline constexpr auto WM_REDRAW_1D = static_cast<QEvent::Type>(0x0804);

/// Returns once the receiver has dealt with the message.
void SendMessage(QObject& receiver, QEvent::Type message);

class Workbench : private User {
public:
    /// Makes the start spectra and the frame; CreateForms adds the other windows.
    Workbench();
    ~Workbench() override;

    Workspace& workspace() { return workspace_; }
    spectlist& spectra1D() { return workspace_.spectra1D; }
    spectlist& spectra2D() { return workspace_.spectra2D; }
    spectlist& spectra3D() { return workspace_.spectra3D; }
    Tprincipalform& frame() { return *frame_; }

    /// The logbook's working data folder, where most file dialogs start.
    QString workingFolder();

    void RedrawAll();
    void Redraw1D();

    /// Whether the user has agreed to quit. Work that lets events through (a fit, a delay) stops when it is.
    bool quitting() const { return quitting_; }
    void SetQuitting() { quitting_ = true; }

    /// Makes `Form(*this, arguments...)`. A ChildWindow goes into the frame; a dialog takes the frame as its
    /// parent.
    template <typename Form, typename... Arguments>
    Form& Create(Arguments&&... arguments) {
        auto* form = new Form(*this, std::forward<Arguments>(arguments)...);
        Register(form);
        return *form;
    }

    /// The first window made of that class. A constructor can reach only the windows made before it.
    template <typename Form>
    Form& form() const {
        for (QWidget* window : forms_) {
            if (auto* match = dynamic_cast<Form*>(window)) return *match;
        }
        throw std::logic_error("A window was used before it was created");
    }

    /// All windows in the order of their creation, the frame first.
    std::vector<QWidget*> forms() const;

private:
    void Register(QWidget* form);
    void AddLine(const std::string& line) override;
    void ShowMessage(const std::string& text) override;

    Workspace workspace_{*this};
    std::vector<QPointer<QWidget>> forms_;
    std::unique_ptr<Tprincipalform> frame_;
    bool quitting_ = false;
};

}  // namespace korvane
