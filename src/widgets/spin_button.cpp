#include "widgets/spin_button.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {

QWidget* SpinButton(const QString& name, const std::function<void(int)>& onStep) {
    const auto arrow = [&](const QString& direction, int step) {
        QToolButton* button =
            ToolButton(name + direction, direction.toLower(), direction, [=] { onStep(step); });
        button->setAutoRaise(false);
        button->setAutoRepeat(true);
        button->setIconSize({10, 10});
        button->setFixedSize(18, 12);
        return button;
    };
    QVBoxLayout* arrows = Column({arrow("Up", 1), arrow("Down", -1)});
    arrows->setSpacing(0);
    QWidget* panel = Panel(name, arrows);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return panel;
}

}  // namespace korvane
