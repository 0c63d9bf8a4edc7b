/*
 * Plots curves in a live chart widget, grabs it as a picture and looks for the curve's red at the
 * pixels where the data should lie. The Chart fixture owns the widget; Plot replaces its first
 * series, and IsDrawnAt renders the chart and finds a data point's pixel with the chart's own
 * PixelOf. Other tests read the axis ranges, or the legend's geometry through the QCustomPlot
 * child. The zoom stack is tested by itself, without a widget.
 */
#include <gmock/gmock.h>
#include <qcustomplot.h>

#include <cmath>

#include "plot/chart_1d.h"
#include "plot/zoom_stack.h"

namespace korvane {
namespace {

using testing::FieldsAre;

// Searches the 5 × 5 pixels centred on `pixel`, so a line may miss the rounded position by two
// pixels. A half-covered edge counts too: red blended equally with white is 255, 127, 127, and 255
// exceeds 127 + 80. White and greys have equal red and green and never pass.
bool HasRedNear(const QImage& picture, QPointF pixel) {
    const QImage patch = picture.copy(QRect(pixel.toPoint() - QPoint(2, 2), QSize(5, 5)));
    for (int n = 0; n < 25; ++n) {
        const QColor colour = patch.pixelColor(n % 5, n / 5);
        if (colour.red() > colour.green() + 80) return true;
    }
    return false;
}

class Chart : public testing::Test {
protected:
    Chart() {
        // AnyDataGivesDrawableAxes takes (250, 200) as the centre, so it depends on this size.
        chart.resize(500, 400);
        chart.show();
        // HasRedNear cannot tell a red mark from a red curve, so the mark is given no valid
        // position.
        chart.PlaceMark(TChart1D::kRedMark, NAN);
    }

    void Plot(const std::vector<CurvePoint>& points) {
        // Assigns the whole series, which puts the members not named here back to their defaults.
        // Error bars must therefore be switched on after Plot, not before.
        chart.Change().series[0] = {.data = {"a", {points.begin(), points.end()}}, .style = {Qt::red}};
    }
    bool IsDrawnAt(CurvePoint point) { return HasRedNear(chart.grab().toImage(), chart.PixelOf(point)); }

    TChart1D chart{"chart"};
};

TEST_F(Chart, KeepsOneSpikeAmongManyPoints) {
    // At 500 pixels of width at least 600 points share a pixel column, so thinning them out
    // carelessly would lose the single high one.
    std::vector<CurvePoint> points(300000);
    for (std::size_t n = 0; n < points.size(); ++n) points[n] = {static_cast<double>(n), 1};
    points[123457].y = 100;
    Plot(points);
    EXPECT_TRUE(IsDrawnAt({123457, 99}));
    // Away from the spike the curve stays at 1, so half way up there must be nothing.
    EXPECT_FALSE(IsDrawnAt({150000, 50}));
}

TEST_F(Chart, JoinsPointsInTheirOwnOrderAndLeavesGapsAtNonNumbers) {
    // The first segment, from (4, 0) to (0, 4), passes (3, 1); sorted by x the points would not
    // join that way. A line bridging the infinite point would pass (3, 4). The last finite point
    // has no finite neighbour, yet must show.
    Plot({{4, 0}, {0, 4}, {2, 4}, {3, INFINITY}, {4, 4}, {NAN, 1}});
    EXPECT_THAT(chart.ranges().x, FieldsAre(0, 4));
    EXPECT_TRUE(IsDrawnAt({3, 1}));
    EXPECT_FALSE(IsDrawnAt({3, 4}));
    EXPECT_TRUE(IsDrawnAt({4, 4}));
}

TEST_F(Chart, ErrorBarsReachTheSquareRoot) {
    Plot({{0, 0}, {1, 16}, {2, 0}});
    // The root of 16 is 4, so the bar runs from 12 to 20: its top is drawn and 11 lies just below
    // its end.
    chart.Change().series[0].hasErrors = chart.Change().series[0].ShowErrorBars = true;
    EXPECT_TRUE(IsDrawnAt({1, 20}));
    EXPECT_FALSE(IsDrawnAt({1, 11}));
}

TEST_F(Chart, AnyDataGivesDrawableAxes) {
    // No points, one point, a flat curve, a span of 2e308 that overflows a double, a subnormal x
    // without a y, and two x a few rounding steps apart. Zero and negative values also have no
    // logarithm.
    const std::vector<CurvePoint> cases[] = {{},
                                             {{0, 0}},
                                             {{1, 5}, {2, 5}},
                                             {{-1e308, -1e308}, {1e308, 1e308}},
                                             {{1e-320, NAN}},
                                             {{1, 1}, {1 + 1e-15, -1}}};
    for (const bool logarithmic : {false, true}) {
        chart.Change().XAxis.LogScale = chart.Change().YAxis.LogScale = logarithmic;
        for (const auto& points : cases) {
            Plot(points);
            chart.grab();
            const CurvePoint centre = chart.DataAt({250, 200});
            // The strict comparisons fail for NaN as well as for a range of no width.
            EXPECT_TRUE(centre.x > chart.ranges().x.min && centre.x < chart.ranges().x.max);
            EXPECT_TRUE(centre.y > chart.ranges().y.min && centre.y < chart.ranges().y.max);
        }
    }
}

TEST_F(Chart, TheLegendShowsNamesWholeWhereTheyFit) {
    const auto legendOf = [&](const std::vector<std::string>& names, int width) {
        chart.resize(width, 400);
        // Every slot is written, so no name from an earlier call stays in the legend.
        for (std::size_t n = 0; n < ChartModel::kSeriesCount; ++n) {
            chart.Change().series[n] = {.data = {n < names.size() ? names[n] : "", {{0, 1}, {1, 2}}},
                                        .style = {Qt::red}};
        }
        return chart.grab().toImage();
    };
    // A name that lost its underscores would read like one with blanks.
    const auto darkInLegend = [&](const std::string& name) {
        const QImage picture = legendOf({name}, 500);
        const QRect strip = chart.findChild<QCustomPlot*>()->legend->outerRect();
        int dark = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
        }
        return dark;
    };
    EXPECT_GE(darkInLegend("cplx_re"), darkInLegend("cplx re") + 3);
    EXPECT_NE(legendOf({"cplx_re"}, 500), legendOf({"cplx_im"}, 500));

