/*
 * Checks the value grids kept of maps and volumes, and the selection of planes by cursors, corners
 * or a position. Nearly all tests read one 8 x 5 x 6 volume whose values spell out their indices,
 * so an expected value such as 345 names the point i = 3, j = 4, k = 5. Its x steps are not exact
 * in binary and its y falls, which tests the tolerance at bounds and the order of planes.
 * Selections outside the volume must fail with a message that names the axis and the bounds.
 */
#include "spectra/maps/grid_planes.h"

#include "spectra/maps/volume_projection.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointwise;

/// The digits of a value are its indices. x runs from 0 by 0.1, and y down from 4.
spectre Numbered() {
    spectre volume = Volume(8, 5, 6, [](int i, int j, int k) { return 100 * i + 10 * j + k; });
    // The fields are mon, x, y, z and value. The monitor of 7 differs from the 1 expected in
    // derived spectra, so a copied monitor would show. 0.1 * 3 gives 0.30000000000000004, slightly
    // above the literal 0.3.
    for (spectrepoint& point : volume.data()) point = {7, point.x * 0.1, 4 - point.y, point.z, point.value};
    volume.monitor = 55;
    volume.typZ = "lambda";
    return volume;
}

TEST(ValueGrid, ItsRangePassesOverWhatIsNotFinite) {
    // The three fields are the smallest value, the largest, and the smallest above zero: -2, 5 and
    // 0.25. NaN and both infinities are passed over.
    EXPECT_THAT(ValueGrid::OfMap(Curve({NAN, 5, -INFINITY, 0.25, -2, INFINITY})).spread(),
                FieldsAre(-2, 5, 0.25));
    // As a map, the volume shows its layer k = 0, with largest value 700 + 40 and smallest
    // positive value 10. As a volume it reaches 745 and 1.
    EXPECT_THAT(ValueGrid::OfMap(Numbered()).spread(), FieldsAre(0, 740, 10));
    EXPECT_THAT(ValueGrid::OfVolume(Numbered()).spread(), FieldsAre(0, 745, 1));
}

TEST(ValueGrid, NoticesAnyChangeOfItsMap) {
    spectre map = Numbered();
    map(1, 1).value = NAN;
    const ValueGrid grid = ValueGrid::OfMap(map);
    // The map holds a NaN, which is unequal to itself under ==, so a plain comparison of values
    // would call an unchanged map changed.
    EXPECT_TRUE(grid.IsOfMap(map));
    EXPECT_FALSE(grid.IsOfMap(Numbered()));
    EXPECT_FALSE(grid.IsOfMap(map.Resized(2, 2, 1)));
    for (const auto field : {&spectrepoint::x, &spectrepoint::y, &spectrepoint::value}) {
        spectre changed = map;
        changed(0, 0).*field -= 0.5;
        EXPECT_FALSE(grid.IsOfMap(changed));
    }
}

TEST(ValueGrid, ACrossSectionHasAPointForEachCell) {
    const ValueGrid map = ValueGrid::OfMap(Numbered());
    // The line goes from point (1, 0) to (4, 4), 3 steps by 4 and so 5 steps long. That makes six
    // points, with values rising by (440 - 100) / 5 = 68.
    const spectre section = CrossSection(map, {0.1, 4}, {0.4, 0});
    EXPECT_THAT(ValuesOf(section), Pointwise(DoubleNear(1e-9), {100, 168, 236, 304, 372, 440}));
    // The abscissa is the distance in axis units, sqrt(0.3 * 0.3 + 4 * 4), and not the number of
    // steps.
    EXPECT_DOUBLE_EQ(section(5).x, std::sqrt(16.09));
    EXPECT_EQ(CrossSection(map, {0.1, 1}, {0.1, 1}).nx(), 1);
}

