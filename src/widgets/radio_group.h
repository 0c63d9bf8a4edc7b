// A titled group of radio buttons, addressed by index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>

#include "widgets/controls.h"

namespace korvane {

class RadioGroup : public QGroupBox {
public:
    /// The items fill the columns from top to bottom; the first is chosen.
    RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns = 1);

    int index() const { return buttons_.checkedId(); }
    void SetIndex(int index);

    QAbstractButton& item(int index) const { return *buttons_.button(index); }

    /// Runs whenever the choice changes, by a click or by SetIndex.
    void OnChange(const Handler& handler);

private:
    QButtonGroup buttons_;
};

}  // namespace korvane
