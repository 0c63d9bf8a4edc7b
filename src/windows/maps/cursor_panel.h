// The boxes that show where the two cursors of a map stand.
#pragma once

#include <QGroupBox>

#include <array>

#include "spectra/maps/box.h"
#include "widgets/edit_real.h"

namespace korvane {

/// Cursors are numbered 0 (left button) and 1 (right button). The boxes show four digits, but a position is
/// handed back exactly as it was set, unless the user has typed another.
class CursorPanel : public QGroupBox {
public:
    explicit CursorPanel(const QString& name);

    MapPosition position(int cursor) const;
    /// The box that has the two cursors as corners.
    Box box() const { return {position(0), position(1)}; }

    void SetPosition(int cursor, MapPosition position);
    void SetValue(int cursor, double value) { boxes_[cursor].Zval->SetValue(value); }

private:
    struct Boxes {
        TEditReal* Xpos;
        TEditReal* Ypos;
        TEditReal* Zval;
    };

    static Boxes MakeBoxes(int cursor);

    std::array<Boxes, 2> boxes_{MakeBoxes(0), MakeBoxes(1)};
};

}  // namespace korvane
