// Message boxes, and the one handler that turns an exception into an error box.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace korvane {

/// Modal boxes titled with the program's name. Their text is never read as markup.
void ShowMessage(const QString& text);
void ShowWarning(const QString& text);
void ShowError(const QString& text);
/// Yes or No, with a warning icon. No is the default.
bool AskYesNo(const QString& question);
/// A warning box that is not modal: the caller goes on at once, and the box stays until it is closed.
void ShowWarningAside(const QString& text, QWidget* parent);

/// Shows the exception that is being handled. Call it inside a catch block.
void ShowCurrentException();

/// Runs `action`; if it throws, shows the error and returns false.
///
/// Qt is not exception safe: an exception that passes through a menu or a button leaves it half pressed. So
/// whatever Qt calls (a slot, an event handler) and may throw runs inside Guarded, usually by way of On.
template <typename Action>
bool Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

/// Connects a signal to a guarded handler, which takes either all the signal's arguments or none. The
/// connection ends with `context`.
template <typename Sender, typename Owner, typename... Arguments, typename Handler>
void On(const Sender* sender, void (Owner::*signal)(Arguments...), const QObject* context,
        const Handler& handler) {
    if constexpr (std::is_invocable_v<Handler>) {
        QObject::connect(sender, signal, context, [handler] { Guarded(handler); });
    } else {
        QObject::connect(sender, signal, context,
                         [handler](Arguments... arguments) { Guarded([&] { handler(arguments...); }); });
    }
}

/// The same for a sender that does not outlive what the handler uses, such as a window's own control.
template <typename Sender, typename Signal, typename Handler>
void On(const Sender* sender, Signal signal, const Handler& handler) {
    On(sender, signal, sender, handler);
}

}  // namespace korvane
