/*
 * Checks operations on whole maps: rotation, extraction of a box, cuts stored at the cursors,
 * masks built up shape by shape, and volumes projected onto maps. Test maps carry values that tell
 * their indices, so results show where a point came from. The mask tests run through a fixture
 * whose workspace keeps the mask "M" and its predecessor "M_Z", and the order of the shapes set
 * within a test matters there. Operations that find no point or no room must throw and leave the
 * earlier mask unchanged.
 */
#include "base/text.h"
#include "spectra/cuts.h"
#include "spectra/maps/cursor_cuts.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "spectra/maps/mask_building.h"
#include "spectra/maps/volume_projection.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

/// The value tells the indices: 100 i + j.
spectre Numbered(int nx, int ny, MapPosition first = {0, 0}, MapPosition step = {1, 1}) {
    spectre map = Image(nx, ny, [](int i, int j) { return 100 * i + j; });
    // The points arrive with their indices as coordinates, which are scaled in place here. The
    // values were computed before and keep telling the indices whatever the axes are.
    for (spectrepoint& point : map.data()) {
        point.x = first.x + point.x * step.x;
        point.y = first.y + point.y * step.y;
    }
    map.typX = "qx";
    map.typY = "qy";
    return map;
}

/// One text for each j, one digit for each i.
std::vector<std::string> Picture(const spectre& mask) {
    std::vector<std::string> rows(mask.ny());
    for (int i = 0; i < mask.nx(); ++i) {
        // Prints the rounded value rather than only 0 or 1, because overlapping sectors yield
        // points of 2.
        for (int j = 0; j < mask.ny(); ++j) rows[j] += std::to_string(RoundToInt(mask(i, j).value));
    }
    return rows;
}

TEST(Rotation, ByNothingChangesNothingOnAnyAxes) {
    // A turn by zero still goes through the resampling, so rounding on the steps of 0.1 could push
    // border points off the source and turn them to zero.
    for (const spectre& map : {Numbered(128, 128), Numbered(11, 7, {-0.5, -0.3}, {0.1, 0.1})}) {
        const spectre turned = Rotated(map, 0);
        EXPECT_THAT(ValuesOf(turned), Pointwise(DoubleNear(1e-9), ValuesOf(map)));
        EXPECT_THAT(FieldOf(turned, &spectrepoint::y),
                    Pointwise(DoubleNear(1e-12), FieldOf(map, &spectrepoint::y)));
        EXPECT_EQ(turned.typY, "qy");
    }
}

TEST(Rotation, TurnsXTowardYAndLeavesUncoveredPointsAtZero) {
    const spectre quarter = Rotated(Numbered(5, 3), 90);
    EXPECT_EQ(SizesText(quarter), "3 × 5");
    // The turn keeps the middle (2, 1). The turned map is 3 wide and 5 high, so it starts at 2 - 1
    // = 1 and 1 - 2 = -1.
    EXPECT_EQ(quarter(0, 0).x, 1);
    EXPECT_EQ(quarter(0, 0).y, -1);
    // The turned corner (0, 0) comes from the source point (0, 2), and (2, 4) from (4, 0).
    EXPECT_NEAR(quarter(0, 0).value, 2, 1e-9);
    EXPECT_NEAR(quarter(2, 4).value, 400, 1e-9);

    // The corners reach 5 ± 7.07. One step right of the centre comes from (5 + √½, 5 - √½).
    const spectre eighth = Rotated(Numbered(11, 11), 45);
    EXPECT_EQ(SizesText(eighth), "15 × 15");
    // The grid covers whole steps within 7.07 of the centre, from 5 - 7 = -2 to 12. Its corners
    // come from outside the source and stay zero, though their monitor is 1.
    EXPECT_EQ(eighth(0, 0), (spectrepoint{.mon = 1, .x = -2, .y = -2, .z = 0, .value = 0}));
    EXPECT_NEAR(eighth(8, 7).value, 505 + 99 * std::sqrt(0.5), 1e-9);
}

