/*
 * Lays out one row of X, Y and Z boxes for each of the two cursors and uses the cursor's number as
 * the index of its row.
 */
#include "windows/maps/cursor_panel.h"

#include "plot/image/image_painting.h"
#include "widgets/layouts.h"

namespace korvane {

CursorPanel::CursorPanel(const QString& name) : QGroupBox("Cursor Positions") {
    setObjectName(name);
    const auto& [first, second] = boxes_;
    setLayout(Grid({
        {"X", first.Xpos, "Y", first.Ypos, "Z", first.Zval},
        {"X", second.Xpos, "Y", second.Ypos, "Z", second.Zval},
    }));
    layout()->setContentsMargins(6, 4, 6, 4);
}

// Static because it runs while boxes_ is being initialised, before the constructor's body.
CursorPanel::Boxes CursorPanel::MakeBoxes(int cursor) {
    const auto box = [cursor](const QString& name, const QColor& colour) {
        // Object names count from 1: cursor 0 gets "Xpos1", cursor 1 "Xpos2".
        auto* edit = new TEditReal(name + QString::number(cursor + 1), {.NbrDecimales = 4});
        edit->SetColour(colour);
        return edit;
    };
    return {box("Xpos", kCursorColours[cursor].x), box("Ypos", kCursorColours[cursor].y),
            box("Zval", Qt::black)};
}

MapPosition CursorPanel::position(int cursor) const {
    return {boxes_[cursor].Xpos->GetValue(), boxes_[cursor].Ypos->GetValue()};
}

void CursorPanel::SetPosition(int cursor, MapPosition position) {
    // Exact, because position() reads these boxes back: a rounded value would move the cursor.
    boxes_[cursor].Xpos->SetExactValue(position.x);
    boxes_[cursor].Ypos->SetExactValue(position.y);
}

}  // namespace korvane
