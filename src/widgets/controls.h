// Making named controls and menu items in one line each. The layout or menu that receives one owns it.
//
// Handlers run inside Guarded. A button or item that is given no handler is disabled.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <limits>

#include "platform/messages.h"

namespace korvane {

using Handler = std::function<void()>;

/// Any other control: `Named<QListWidget>("ListBox1")`.
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The picture resources/icons/`name`.svg.
QIcon Icon(const QString& name);

QLabel* Label(const QString& name, const QString& text);
QPushButton* Button(const QString& name, const QString& caption, const Handler& onClick);
/// A button just wide enough for a short word, and for each caption given to WidenFor.
QPushButton* SmallButton(const QString& name, const QString& caption, const QString& hint,
                         const Handler& onClick);
void WidenFor(QPushButton& button, const QString& caption);
QToolButton* ToolButton(const QString& name, const QString& icon, const QString& hint,
                        const Handler& onClick);
/// `onToggle` is optional: many boxes are only read.
QCheckBox* CheckBox(const QString& name, const QString& caption, bool checked = false,
                    const Handler& onToggle = {});
/// `onEnter` is optional.
QLineEdit* Edit(const QString& name, const QString& text = {}, const Handler& onEnter = {});
QSpinBox* SpinBox(const QString& name, int value, int min = std::numeric_limits<int>::min(),
                  int max = std::numeric_limits<int>::max());
QWidget* Panel(const QString& name, QLayout* layout);
QGroupBox* Group(const QString& name, const QString& title, QLayout* layout);

/// `parent` is a menu bar or a menu.
QMenu* AddMenu(QWidget* parent, const QString& name, const QString& caption);
QAction* AddItem(QWidget* parent, const QString& name, const QString& caption, const Handler& onClick = {});
/// An item whose click toggles its check mark.
QAction* AddCheckItem(QWidget* parent, const QString& name, const QString& caption, bool checked);

/// The text of an edit box, or of a combo box, for the engine.
std::string TextOf(const QLineEdit* box);
std::string TextOf(const QComboBox* box);

}  // namespace korvane