TEST(Rotation, AQuarterTurnMovesEveryPointOntoAPointOfTheSource) {
    // numpy's rot90(m, k) turns the first axis toward the second: rot90(m)[a, b] = m[b, ny − 1 − a], and so
    // on. The turned image keeps the source's middle, whether its sizes are even or odd, and takes the steps
    // that the turn carries the source's onto.
    const struct {
        int nx, ny, quarters;
        double xStep = 1, yStep = 1;
    } cases[] = {{40, 30, 1},          {40, 40, 1},        {41, 31, 1},     {40, 31, 1},
                 {128, 128, 1},        {40, 30, 2},        {40, 31, 3},     {40, 31, -1},
                 {40, 31, 5},          {6, 4, 1, 1, 2},    {6, 4, 2, 1, 2}, {7, 4, 3, 0.5, 1.5},
                 {7, 5, -1, 0.3, 0.7}, {7, 5, 4, 0.3, 0.7}};
    for (const auto& [nx, ny, quarters, xStep, yStep] : cases) {
        spectre map = Image(nx, ny, [](int i, int j) { return 1000 * i + j; });
        for (spectrepoint& point : map.data()) {
            point.x *= xStep;
            point.y *= yStep;
        }
        // The quarters run below 0 and above 3 as well, so the rotation has to reduce its angle by
        // itself.
        const spectre turned = Rotated(map, 90 * quarters);
        // The remainder in C++ takes the sign of the dividend: -1 % 4 is -1, and adding 4 before
        // the second remainder gives 3. Five quarters give 1.
        const int turn = (quarters % 4 + 4) % 4;
        const bool across = turn % 2 != 0;
        const std::string name = Concat(nx, " × ", ny, " by ", quarters, " with steps ", xStep, ", ", yStep);
        ASSERT_EQ(SizesText(turned), across ? SizesText(ny, nx, 1) : SizesText(nx, ny, 1)) << name;
        // The values are whole numbers whose sums are exact, so equality shows that no point was
        // lost or read twice.
        EXPECT_EQ(SumAll(turned), SumAll(map)) << name;
        const double middleX = (nx - 1) * xStep / 2, middleY = (ny - 1) * yStep / 2;
        for (int a = 0; a < turned.nx(); ++a) {
            for (int b = 0; b < turned.ny(); ++b) {
                // Gives the source indices of the turned point (a, b). On a 40 x 30 map turned
                // once, (0, 0) comes from (0, 29).
                const auto [i, j] = turn == 2   ? std::pair{nx - 1 - a, ny - 1 - b}
                                    : turn == 1 ? std::pair{b, ny - 1 - a}
                                    : turn == 3 ? std::pair{nx - 1 - b, a}
                                                : std::pair{a, b};
                const double sine = turn == 1 ? 1 : turn == 3 ? -1 : 0;
                const double cosine = turn == 2 ? -1 : turn == 0 ? 1 : 0;
                const spectrepoint& point = turned(a, b);
                // Values must match exactly: at a quarter turn a point lands on a point, and a
                // sine or cosine off by rounding would blend in its neighbours.
                ASSERT_EQ(point.value, map(i, j).value) << name << " at " << a << ", " << b;
                const double x = i * xStep - middleX, y = j * yStep - middleY;
                // The source point is turned about the middle. For 6 x 4 with steps 1 and 2, one
                // quarter takes the source (0, 3), at (-2.5, 3) from the middle (2.5, 3), to (2.5
                // - 3, 3 - 2.5) = (-0.5, 0.5).
                ASSERT_NEAR(point.x, middleX + cosine * x - sine * y, 1e-12) << name;
                ASSERT_NEAR(point.y, middleY + sine * x + cosine * y, 1e-12) << name;
            }
        }
    }
}

TEST(Rotation, AnAngleAndTheSameAngleTurnsOfAFullTurnLaterAgree) {
    const spectre map = Image(9, 7, [](int i, int j) { return i * i + 3 * j; });
    for (const double degrees : {30.0, -75.0, 100.0}) {
        const spectre turned = Rotated(map, degrees);
        // Whole maps are compared exactly. Degrees such as 30 + 360000 are exact in a double, so
        // the whole turns can be removed without loss; a sine taken of the large angle in radians
        // would differ in its last digits.
        for (const double turns : {1.0, -3.0, 1000.0})
            EXPECT_EQ(Rotated(map, degrees + 360 * turns), turned) << degrees << " and " << turns << " turns";
    }
}