TEST(GridPlanes, ASelectionRunsFromPointToPointOfTheCursorsAndStaysInTheGrid) {
    // The bounds are x from, x to, y from, y to. 0.14 and 0.36 go to the points 0.1 and 0.4; y =
    // 0.6 and 2.4 go to 1 and 2, in rising order although the axis falls.
    EXPECT_THAT(CursorBox(Numbered(), {0.14, 0.6}, {0.36, 2.4}), FieldsAre(0.1, 0.4, 1, 2));
    // A cursor outside is drawn to the nearest edge if the other still makes the selection meet
    // the grid. With both beyond the same end, as for x = 2 and 1e308 below, nothing is left to
    // select.
    EXPECT_THAT(CursorBox(Numbered(), {-5, -1}, {1e300, 4}), FieldsAre(0, 0.7000000000000001, 0, 4));
    EXPECT_THAT([] { CursorBox(Numbered(), {0.1, NAN}, {0.2, 1}); }, FailsWith("between y = NAN and 1"));
    EXPECT_THAT([] { CursorBox(Numbered(), {2, 0}, {1e308, 1}); }, FailsWith("between x = 2 and 1E308"));
}

TEST(GridPlanes, IntegrateAndExtractTakeThePlanesBetweenTwoCorners) {
    // Along one axis of Numbered(), the corners span the others whole. x = 0.1 i puts x[3] at
    // 0.30000000000000004, y = 4 - j falls. Each sum is that of 100 i + 10 j + k at the map's point (1, 1).
    const struct {
        // The case order is the axis that is bounded, its two bounds, the coordinates of the
        // planes that must be taken, and the sum over them.
        int axis;
        double from, to;
        std::vector<double> planes;
        double sum;
    } cases[] = {
        {0, 0.35, 0.65, {0.4, 0.5, 0.6000000000000001}, 400 + 500 + 600 + 3 * 11},
        {0, 0.3, 0.29, {0.30000000000000004}, 311},
        {0, 0.7, 9, {0.7000000000000001}, 711},
        {1, 2.5, 0.5, {1, 2}, 2 * 101 + 30 + 20},
        {1, -7, 1, {0, 1}, 2 * 101 + 40 + 30},
        {2, 4.5, 9, {5}, 115},
        {2, 1, 1, {1}, 111},
    };
    for (const auto& [axis, from, to, planes, sum] : cases) {
        // The corners span far more than the volume in all axes, and then the tested axis alone is
        // narrowed.
        Point3D corner1{-1e9, -1e9, -1e9};
        Point3D corner2{1e9, 1e9, 1e9};
        corner1[axis] = from;
        corner2[axis] = to;
        // The map is drawn over the two axes that are not tested, so the tested one is summed. For
        // axis 1 bounded by 2.5 and 0.5 the rows j = 2 and 3 give 2 * 101 + 20 + 30 = 252.
        const int abscissa = axis == 0 ? 1 : 0;
        const int ordinate = axis == 2 ? 1 : 2;
        EXPECT_EQ(IntegratedVolume(Numbered(), abscissa, ordinate, corner1, corner2)(1, 1).value, sum)
            << from;

        const spectre piece = ExtractedVolume(Numbered(), corner1, corner2);
        std::array sizes{8, 5, 6};
        sizes[axis] = static_cast<int>(planes.size());
        ASSERT_EQ(SizesText(piece), SizesText(sizes[0], sizes[1], sizes[2])) << from;
        std::vector<double> along;
        // Walks along the tested axis with the other indices at 0. The coordinates must come out
        // rising even for y, which falls in the source.
        for (std::array<int, 3> index{}; index[axis] < sizes[axis]; ++index[axis])
            along.push_back(piece(index[0], index[1], index[2]).*
                            std::array{&spectrepoint::x, &spectrepoint::y, &spectrepoint::z}[axis]);
        EXPECT_EQ(along, planes) << from;
    }

    // Bounds of 0.3 and 0.29 still take x = 0.30000000000000004. The y planes 0 and 1 are j = 4
    // and 3, returned with y rising, hence 345 before 335; z from 5 to 99 leaves k = 5.
    const spectre piece = ExtractedVolume(Numbered(), {0.3, 1.9, 99}, {0.29, 0, 5});
    EXPECT_THAT(ValuesOf(piece), ElementsAre(345, 335));
    EXPECT_EQ(piece(0, 1), (spectrepoint{1, 0.30000000000000004, 1, 5, 335}));
    EXPECT_EQ(piece.typZ, "lambda");
    EXPECT_EQ(ExtractedVolume(spectre(1), {3, 3, 3}, {0, 0, 0}).size(), 1);
    EXPECT_THAT([] { ExtractedVolume(spectre(0, 2, 2), {}, {}); }, FailsWith("no points"));
}

