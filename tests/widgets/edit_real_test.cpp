/*
 * Sends keys and text to a TEditReal and checks the shown text, the value read back and the
 * background that marks unreadable input.
 */
#include "widgets/edit_real.h"

#include "base/number_text.h"
#include "support/workbench_test.h"

namespace korvane {
namespace {

TEST(EditReal, ArrowKeysStepTheValueTheStepAndTheDigits) {
    TEditReal box("box", {.Value = 0.04, .Increment = 0.01});
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&box, key, modifiers);
        return box.text();
    };
    EXPECT_EQ(press(Qt::Key_Up), "0.05");
    // Shift multiplies the step by ten and leaves the value: 0.01 becomes 0.1, so the next Up goes
    // from 0.05 to 0.15.
    EXPECT_EQ(press(Qt::Key_Up, Qt::ShiftModifier), "0.05");
    EXPECT_EQ(press(Qt::Key_Up), "0.15");

    box.logIncrement = true;
    // A logarithmic step divides by ten: 0.15 becomes 0.015.
    EXPECT_EQ(press(Qt::Key_Down), "0.015");

    box.setText(" 3.1415900");
    EXPECT_EQ(press(Qt::Key_Return), "3.14159");
    // Ctrl with a keypad digit sets the decimals, and Ctrl+Down drops one: 3.142, then 3.14.
    EXPECT_EQ(press(Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier), "3.142");
    EXPECT_EQ(press(Qt::Key_Down, Qt::ControlModifier), "3.14");
}

TEST(EditReal, ReadsBothSeparatorsAndMarksWhatIsNoNumber) {
    // The separator outlasts this test, so the last line puts the point back.
    SetDecimalSeparator(',');
    TEditReal box("box", {.Value = 2.5});
    const QColor plain = box.palette().color(QPalette::Base);
    EXPECT_EQ(box.text(), "2,5");
    EXPECT_EQ(box.GetValue(), 2.5);

    box.setText("1.5x");
    EXPECT_EQ(box.GetValue(), 0);
    EXPECT_NE(box.palette().color(QPalette::Base), plain);

    box.setText("1.5");
    EXPECT_EQ(box.GetValue(), 1.5);
    EXPECT_EQ(box.palette().color(QPalette::Base), plain);
    SetDecimalSeparator('.');
}

}  // namespace
}  // namespace korvane