TEST(Rotation, ReadsADescendingAxisAndRefusesASingleRow) {
    // The source's y runs 2, 1, 0 for j = 0, 1, 2. The turned map has a rising y, so even an angle
    // of zero reverses the columns.
    EXPECT_THAT(ValuesOf(Rotated(Numbered(2, 3, {0, 2}, {1, -1}), 0)), ElementsAre(2, 1, 0, 102, 101, 100));
    EXPECT_THAT([] { Rotated(Numbered(4, 1), 10); }, FailsWith<OperationError>("cannot be rotated"));
    EXPECT_THAT([] { Rotated({}, 10); }, FailsWith<OperationError>("no points"));
}

TEST(Extraction, CopiesThePointsInTheBoxAndMakesUpNone) {
    // The corners come in mixed order: x from 30 to 10, y from 20 to 40. Both bounds are included,
    // so each axis has 21 points.
    const spectre piece = Extracted(Numbered(128, 128), {{30, 20}, {10, 40}});
    EXPECT_EQ(SizesText(piece), "21 × 21");
    EXPECT_EQ(piece(0, 0), (spectrepoint{.mon = 1, .x = 10, .y = 20, .z = 0, .value = 1020}));
    EXPECT_EQ(piece(20, 20).value, 3040);

    // The map has x = 10, 12, 14 and the box reaches to 18. The piece ends at 14 and is not filled
    // up with zeros.
    const spectre overhanging = Extracted(Numbered(3, 1, {10, 7}, {2, 1}), {{12, 7}, {18, 7}});
    EXPECT_THAT(ValuesOf(overhanging), ElementsAre(100, 200));
    EXPECT_THAT(FieldOf(overhanging, &spectrepoint::x), ElementsAre(12, 14));
    EXPECT_THAT(
        [] {
            Extracted(Numbered(3, 3), {{3, 0}, {1e9, 1e9}});
        },
        FailsWith<OperationError>("between x = 3 and 1000000000"));
}

TEST(CursorCuts, CarryTheTypeOfTheirAxisAndGiveWayToAFullList) {
    spectlist curves("1D");
    const spectre map = Numbered(3, 2);
    // Cursor 1 at (2, 1) gives the curves numbered 2: C2H along the row j = 1 and C2V along the
    // column i = 2.
    StoreCursorCuts(curves, map, 1, 2, 1);
    EXPECT_THAT(ValuesOf(curves.Get("C2H")), ElementsAre(1, 101, 201));
    EXPECT_THAT(ValuesOf(curves.Get("C2V")), ElementsAre(200, 201));
    EXPECT_EQ(curves.Get("C2H").typX, "qx");
    EXPECT_EQ(curves.Get("C2V").typX, "qy");

    // Two curves are stored already, and this loop leaves exactly one slot free for the two
    // projections that follow.
    for (int slot = 3; slot < spectlist::kSlots; ++slot) curves.NewSpectrum(std::to_string(slot), 1);
    StoreProjections(curves, map, {{1, 0}, {2, 0}});
    // PV sums the columns i = 1 and 2 for each row: 100 + 200 and 101 + 201. It takes the last
    // slot, so PH is left out, and no exception is thrown.
    EXPECT_THAT(ValuesOf(curves.Get("PV")), ElementsAre(300, 302));
    EXPECT_EQ(curves.Find("PH"), nullptr);
}

// Gives each test a fresh workspace and a 5 x 5 map with unit axes, on which coordinates and
// indices are the same numbers.
class Masking : public testing::Test {
protected:
    // Shapes with fewer than four parameters leave the rest of the array at zero. `sectors` above
    // 1 asks for repeated sectors around a full turn.
    void Set(MaskShape shape, const std::array<double, 4>& parameters, int sectors = 1) {
        SetMask(workspace, "M", map, shape, parameters, sectors);
    }

    // The order of the members matters: the workspace is constructed with the user, and `list`
    // refers into the workspace, so each must follow the one it needs.
    RecordingUser user;
    Workspace workspace{user};
    spectlist& list = workspace.spectra2D;
    spectre map = Numbered(5, 5);
};

