#include "spectra/maps/grid_planes.h"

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
    for (spectrepoint& point : volume.data()) point = {7, point.x * 0.1, 4 - point.y, point.z, point.value};
    volume.monitor = 55;
    volume.typZ = "lambda";
    return volume;
}

TEST(ValueGrid, ItsRangePassesOverWhatIsNotFinite) {
    EXPECT_THAT(ValueGrid::OfMap(Curve({NAN, 5, -INFINITY, 0.25, -2, INFINITY})).spread(),
                FieldsAre(-2, 5, 0.25));
    EXPECT_THAT(ValueGrid::OfMap(Numbered()).spread(), FieldsAre(0, 740, 10));
    EXPECT_THAT(ValueGrid::OfVolume(Numbered()).spread(), FieldsAre(0, 745, 1));
}

TEST(ValueGrid, NoticesAnyChangeOfItsMap) {
    spectre map = Numbered();
    map(1, 1).value = NAN;
    const ValueGrid grid = ValueGrid::OfMap(map);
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
    const spectre section = CrossSection(map, {0.1, 4}, {0.4, 0});
    EXPECT_THAT(ValuesOf(section), Pointwise(DoubleNear(1e-9), {100, 168, 236, 304, 372, 440}));
    EXPECT_DOUBLE_EQ(section(5).x, std::sqrt(16.09));
    EXPECT_EQ(CrossSection(map, {0.1, 1}, {0.1, 1}).nx(), 1);
}

TEST(GridPlanes, ASelectionSnapsOutwardAndStaysInTheGrid) {
    EXPECT_THAT(SnappedBox(Numbered(), {0.15, 0.5}, {0.35, 2.5}), FieldsAre(0.1, 0.4, 0, 3));
    EXPECT_THAT(SnappedBox(Numbered(), {-5, NAN}, {1e300, 4}), FieldsAre(0, 7 * 0.1, 0, 4));
}

TEST(GridPlanes, ExtractsBetweenThePlanesBelowTwoCorners) {
    const spectre piece = ExtractedVolume(Numbered(), {0.3, 1.9, 99}, {0.29, 0, 5});
    EXPECT_EQ(SizesText(piece), SizesText(2, 2, 1));
    EXPECT_THAT(ValuesOf(piece), ElementsAre(245, 235, 345, 335));
    EXPECT_EQ(piece(0, 1), (spectrepoint{1, 0.2, 1, 5, 235}));
    EXPECT_EQ(piece.typZ, "lambda");
    EXPECT_EQ(ExtractedVolume(spectre(1), {3, 3, 3}, {0, 0, 0}).size(), 1);
    EXPECT_THAT([] { ExtractedVolume(spectre(0, 2, 2), {}, {}); }, FailsWith("no points"));
}

TEST(GridPlanes, ASliceIsTheNearestPlane) {
    for (const auto& [z, layer] : {std::pair{2.5, 2}, {3.5, 4}, {-9, 0}, {1e30, 5}}) {
        EXPECT_EQ(SliceOfVolume(Numbered(), 0, 1, {0, 0, z})(3, 1).value, 310 + layer);
    }
    const spectre turned = SliceOfVolume(Numbered(), 2, 0, {0, 1, 0});
    EXPECT_EQ(turned(5, 2), (spectrepoint{1, 5, 0.2, 0, 235}));
    EXPECT_EQ(turned.monitor, 55);
}

}  // namespace
}  // namespace korvane
