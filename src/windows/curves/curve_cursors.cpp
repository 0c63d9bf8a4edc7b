/*
 * Keeps two cursors on points of the chart's first series and shows each position in a pair of
 * read-only boxes. A mouse position arrives through MoveNear() and a spin step through the
 * stepper; both end in MoveTo(), the one place where a cursor changes. There the stored point, the
 * boxes and the chart's mark are updated together before the owner is told.
 */
#include "windows/curves/curve_cursors.h"

#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "widgets/spin_button.h"

namespace korvane {
namespace {

QLineEdit* ReadOut(const QString& name, const QString& text, QColor colour) {
    // Room for a five-digit position with its eight decimals, besides the box's frame and margins.
    constexpr int kFramePixels = 12;
    QLineEdit* box = Edit(name, text);
    box->setReadOnly(true);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("-00000.00000000") + kFramePixels);
    QPalette palette;
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    return box;
}

// The number read back from the general format is what gets written with fixed decimals, so the
// last places can be padding, not precision. If the text can't be read back, the unrounded value
// is shown.
void ShowRounded(QLineEdit& box, double value, int digits, int decimals) {
    box.setText(FixedText(ParseNumber(FormatGeneral(value, digits)).value_or(value), decimals));
    box.setCursorPosition(0);
}

}  // namespace

CurveCursors::CurveCursors(TChart1D& chart, std::function<void()> moved)
    : chart_(chart),
      moved_(std::move(moved)),
      cursors_{{{ReadOut("PosCurseurRouge", "0", Qt::red), ReadOut("Edit2", "00000000", Qt::red)},
                {ReadOut("PosCurseurBleu", "0", Qt::blue), ReadOut("Edit4", "00000000", Qt::blue)}}} {
    // The point is looked up at each click. From an unplaced cursor, at 0, a step of +1 leads to
    // point 1, while -1 is refused by MoveTo().
    const auto stepper = [this](const QString& name, TChart1D::Mark mark) {
        return SpinButton(name, [this, mark](int step) { MoveTo(mark, cursors_[mark].point + step); });
    };
    setLayout(Grid({{"1", cursors_[0].x, cursors_[0].y, stepper("SpinButton1", TChart1D::kRedMark)},
                    {"2", cursors_[1].x, cursors_[1].y, stepper("SpinButton2", TChart1D::kBlueMark)}}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void CurveCursors::MoveNear(TChart1D::Mark mark, double x) {
    if (x < chart_.ranges().x.min || x > chart_.ranges().x.max) return;
    // The index counts from 0 and points from 1: index 0 becomes point 1.
    if (const auto index = NearestInX(chart_.model().series[0].data.points, x))
        MoveTo(mark, static_cast<long>(*index) + 1);
}

void CurveCursors::MoveTo(TChart1D::Mark mark, long point) {
    const auto& points = chart_.model().series[0].data.points;
    if (point < 1 || point > std::ssize(points)) return;
    const CurvePoint position = points[point - 1];

    Cursor& cursor = cursors_[mark];
    cursor.point = point;
    cursor.at = position.x;
    ShowRounded(*cursor.x, position.x, 5, 7);
    ShowRounded(*cursor.y, position.y, 4, 8);
    chart_.PlaceMark(mark, position.x);
    // Runs last, so that a callback which asks for Positions() gets the new x.
    moved_();
}

ValueRange CurveCursors::Positions() const {
    return {cursors_[TChart1D::kRedMark].at, cursors_[TChart1D::kBlueMark].at};
}

}  // namespace korvane