TEST_F(Masking, EachShapeIsMultipliedIntoTheEarlierMask) {
    Set(MaskShape::kRectangle, {0, 0, 3, 3});
    Set(MaskShape::kHole, {0, 0, 1});
    // M_Z holds the mask as it was before the latest shape: the rectangle alone, without the hole.
    EXPECT_THAT(Picture(list.Get("M_Z")), ElementsAre("11110", "11110", "11110", "11110", "00000"));
    Set(MaskShape::kSlit, {1, 1, 3, 3});
    // The slit blocks what lies strictly inside its bounds, here just (2, 2). The three zeros at
    // the first corner are still those of the hole.
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00110", "01110", "11010", "11110", "00000"));
    EXPECT_EQ(FieldOf(list.Get("M"), &spectrepoint::mon), ValuesOf(list.Get("M")));
    EXPECT_THAT(Picture(list.Get("M_Z")), ElementsAre("00110", "01110", "11110", "11110", "00000"));

    Set(MaskShape::kRing, {2, 2, 1, 2});
    // The ring passes distances above 1 and up to 2 from (2, 2). Multiplied in, it leaves (0, 2)
    // but not (4, 2), which the rectangle had blocked. After a ring no M_Z remains in the list.
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00100", "01010", "10000", "01010", "00000"));
    EXPECT_THAT(list.Names(), ElementsAre("M"));
}

TEST_F(Masking, SymmetricSectorsReplaceTheMaskAndSpareOtherSpectra) {
    // The name starts like that of the mask, so clearing the mask and its predecessor by a prefix
    // would delete this spectrum too.
    list.NewSpectrum("Ma", 1);
    Set(MaskShape::kCircle, {0, 0, 1});
    Set(MaskShape::kCircle, {0, 0, 1});
    // Two sectors lie half a turn apart, at 90 and 270 degrees. Had they been multiplied into the
    // circle around (0, 0), nothing would be left; they replace it instead.
    Set(MaskShape::kSector, {2, 2, 90, 20}, 2);
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00000", "00000", "11011", "00000", "00000"));
    Set(MaskShape::kSector, {2, 2, 0, 100}, 4);
    // Repeated sectors are added up. An opening of 100 reaches 50 degrees to either side, so a
    // diagonal point at 45 degrees lies in two of the four and holds 2. The apex lies in none.
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("21112", "12121", "11011", "12121", "21112"));
    EXPECT_THAT(list.Names(), ElementsAre("Ma", "M"));

    // From beyond the right edge toward increasing i, no sector, single or repeated, passes a point.
    for (const int sectors : {1, 3}) {
        EXPECT_THAT(
            [&] {
                Set(MaskShape::kSector, {9, 2, 90, 20}, sectors);
            },
            testing::ThrowsMessage<OperationError>(HasSubstr("holds no point of")))
            << sectors;
        EXPECT_THAT(Picture(list.Get("M")), ElementsAre("21112", "12121", "11011", "12121", "21112"));
    }
}

