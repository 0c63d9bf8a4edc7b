// The 1D window's two cursors, which stand on points of curve A.
#pragma once

#include <QLineEdit>

#include <array>
#include <functional>

#include "plot/chart_1d.h"

namespace korvane {

/// Shows where the cursors stand, and steps them from point to point.
class CurveCursors : public QWidget {
public:
    /// `moved` is called after each move of a cursor, by the mouse or by a spin button.
    CurveCursors(TChart1D& chart, std::function<void()> moved);

    /// Moves a cursor to the point nearest to x, unless x lies outside the X axis.
    void MoveNear(TChart1D::Mark mark, double x);

    /// The x of the red and the blue cursor's points, exactly: their boxes show them rounded. 0 for a cursor
    /// not yet placed.
    ValueRange Positions() const;

private:
    struct Cursor {
        QLineEdit* x;
        QLineEdit* y;
        long point = 0;  ///< counted from 1; 0 until the cursor has been placed
        double at = 0;   ///< the point's x
    };

    void MoveTo(TChart1D::Mark mark, long point);

    TChart1D& chart_;
    std::function<void()> moved_;
    std::array<Cursor, 2> cursors_;
};

}  // namespace korvane