TEST(GridPlanes, NoPlaneBetweenTheCornersIsAnError) {
    const struct {
        int axis;
        Point3D corner1, corner2;
        const char* problem;
    } cases[] = {
        {0, {0.31, 0, 0}, {0.39, 9, 9}, "lies between x = 0.31 and 0.39"},
        {1, {0, 2.8, 0}, {9, 2.2, 9}, "lies between y = 2.8 and 2.2"},
        {2, {0, 0, 6}, {9, 9, 1e300}, "lies between z = 6 and 1E300"},
        {2, {0, 0, NAN}, {9, 9, 5}, "lies between z = NAN and 5"},
    };
    for (const auto& [axis, corner1, corner2, problem] : cases) {
        EXPECT_THAT([&] { ExtractedVolume(Numbered(), corner1, corner2); }, FailsWith(problem));
        // The two axes after `axis`, modulo 3, span the map, so `axis` is the one summed and its
        // bounds are those that the message must quote.
        EXPECT_THAT([&] { IntegratedVolume(Numbered(), (axis + 1) % 3, (axis + 2) % 3, corner1, corner2); },
                    FailsWith(problem));
    }
    EXPECT_THAT([] { IntegratedVolume(Numbered(), 2, 2, {}, {}); }, FailsWith("two different axes"));
}

TEST(GridPlanes, ASliceIsTheNearestPlane) {
    // Halves go to the even plane: 2.5 to 2 and 3.5 to 4. Up to half a step outside, -0.4 and 5.4,
    // the end plane is still taken.
    for (const auto& [z, layer] : {std::pair{2.5, 2}, {3.5, 4}, {-0.4, 0}, {5.4, 5}}) {
        EXPECT_EQ(SliceOfVolume(Numbered(), 0, 1, {0, 0, z})(3, 1).value, 310 + layer);
    }
    // Beyond half a step off the volume, as with the falling y, there is no nearest plane.
    for (const double z : {-9.0, 5.6, 1e30, -1e300, double(NAN)}) {
        EXPECT_THAT(
            [&] {
                SliceOfVolume(Numbered(), 0, 1, {0, 0, z});
            },
            FailsWith("No plane of z lies at "))
            << z;
    }
    // y falls from 4, so 4.4 is 0.4 of a step before j = 0 and still takes that plane. y = -0.6 is
    // 0.6 of a step past the last one and is refused.
    EXPECT_EQ(SliceOfVolume(Numbered(), 0, 2, {0, 4.4, 0})(3, 1).value, 301);
    EXPECT_THAT(
        [] {
            SliceOfVolume(Numbered(), 0, 2, {0, -0.6, 0});
        },
        FailsWith("the axis runs from 4 to 0"));
    const spectre turned = SliceOfVolume(Numbered(), 2, 0, {0, 1, 0});
    // The map's x is the volume's z and its y the volume's x. The plane y = 1 is j = 3, so the
    // point is i = 2, j = 3, k = 5, with value 235.
    EXPECT_EQ(turned(5, 2), (spectrepoint{1, 5, 0.2, 0, 235}));
    EXPECT_EQ(turned.monitor, 55);
}

}  // namespace
}  // namespace korvane
