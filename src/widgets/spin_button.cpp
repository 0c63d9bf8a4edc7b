/*
 * Builds a small panel of two auto-repeating arrow buttons that call `onStep` with 1 or -1.
 */
#include "widgets/spin_button.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {

QWidget* SpinButton(const QString& name, const std::function<void(int)>& onStep,
                    Qt::Orientation orientation) {
    const bool vertical = orientation == Qt::Vertical;
    // The click handler copies `onStep` and `step`; references to them would dangle once
    // SpinButton returns.
    const auto arrow = [&](const QString& direction, int step) {
        QToolButton* button =
            ToolButton(name + direction, direction.toLower(), direction, [=] { onStep(step); });
        button->setAutoRaise(false);
        button->setAutoRepeat(true);
        button->setIconSize({10, 10});
        button->setFixedSize(vertical ? QSize(18, 12) : QSize(16, 24));
        if (!vertical) button->setArrowType(step > 0 ? Qt::RightArrow : Qt::LeftArrow);
        return button;
    };
    QVBoxLayout* arrows = Column({arrow("Up", 1), arrow("Down", -1)});
    // Up was added first, so reversing the direction puts it on the right, where its arrow points.
    if (!vertical) arrows->setDirection(QBoxLayout::RightToLeft);
    arrows->setSpacing(0);
    QWidget* panel = Panel(name, arrows);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return panel;
}

}  // namespace korvane