// Every shape, typed or from the cursors, that would pass no point or that takes a NaN is refused, and the
// earlier mask stays as it was.
TEST_F(Masking, AShapeThatPassesNoPointOrTakesNaNIsRefused) {
    struct Case {
        MaskShape shape;
        std::array<double, 4> parameters;
        const char* message;
    };
    const Case cases[] = {
        {MaskShape::kRectangle, {200, 200, 300, 300}, "would pass no point"},
        {MaskShape::kCircle, {1000, 2, 1}, "would pass no point"},
        {MaskShape::kHole, {2, 2, -1e308}, "would pass no point"},
        {MaskShape::kRing, {1000, 2, 1, 2}, "would pass no point"},
        // The message names the box that holds the NaN.
        {MaskShape::kRectangle, {0, 0, NAN, 3}, "The rectangle's Xmax is NAN: a finite number is needed"},
        {MaskShape::kSlit, {NAN, 0, 3, 3}, "The rectangle's Xmin is NAN"},
        {MaskShape::kCircle, {NAN, 2, 1}, "The circle's Xcenter is NAN"},
        {MaskShape::kHole, {2, 2, NAN}, "The circle's radius is NAN"},
        {MaskShape::kRing, {2, 2, NAN, 2}, "The ring's Rmin is NAN"},
        {MaskShape::kRing, {2, 2, 1, INFINITY}, "The ring's Rmax is INF"},
        {MaskShape::kSector, {2, 2, NAN, 20}, "The sector's direction is NAN"},
        {MaskShape::kSector, {2, 2, 90, NAN}, "The sector's opening is NAN"},
    };
    // The refusals need an earlier mask to compare with, and `before` is a copy, which later
    // changes to the list do not touch.
    Set(MaskShape::kRectangle, {0, 0, 3, 3});
    const spectre before = list.Get("M");
    for (const Case& c : cases) {
        EXPECT_THAT([&] { Set(c.shape, c.parameters); },
                    testing::ThrowsMessage<OperationError>(HasSubstr(c.message)))
            << static_cast<int>(c.shape) << ' ' << c.parameters[0];
        // Checked after each case, so a shape that altered the mask before it threw would be found
        // at that case.
        EXPECT_EQ(ValuesOf(list.Get("M")), ValuesOf(before));
    }
    EXPECT_THAT(
        [&] {
            SetMaskFromCursors(workspace, "M", map, MaskShape::kRectangle, {NAN, 0}, {3, 3});
        },
        testing::ThrowsMessage<OperationError>(HasSubstr("The rectangle's Xmin is NAN")));
    EXPECT_THROW(SetMaskFromCursors(workspace, "M", map, MaskShape::kHole, {2, 2}, {NAN, 2}), OperationError);
    EXPECT_THAT(list.Names(), ElementsAre("M"));
}

// A circle reads three boxes: what the fourth holds from another shape does not matter.
TEST_F(Masking, AShapeLooksOnlyAtTheParametersItReads) {
    Set(MaskShape::kCircle, {2, 2, 1, NAN});
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00000", "00100", "01110", "00100", "00000"));
}

// Rmin 2 > Rmax 1 draws the ring between them.
TEST_F(Masking, ARingTakesItsRadiiInEitherOrder) {
    Set(MaskShape::kRing, {2, 2, 2, 1});
    // The point at distance 1 from the centre is blocked and that at distance 2 passes, just as
    // when the radii are given in rising order.
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00100", "01010", "10001", "01010", "00100"));
}

TEST_F(Masking, ACircleFromTheCursorsFallsOnThemWhateverTheAxes) {
    // Steps of 0.1 make the coordinates inexact and y falls. The radius, the distance from point
    // (3, 1) to (3, 2), is then subject to rounding, yet all four neighbours of the centre must
    // pass.
    map = Numbered(5, 5, {-0.2, 0.3}, {0.1, -0.1});
    SetMaskFromCursors(workspace, "M", map, MaskShape::kCircle, {map(3, 1).x, map(3, 1).y},
                       {map(3, 2).x, map(3, 2).y});
    EXPECT_THAT(Picture(list.Get("M")), ElementsAre("00010", "00111", "00010", "00000", "00000"));
    // Two cursor positions do not describe a ring here, so the shape is refused.
    EXPECT_THROW(SetMaskFromCursors(workspace, "M", map, MaskShape::kRing, {}, {}), OperationError);
}

TEST_F(Masking, AnEarlierMaskIsNotLostToAnotherSizeOrAFullList) {
    // Names are matched without regard to case, so this 2 x 2 spectrum counts as the earlier mask
    // "M". It cannot be multiplied with a 5 x 5 shape, so it is set aside as "m_Z" and the user is
    // told.
    list.NewSpectrum("m", 2, 2);
    Set(MaskShape::kRing, {2, 2, 1, 2});
    EXPECT_THAT(list.Names(), ElementsAre("m_Z", "M"));
    EXPECT_THAT(user.messages, ElementsAre(HasSubstr("another size")));

    list.DeleteByName("M_Z");
    // The list holds only "M" at this point, and the loop fills all the other slots.
    for (int slot = 2; slot <= spectlist::kSlots; ++slot) list.NewSpectrum(std::to_string(slot), 1);
    const spectre before = list.Get("M");
    // A further circle has to keep the present mask as M_Z, for which there is no slot. The
    // failure must come before "M" is changed.
    EXPECT_THAT([&] { Set(MaskShape::kCircle, {0, 0, 1}); }, FailsWith("is full"));
    EXPECT_EQ(list.Get("M"), before);
}

