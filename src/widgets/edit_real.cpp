/*
 * Keeps a number as the text of a line edit, optionally with an exact value behind the rounded
 * digits. Whatever changes the text also drops the exact value and checks anew whether the text is
 * a number. Keys and clicks end in a reformatting step, which applies the current number of
 * digits. Reading prefers the exact value and otherwise parses the text.
 */
#include "widgets/edit_real.h"

#include <QKeyEvent>

#include "base/error.h"
#include "base/number_kinds.h"
#include "base/text.h"
#include "platform/qt_text.h"

namespace korvane {
namespace {

std::optional<double> NumberIn(const QLineEdit& box) {
    return ParseLocaleNumber(box.text().toStdString());
}

bool MovesBetweenControls(const QFocusEvent& event) {
    // When the window is activated, or a popup or menu bar closes, the focus returns to the same
    // box, which is not a move between controls.
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

TEditReal::TEditReal(const QString& name, const EditRealOptions& options)
    : NbrCarac(options.NbrCarac),
      NbrDecimales(options.NbrDecimales),
      Increment(options.Increment),
      logIncrement(options.logIncrement) {
    setObjectName(name);
    // Runs before the connections, so the first text triggers neither of them.
    SetValue(options.Value);
    connect(this, &QLineEdit::textChanged, this, &TEditReal::MarkIfNoNumber);
    connect(this, &QLineEdit::textChanged, this, [this] { exactValue_.reset(); });
}

double TEditReal::GetValue() const {
    return exactValue_ ? *exactValue_ : NumberIn(*this).value_or(0);
}

double TEditReal::GetValue(char kind) const {
    const double value = GetValue();
    const std::string fault = NumberKindFault(kind, value);
    if (!fault.empty()) throw OperationError(Concat("The box ", objectName().toStdString(), fault));
    return value;
}

void TEditReal::SetValue(double value) {
    // Needed although textChanged does this too: an unchanged text sends no signal. If 1/3 is held
    // exactly and shown as 0.3333333333, setting 0.3333333333 would otherwise still read back as
    // 1/3.
    exactValue_.reset();
    const QString formatted = GeneralText(value, NbrDecimales);
    // An unchanged text keeps its caret and selection, so that a click places the caret and Ctrl+C copies.
    if (formatted == text()) return;
    setText(formatted);
    // In a narrow box it is the leading digits that matter.
    if (!hasFocus()) setCursorPosition(0);
}

void TEditReal::SetExactValue(double value) {
    SetValue(value);
    // Must follow SetValue, which clears the exact value both directly and through textChanged.
    exactValue_ = value;
}

void TEditReal::SetColour(const QColor& background) {
    unmarked_.setColor(QPalette::Base, background);
    unmarked_.setColor(QPalette::Text, Qt::white);
    // Applies the new colours, yet keeps the mark if the text is no number at the moment.
    MarkIfNoNumber();
}

QSize TEditReal::sizeHint() const {
    constexpr int kFramePixels = 12;
    return {NbrCarac * fontMetrics().horizontalAdvance('0') + kFramePixels, QLineEdit::sizeHint().height()};
}

void TEditReal::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad flag is dropped because arrow keys carry it on some platforms, and the exact
    // comparisons with Shift and Ctrl would then fail.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool isControl = modifiers == Qt::ControlModifier;
    const bool isKeypadDigit =
        event->modifiers().testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;

    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Step(key == Qt::Key_Up, modifiers);
    } else if (isControl && isKeypadDigit) {
        // Ctrl with keypad 3 gives 4 digits; Reformat below then shows them.
        NbrDecimales = key - Qt::Key_0 + 1;
    } else {
        // Return reaches the base class before Reformat, so a handler of returnPressed reads the
        // number as typed, not yet rounded to the shown digits.
        QLineEdit::keyPressEvent(event);
    }
    if (isControl || key == Qt::Key_Return || key == Qt::Key_Enter) Reformat();
}

void TEditReal::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) Reformat();
}

void TEditReal::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesBetweenControls(*event)) emit entered();
}

void TEditReal::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesBetweenControls(*event)) emit exited();
}

void TEditReal::Step(bool up, Qt::KeyboardModifiers modifiers) {
    const auto byDecade = [up](double number) { return up ? number * 10 : number / 10; };
    if (modifiers == Qt::ShiftModifier) {
        Increment = byDecade(Increment);
    } else if (modifiers == Qt::ControlModifier) {
        NbrDecimales += up ? 1 : -1;
    } else {
        // Starts from the exact value if there is one, but the result is held only as its shown
        // digits. In decades, 50 goes to 500 or 5, and 0 stays 0. Modifiers other than Shift alone
        // or Ctrl alone also end up here.
        SetValue(logIncrement ? byDecade(GetValue()) : GetValue() + (up ? Increment : -Increment));
        emit stepped();
    }
}

void TEditReal::Reformat() {
    // Shows the exact value with the current digits and keeps it: 1/3 goes from 0.3333 to 0.333333
    // when the digits rise from 4 to 6. The argument is passed by value, so it survives the reset
    // inside SetValue.
    if (exactValue_) return SetExactValue(*exactValue_);
    // A slip of the finger stays marked, rather than turning into a 0 that looks intended.
    if (const auto number = NumberIn(*this)) SetValue(*number);
}

void TEditReal::MarkIfNoNumber() {
    // Starting from the unmarked palette each time lets the mark vanish as soon as the text is a
    // number again.
    QPalette marked = unmarked_;
    if (!NumberIn(*this)) {
        marked.setColor(QPalette::Base, QColor(255, 205, 205));
        marked.setColor(QPalette::Text, Qt::black);
    }
    setPalette(marked);
}

}  // namespace korvane
