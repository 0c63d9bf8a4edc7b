/*
 * Creates Qt controls and menu items with an object name, their starting state and, where given, a
 * handler. Starting state is set before a handler is connected, so building a window does not run
 * handlers. Buttons and items without a handler are disabled, whereas check boxes and edit boxes
 * stay usable. Controls are made without a parent and await a layout; menus and actions get theirs
 * at once.
 */
#include "widgets/controls.h"

#include <QLayout>

namespace korvane {
namespace {

template <typename Control, typename Signal>
Control* HandledOrDisabled(Control* control, Signal signal, const Handler& handler) {
    // An empty handler is not connected at all, since calling an empty std::function throws.
    control->setEnabled(handler != nullptr);
    if (handler) On(control, signal, handler);
    return control;
}

}  // namespace

QIcon Icon(const QString& name) {
    // The leading ":/" makes Qt read from the resources built into the program, not from the disk.
    return QIcon(":/icons/" + name + ".svg");
}

QLabel* Label(const QString& name, const QString& text) {
    auto* label = Named<QLabel>(name, text);
    // Labels show names and comments that come from files.
    label->setTextFormat(Qt::PlainText);
    // By default QLabel guesses the format, and would render text that looks like rich text
    // instead of showing it.
    return label;
}

QPushButton* Button(const QString& name, const QString& caption, const Handler& onClick) {
    return HandledOrDisabled(Named<QPushButton>(name, caption), &QPushButton::clicked, onClick);
}

QPushButton* SmallButton(const QString& name, const QString& caption, const QString& hint,
                         const Handler& onClick) {
    QPushButton* button = Button(name, caption, onClick);
    button->setToolTip(hint);
    // Sets the least width; a shorter caption does not make the button narrower.
    WidenFor(*button, "Xauto");
    return button;
}

void WidenFor(QPushButton& button, const QString& caption) {
    constexpr int kPaddingPixels = 14;
    // A fixed width is also the minimum width, so later calls can only widen the button. A caption
    // of 40 pixels gives 54; one of 30 then leaves it at 54, and one of 60 makes it 74.
    button.setFixedWidth(
        std::max(button.minimumWidth(), button.fontMetrics().horizontalAdvance(caption) + kPaddingPixels));
}

QToolButton* ToolButton(const QString& name, const QString& icon, const QString& hint,
                        const Handler& onClick) {
    auto* button = Named<QToolButton>(name);
    button->setIcon(Icon(icon));
    button->setIconSize({20, 20});
    button->setAutoRaise(true);
    button->setToolTip(hint);
    // The button has no caption, so a screen reader needs the hint as its name.
    button->setAccessibleName(hint);
    return HandledOrDisabled(button, &QToolButton::clicked, onClick);
}

QCheckBox* CheckBox(const QString& name, const QString& caption, bool checked, const Handler& onToggle) {
    auto* box = Named<QCheckBox>(name, caption);
    // Set before the connection below, because setChecked emits toggled when it changes the state.
    // Once connected, the handler also runs when code changes the box, not just on a click.
    box->setChecked(checked);
    if (onToggle) On(box, &QCheckBox::toggled, onToggle);
    return box;
}

QLineEdit* Edit(const QString& name, const QString& text, const Handler& onEnter) {
    auto* box = Named<QLineEdit>(name, text);
    if (onEnter) On(box, &QLineEdit::returnPressed, onEnter);
    return box;
}

QSpinBox* SpinBox(const QString& name, int value, int min, int max) {
    auto* box = Named<QSpinBox>(name);
    // The range must come before the value: a new QSpinBox accepts 0 to 99 and would cut 500 to
    // 99.
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

QWidget* Panel(const QString& name, QLayout* layout) {
    auto* panel = Named<QWidget>(name);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel takes ownership of the layout and becomes the parent of the widgets in it.
    panel->setLayout(layout);
    return panel;
}

QGroupBox* Group(const QString& name, const QString& title, QLayout* layout) {
    auto* group = Named<QGroupBox>(name, title);
    layout->setContentsMargins(6, 4, 6, 4);
    group->setLayout(layout);
    return group;
}

QMenu* AddMenu(QWidget* parent, const QString& name, const QString& caption) {
    // The parent is given here for ownership, since addAction only lists an action and does not
    // take it over.
    auto* menu = Named<QMenu>(name, caption, parent);
    parent->addAction(menu->menuAction());
    return menu;
}

QAction* AddItem(QWidget* parent, const QString& name, const QString& caption, const Handler& onClick) {
    auto* item = Named<QAction>(name, caption, parent);
    parent->addAction(item);
    return HandledOrDisabled(item, &QAction::triggered, onClick);
}

QAction* AddCheckItem(QWidget* parent, const QString& name, const QString& caption, bool checked) {
    // The handler that does nothing is there to keep the item enabled; an empty one would disable
    // it.
    QAction* item = AddItem(parent, name, caption, [] {});
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

std::string TextOf(const QComboBox* box) {
    // For an editable combo box this is the text in its edit field, which need not be one of the
    // entries.
    return box->currentText().toStdString();
}

}  // namespace korvane
