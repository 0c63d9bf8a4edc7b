/*
 * Builds the min, step and max boxes from a grid, and turns a name typed in a box into a spectrum
 * of a list or a Notice.
 */
#include "windows/quorin/quorin_controls.h"

#include "base/notice.h"
#include "widgets/layouts.h"

namespace korvane {

GridBoxes::GridBoxes(const QString& title, const QStringList& names, const RegularGrid& grid)
    : QGroupBox(title),
      min_(new TEditReal(names[0], {grid.min})),
      step_(new TEditReal(names[1], {grid.step})),
      max_(new TEditReal(names[2], {grid.max})) {
    setLayout(Grid({{"min", min_}, {"step", step_}, {"max", max_}}));
    layout()->setContentsMargins(6, 4, 6, 4);
}

// The step box keeps its value, so a wider range means more steps.
void GridBoxes::SetRange(ValueRange range) {
    min_->SetValue(range.min);
    max_->SetValue(range.max);
}

const spectre& InputOf(const spectlist& list, const QLineEdit* nameBox) {
    const spectre* spectrum = list.Find(TextOf(nameBox));
    if (!spectrum) throw Notice("Le spectre de data n'existe pas !");
    return *spectrum;
}

}  // namespace korvane
