/*
 * Lays out radio buttons in a group box, with each button's place in the list as its QButtonGroup
 * id.
 */
#include "widgets/radio_group.h"

#include <QRadioButton>

#include "widgets/layouts.h"

namespace korvane {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns)
    : QGroupBox(title) {
    setObjectName(name);
    QGridLayout* grid = Grid({});
    grid->setContentsMargins(6, 4, 6, 4);
    setLayout(grid);

    const auto count = static_cast<int>(items.size());
    // Rounds up: 5 items in 2 columns give 3 rows, so item 3 goes to row 0 of column 1. `columns`
    // must not be 0.
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        auto* button = new QRadioButton(items[index]);
        buttons_.addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
    }
    SetIndex(0);
}

void RadioGroup::SetIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

void RadioGroup::OnChange(const Handler& handler) {
    // A change toggles the old button off and the new one on; the test lets the handler run once.
    On(&buttons_, &QButtonGroup::idToggled, [handler](int /*index*/, bool chosen) {
        if (chosen) handler();
    });
}

}  // namespace korvane