TEST(VolumeProjection, SumsTheThirdAxisWithinItsRange) {
    spectre volume(2, 3, 4);
    volume.monitor = 7;
    for (spectrepoint& point : volume.data()) {
        // The value is taken from the coordinates while they still equal the indices; z is halved
        // only afterwards.
        point.value = 100 * point.x + 10 * point.y + point.z;
        point.z *= 0.5;
    }
    // One range is given per axis, though a projection applies only that of the axis it sums over.
    const std::array<ValueRange, 3> ranges{{{1, 1}, {0, 1}, {0.5, 1}}};
    // z from 0.5 to 1 selects k = 1 and 2. At (0, 0) that gives 1 + 2 = 3, at (0, 1) it gives 11 +
    // 12 = 23. The range of x would exclude i = 0, yet its column is there.
    EXPECT_THAT(ValuesOf(ProjectVolume(volume, 0, 1, ranges)), ElementsAre(3, 23, 43, 203, 223, 243));
    // The map's x is now z and its y is x. Summed over y = 0 and 1, the first point gives 0 + 10
    // and the next 100 + 110.
    EXPECT_THAT(ValuesOf(ProjectVolume(volume, 2, 0, ranges)),
                ElementsAre(10, 210, 12, 212, 14, 214, 16, 216));

    const spectre side = ProjectVolume(volume, 1, 2, ranges);
    // Summed over x = 1 alone: 100 + 20 + 3. The ordinate is the halved z, 3 * 0.5.
    EXPECT_EQ(side(2, 3), (spectrepoint{.mon = 1, .x = 2, .y = 1.5, .z = 0, .value = 123}));
    EXPECT_EQ(side.monitor, 7);
}

TEST(VolumeProjection, TakesThePlanesThatAnExtractedBoxTakes) {
    // z = 0.1 k puts z[3] at 0.30000000000000004 and z[7] at 0.7000000000000001.
    spectre volume(1, 1, 11);
    // The new point is built from the old z before it is assigned, so the value is 2 to the power
    // k. A sum of such values tells exactly which planes went into it.
    for (spectrepoint& point : volume.data()) point = {.z = 0.1 * point.z, .value = std::exp2(point.z)};
    const spectre sum = ProjectVolume(volume, 0, 1, {{{0, 0}, {0, 0}, {0.3, 0.7}}});
    const spectre box = ExtractedVolume(volume, {0, 0, 0.3}, {0, 0, 0.7});
    EXPECT_THAT(ValuesOf(box), ElementsAre(8, 16, 32, 64, 128));
    // The planes are k = 3 to 7. The upper one lies slightly above 0.7, so a strict comparison
    // would lose its 128 in the sum while the box kept it, or the reverse.
    EXPECT_EQ(sum(0, 0).value, 8 + 16 + 32 + 64 + 128);
    EXPECT_EQ(ProjectVolume(volume, 0, 1, {{{0, 0}, {0, 0}, {0.7, 0.3}}})(0, 0).value, sum(0, 0).value);
}

TEST(VolumeProjection, ALayersRangeHoldsThatLayerAlone) {
    // The layer lies at z = 2 and its range reaches 0.99 of a step down, so it stops just short of
    // the neighbour at 1.
    EXPECT_EQ(RangeOfLayer(spectre(1, 1, 3), 2).min, 1.01);
    for (const double step : {1.0, 0.001, -1.0}) {
        spectre volume(1, 1, 3);
        // The value is 10 plus the layer's index, taken from the old z. The scaled axis ends at
        // zero, and with the step of -1 it falls.
        for (spectrepoint& point : volume.data()) point = {.z = (point.z - 2) * step, .value = point.z + 10};
        for (int layer = 0; layer < 3; ++layer) {
            const spectre map = ProjectVolume(volume, 0, 1, {{{}, {}, RangeOfLayer(volume, layer)}});
            // A neighbouring layer that slipped into the range would add at least 10, so the sum
            // would no longer be the value of one layer.
            EXPECT_EQ(map(0, 0).value, layer + 10) << step;
        }
        EXPECT_THROW(RangeOfLayer(volume, 3), OperationError);
    }
}

}  // namespace
}  // namespace korvane
