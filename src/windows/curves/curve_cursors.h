// The 1D window's two cursors, which stand on points of curve A.
#pragma once

#include <QLineEdit>

#include <array>

#include "plot/chart_1d.h"

namespace korvane {

/// Shows where the cursors stand, and steps them from point to point.
class CurveCursors : public QWidget {
public:
    explicit CurveCursors(TChart1D& chart);

    /// Moves a cursor to the point nearest to x, unless x lies outside the X axis.
    void MoveNear(TChart1D::Mark mark, double x);

    /// The red and the blue cursor's x, as their boxes show them.
    ValueRange ShownPositions() const;

private:
    struct Cursor {
        QLineEdit* x;
        QLineEdit* y;
        long point = 0;  ///< counted from 1; 0 until the cursor has been placed
    };

    void MoveTo(TChart1D::Mark mark, long point);

    TChart1D& chart_;
    std::array<Cursor, 2> cursors_;
};

}  // namespace korvane
