/*
 * Checks which points of a spectrum become the real and imaginary curves of a plot, depending on
 * typX, curI and the parameters.
 */
#include "spectra/plotted_curve.h"

#include <gmock/gmock.h>

#include "support/spectra.h"

namespace korvane {
namespace {

TEST(PlottedCurve, TheKindOfCurveDecidesWhichPointsAreShown) {
    struct Case {
        const char* typX;
        int curI;
        bool logarithmicX;
        std::vector<CurvePoint> real;
        std::size_t imaginaryPoints;
    };
    // Values are scaled by 2. For "reflec", curI is the last point shown, capped at the end of the
    // curve, and point 0 is left out.
    const Case cases[] = {
        {"raw", 0, false, {{0, 2}, {1, 4}, {2, 6}}, 3},
        {"FFT", 0, true, {{1, 4}, {2, 6}}, 3},
        {"q", 0, true, {{0, 2}, {1, 4}, {2, 6}}, 0},
        {"reflec", 0, false, {}, 0},
        {"reflec", 1, false, {{1, 4}}, 1},
        {"reflec", 99, false, {{1, 4}, {2, 6}}, 2},
    };
    for (const Case& c : cases) {
        spectre curve = Curve({1, 2, 3});
        curve.header() = {.typX = c.typX, .curI = c.curI, .params = {{"Complex", 1}}};
        const PlottedCurve plotted = PlotCurve(curve, 2, c.logarithmicX);
        EXPECT_THAT(plotted.real.points, testing::ElementsAreArray(c.real)) << c.typX;
        EXPECT_EQ(plotted.imaginary.points.size(), c.imaginaryPoints) << c.typX;

        // A second parameter removes the imaginary curve, even though Complex is still 1.
        curve.AssignParam("second", 0);
        EXPECT_TRUE(PlotCurve(curve, 1, false).imaginary.points.empty());
    }
}

}  // namespace
}  // namespace korvane
