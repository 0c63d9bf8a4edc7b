// What the pages of the Quorin window share.
#pragma once

#include "base/error.h"
#include "fitting/quorin/grid.h"
#include "spectra/spectlist.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"

namespace korvane {

/// Three boxes that give a regular grid.
class GridBoxes : public QGroupBox {
public:
    /// `names` are those of the boxes "min", "step" and "max".
    GridBoxes(const QString& title, const QStringList& names, const RegularGrid& grid);

    RegularGrid grid() const { return {min_->GetValue(), step_->GetValue(), max_->GetValue()}; }
    void SetRange(ValueRange range);

private:
    TEditReal* min_;
    TEditReal* step_;
    TEditReal* max_;
};

/// The spectrum named in a box. Throws a Notice when there is none.
const spectre& InputOf(const spectlist& list, const QLineEdit* nameBox);

}  // namespace korvane