    const QCPLegend& legend = *chart.findChild<QCustomPlot*>()->legend;
    const QFontMetrics metrics(legend.font());
    const int textLeft = legend.iconSize().width() + legend.iconTextPadding();
    const std::string tooLong(60, 'w');
    const struct {
        std::vector<std::string> names;
        int width;
    } cases[] = {
        {{"C1H", "C1V", "C2H", "C2V"}, 320},
        {{"cplx_re", "cplx_im", "PH", "PV"}, 500},
        // A complex spectrum and three curves in a narrow window take fewer columns than four.
        {{"C1H_FFT_re", "C1V", "C2H", "C2V", "C1H_FFT_im"}, 320},
        {{"a_rather_long_name_of_a_curve", "b_rather_long_name_of_a_curve", "c", "d"}, 320},
        // Only a name that no column can hold is shortened.
        {{tooLong, "C1V", tooLong + "_im"}, 320},
    };
    for (const auto& [names, width] : cases) {
        legendOf(names, width);
        std::vector<const QCPAbstractLegendItem*> items;
        for (int n = 0; n < legend.itemCount(); ++n) {
            // A grid of 2 × 3 cells holding five names has one cell without an item.
            if (legend.item(n)) items.push_back(legend.item(n));
        }
        // Stops here on a mismatch, because `names` is indexed by item below.
        ASSERT_EQ(std::ssize(items), std::ssize(names));
        for (std::size_t n = 0; n < items.size(); ++n) {
            const QRect row = items[n]->rect();
            EXPECT_GE(row.height(), metrics.height()) << names[n];
            EXPECT_LE(items[n]->outerRect().right(), width) << names[n];
            const int needed = textLeft + metrics.horizontalAdvance(QString::fromStdString(names[n]));
            // Checks both directions: a name shorter than 60 letters has its full width, and one
            // of 60 or more does not.
            EXPECT_EQ(row.width() >= needed, names[n].size() < tooLong.size()) << names[n] << " " << width;
        }
    }
    // Where the names fit, the axes keep the whole width.
    legendOf({"C1H", "C1V", "C2H", "C2V"}, 320);
    // The data run from 0 to 1, so the middle of the 320 pixels reads about 0.5; a legend beside
    // the axes would shift it.
    EXPECT_NEAR(chart.DataAt({160, 200}).x, 0.5, 0.1);
}

TEST(ZoomStack, ForgetsTheOldestZoomButNeverTheFirstView) {
    ZoomStack zooms;
    EXPECT_FALSE(zooms.In({{0, 100}, {5, 5}}));
    // The views left behind start at 0, 1, … 15. Fifteen of these sixteen come back: 15 down to 2,
    // then the one at 0, so the view at 1 was dropped.
    for (double n = 1; n <= 16; ++n) zooms.In({{n - 1, 100}, {n, 100}});
    for (int n = 15; n >= 2; --n) EXPECT_EQ(zooms.Out().value().axis.min, n);
    EXPECT_THAT(zooms.Out().value().axis, FieldsAre(0, 100));
    EXPECT_FALSE(zooms.Out());
}

}  // namespace
}  // namespace korvane
