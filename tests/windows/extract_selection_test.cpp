// "Extract selection" of the image, contour and volume windows: one extract on the grid, from the point
// nearest to one cursor to the point nearest to the other.

#include "support/workbench_test.h"
#include "windows/contour/graph2d3d_form.h"
#include "windows/image/graph2d_form.h"
#include "windows/volume/graph4d_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the same extraction in any of the three windows, which is possible because their cursor
// boxes and command share the same names.
class ExtractSelection : public WorkbenchTest {
protected:
    /// The x of "map_e" after typing the cursors' x, or nothing when a message refused it.
    template <typename Form>
    std::optional<std::vector<double>> ExtractedX(const QString& x1, const QString& x2) {
        Form& window = Open<Form>();
        // x = 0 … 39, 0.1 apart, y = 0 … 5; 0.1 × 3 is 0.30000000000000004.
        spectre& map = maps.Store("map", Image(40, 6, [](int i, int j) { return 10 * i + j; }));
        for (spectrepoint& point : map.data()) point.x *= 0.1;
        // Without this, a refused extraction would return the piece left by the case before.
        maps.DeleteByName("map_e");
        Pick(window, "ChoixSpectre", "map");
        Type(window, "Xpos1", x1);
        Type(window, "Xpos2", x2);
        // The y cursors span the whole map, so the piece must keep its 6 rows and only x varies
        // between cases.
        Type(window, "Ypos1", "0");
        Type(window, "Ypos2", "5");
        Click(window, "Extractselection1");
        const spectre* piece = maps.Find("map_e");
        if (!piece) return std::nullopt;
        EXPECT_EQ(piece->ny(), 6);
        std::vector<double> x;
        for (int i = 0; i < piece->nx(); ++i) x.push_back((*piece)(i, 0).x);
        return x;
    }

    spectlist& maps = workbench().spectra2D();
};

TEST_F(ExtractSelection, AllThreeWindowsTakeTheCursorsPointsAndNoneBeyondTheMap) {
    // Cursors at 1.04 and 2.04 snap to points 10 and 20, which makes 11 points, in either order. A
    // cursor past the edge stops at the last point, 39 × 0.1 = 3.9000000000000004. In the last
    // case the distance between the cursors, 2e308, is itself beyond a double.
    const struct {
        const char *x1, *x2;
        double first, last;
        int points;
    } cases[] = {
        {"1", "2", 1, 2, 11},
        {"1.04", "2.04", 1, 2, 11},
        {"2.04", "1.04", 1, 2, 11},
        {"0.3", "0.5", 0.30000000000000004, 0.5, 3},
        {"1", "1000", 1, 3.9000000000000004, 30},
        {"-1e308", "1e308", 0, 3.9000000000000004, 40},
    };
    const auto check = [&](const auto& extract, const char* window) {
        for (const auto& [x1, x2, first, last, points] : cases) {
            const std::optional<std::vector<double>> x = extract(x1, x2);
            // A failed ASSERT leaves just this lambda, so the next window is still checked, and x
            // is not read while empty.
            ASSERT_TRUE(x) << window << ' ' << x1 << ".." << x2;
            EXPECT_EQ(x->size(), std::size_t(points)) << window << ' ' << x1 << ".." << x2;
            // Compared exactly: the piece must carry the map's own x, not one computed anew from
            // the cursor.
            EXPECT_EQ(x->front(), first) << window << ' ' << x1 << ".." << x2;
            EXPECT_EQ(x->back(), last) << window << ' ' << x1 << ".." << x2;
        }
        // Both 5 and 1000 lie beyond 3.9. Snapping them would give the last point twice, but a
        // selection wholly outside the map must be refused.
        for (const auto& [x1, x2] : {std::pair{"nan", "2"}, {"5", "1000"}}) {
            EXPECT_FALSE(extract(x1, x2)) << window << ' ' << x1 << ".." << x2;
            EXPECT_THAT(dialogs.TakeMessages(),
                        ElementsAre(HasSubstr("No point of \"map\" lies between x =")))
                << window << ' ' << x1 << ".." << x2;
        }
    };
    check([&](const char* a, const char* b) { return ExtractedX<Tgraph2DForm>(a, b); }, "image");
    check([&](const char* a, const char* b) { return ExtractedX<TGraph2D3DForm>(a, b); }, "contour");
    check([&](const char* a, const char* b) { return ExtractedX<TGraph4DForm>(a, b); }, "volume");
}

}  // namespace
}  // namespace korvane
