// The numeric edit box.
#pragma once

#include <QLineEdit>

#include <optional>

namespace korvane {

struct EditRealOptions {
    double Value = 0;
    int NbrDecimales = 10;      ///< significant digits shown; counts as 2 at least and 18 at most
    double Increment = 0;       ///< the step of the Up and Down keys
    bool logIncrement = false;  ///< Up and Down multiply and divide by 10 instead
    int NbrCarac = 8;           ///< how many characters the box is wide; it does not limit the text
};

/// A line edit whose text is a number. Up and Down step the value; with Shift they scale the step, and with
/// Ctrl they change the number of digits, as does Ctrl with a keypad digit.
class TEditReal : public QLineEdit {
    Q_OBJECT

public:
    explicit TEditReal(const QString& name, const EditRealOptions& options = {});

    /// The text read with either the point or the user's separator. Text that is no number reads as 0, and
    /// the box is marked.
    double GetValue() const;
    void SetValue(double value);
    /// Like SetValue, but GetValue gives this very number, not its shown digits, until the text changes.
    void SetExactValue(double value);

    /// The same, of the kind that a command's argument of that letter must be (see NumberKindFault). Throws
    /// OperationError that names the box and the cause, so that a button does nothing with a number that it
    /// cannot use.
    double GetValue(char kind) const;

    /// White text on that colour, which ties the box to something drawn in a plot.
    void SetColour(const QColor& background);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    int NbrCarac;
    int NbrDecimales;
    double Increment;
    bool logIncrement;

signals:
    /// A key has stepped the value.
    void stepped();
    /// The focus has come from, or gone to, another control. A menu or a dialog does not count.
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Step(bool up, Qt::KeyboardModifiers modifiers);
    void Reformat();
    void MarkIfNoNumber();

    std::optional<double> exactValue_;
    QPalette unmarked_;
};

}  // namespace korvane
