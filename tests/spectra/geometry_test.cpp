/*
 * Checks interpolation, cuts, sums, ring and q averages, flips and masks of spectra against
 * numbers worked out by hand. The fixtures give most points a value computed from their indices,
 * so an expected number shows which points were read or summed. Coordinates often differ from
 * indices, by an offset, an uneven step or a falling axis, which exposes code that mixes the two
 * up. The tests share no state: each builds its own spectra, calls the operation, and compares
 * values, coordinates and the monitor `mon` of the result. Bad centres, ranges and sizes must end
 * in an OperationError.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <span>

#include "base/angles.h"
#include "base/error.h"
#include "spectra/cuts.h"
#include "spectra/flips.h"
#include "spectra/interpolation.h"
#include "spectra/masks.h"
#include "spectra/points.h"
#include "spectra/regrouping.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// Values 10 i + j, at x = 1 + 2 i and y = j / 2.
spectre Ramp(int nx, int ny) {
    spectre image(nx, ny);
    image.typX = "qx";
    ForEachPoint(image, [](spectrepoint& point, int i, int j, int) {
        point = {.mon = 2, .x = 1 + 2.0 * i, .y = j / 2.0, .z = 0, .value = 10.0 * i + j};
    });
    return image;
}

/// One word for each j, one digit for each i.
std::string Picture(const spectre& mask) {
    std::string picture;
    for (int j = 0; j < mask.ny(); ++j) {
        if (j > 0) picture += ' ';
        // Anything but exactly 1 prints as 0, so a 2 or a NaN in a mask looks the same here as a
        // point that is masked out.
        for (int i = 0; i < mask.nx(); ++i) picture += mask(i, j).value == 1 ? '1' : '0';
    }
    return picture;
}

// An expected point of a regrouped curve. The order is x, value, mon, whereas spectrepoint starts
// with mon, so the two brace lists must not be interchanged.
struct Bin {
    double x;
    double value;
    double mon;
};

void ExpectBins(const spectre& curve, std::span<const Bin> bins) {
    // The loop indexes `bins` by the curve's length, so a wrong length has to stop here. ASSERT
    // returns from this helper alone; the calling test goes on after it.
    ASSERT_EQ(curve.nx(), std::ssize(bins));
    for (int b = 0; b < curve.nx(); ++b) {
        EXPECT_NEAR(curve(b).x, bins[b].x, 1e-12) << b;
        EXPECT_NEAR(curve(b).value, bins[b].value, 1e-12) << b;
        EXPECT_NEAR(curve(b).mon, bins[b].mon, 1e-12) << b;
    }
}

// Rising and falling copies of one curve must read alike, and beyond an end the value there is
// held: -1 gives 10 and 9 gives 40. On the axis 0, 4, 1, 3, 5 the position 3 is passed more than
// once; the first segment, from 0 to 4 with values 0 to 8, gives 8 * 3 / 4 = 6.
TEST(Interpolation, CurvesRunEitherWayAndHoldTheirEnds) {
    for (const spectre& curve : {Curve({10, 20, 40}, {0, 1, 5}), Curve({40, 20, 10}, {5, 1, 0})}) {
        for (const auto& [x, value] :
             {std::pair{-1.0, 10}, {0, 10}, {0.5, 15}, {1, 20}, {2, 25}, {5, 40}, {9, 40}})
            EXPECT_EQ(Interpolate1D(curve, x), value) << x;
    }
    // On an axis that turns back, the first crossing counts.
    EXPECT_EQ(Interpolate1D(Curve({0, 8, 100, 100, 100}, {0, 4, 1, 3, 5}), 3), 6);
}

TEST(Interpolation, ImagesAreZeroOutsideAndVolumesExtrapolate) {
    const spectre image = Ramp(3, 4);
    // The position is i = (3.5 - 1) / 2 = 1.25 and j = 0.75 / 0.5 = 1.5, so the value is 12.5 +
    // 1.5 = 14.
    EXPECT_DOUBLE_EQ(Interpolate2D(image, 3.5, 0.75), 14);
    // The last corner still belongs to the map, while 5.001 just beyond it reads zero, and so does
    // a NaN coordinate.
    EXPECT_EQ(Interpolate2D(image, 5, 1.5), 23);
    EXPECT_EQ(Interpolate2D(image, 5.001, 1), 0);
    EXPECT_EQ(Interpolate2D(image, 3, NAN), 0);

    spectre volume(3, 3, 3);
    // Coordinates are left as constructed, equal to the indices, so the lookups below are in index
    // units. The term i * i is not linear, which makes visible which cell is used.
    ForEachPoint(volume, [](spectrepoint& point, int i, int j, int k) { point.value = i * j * k + i * i; });
    EXPECT_DOUBLE_EQ(Interpolate3D(volume, 1.5, 0.5, 0.25), 0.1875 + 2.5);
    // Outside the volume the outermost cell is continued: i * j * k gives 3 * -1 * 4 = -12, and i
    // * i, which goes from 1 to 4 in the last cell, reaches 7 at i = 3 rather than 9.
    EXPECT_DOUBLE_EQ(Interpolate3D(volume, 3, -1, 4), -12 + 7);
}

TEST(Interpolation, AnAxisOfOnePointIsALineOrALayer) {
    // A map of one row has its values on that row only; a volume of one layer has them at any z.
    const spectre row = Ramp(3, 1);
    EXPECT_EQ(Interpolate2D(row, 3, 0), 10);
    EXPECT_DOUBLE_EQ(Interpolate2D(row, 4, 0), 15);
    // With one row there is no cell in y to interpolate in, so the least step off the row is
    // already outside the map.
    EXPECT_EQ(Interpolate2D(row, 4, 0.001), 0);
    EXPECT_EQ(Interpolate2D(Ramp(1, 1), 1, 0), 0 + 0);
    EXPECT_EQ(Interpolate2D(Ramp(1, 3), 1, 0.75), 1.5);

    spectre layer(3, 2, 1);
    ForEachPoint(layer, [](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1, .x = 1.0 * i, .y = 1.0 * j, .z = 7, .value = 10.0 * i + j};
    });
    // The layer lies at z = 7, yet the same 15 + 0.25 is expected at z = 0 and z = -30, because z
    // has no second layer to interpolate toward.
    for (const double z : {7.0, 0.0, -30.0}) EXPECT_DOUBLE_EQ(Interpolate3D(layer, 1.5, 0.25, z), 15.25) << z;
}

TEST(Interpolation, ImagesDivideEachCellByItsOwnStep) {
    // x = 0, 1, 3 and y = 0, 2: the point (3, 2) is a point of the grid, and the middle of a cell is the mean
    // of its corners, whatever the cell's width.
    spectre image(3, 2);
    ForEachPoint(image, [](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1, .x = i * (i + 1) / 2.0, .y = 2.0 * j, .z = 0, .value = 10.0 * i + 4 * j};
    });
    // For (2, 1), x is halfway from 1 to 3 and y halfway from 0 to 2, giving 10 * 1.5 + 4 * 0.5 =
    // 17. A step taken from the first cell, or averaged over the axis, would give another number.
    for (const auto& [x, y, value] : {std::tuple{0.5, 1.0, 7.0}, {2, 1, 17}, {3, 2, 24}, {3.01, 2, 0}})
        EXPECT_DOUBLE_EQ(Interpolate2D(image, x, y), value) << x << ", " << y;
}

TEST(Interpolation, ManyPointsAtOnceGiveWhatEachGivesAlone) {
    // Uneven falling x, even rising y, and a NaN at a point that only the last line of y reaches.
    const double xs[] = {5, 4.5, 3, 2.75, 1, 0};
    spectre image(6, 4);
    ForEachPoint(image, [&](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1, .x = xs[i], .y = 0.5 * j, .z = 0, .value = std::sin(i + 3.0 * j)};
    });
    // The point (3, 1.5) carries the NaN. It spoils results only where it enters the
    // interpolation, so the batch and the single call must agree on which positions those are.
    image(2, 3).value = NAN;
    const Interpolator2D valueAt(image);
    std::vector<double> x, y;
    // x sweeps from -0.25 to 5.263 and y stays below 1.75, so positions fall inside the map and
    // beyond its edges. y jumps about instead of rising, so successive positions lie in unrelated
    // rows.
    for (int n = 0; n < 150; ++n) {
        x.push_back(-0.25 + 0.037 * n);
        y.push_back(std::fmod(0.011 * n * n, 1.75));
    }
    // Added to the sweep are positions exactly on the edges, among them the NaN point itself, one
    // just past an edge, and a NaN in either coordinate.
    for (const auto& [u, v] : {std::pair{3.0, 1.5}, {5, 0}, {0, 1.5}, {5.0001, 1}, {NAN, 1}, {2, NAN}}) {
        x.push_back(u);
        y.push_back(v);
    }
    std::vector<double> values(x.size());
    valueAt.ValuesAt(x, y, values);
    int covered = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        // Bits are compared because a NaN is unequal to itself, and because a last digit rounded
        // differently must count as a difference.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(values[n]), std::bit_cast<std::uint64_t>(valueAt(x[n], y[n])))
            << x[n] << ", " << y[n];
        covered += valueAt.Covers(x[n], y[n]);
    }
    // Of the 156 positions, 121 must lie on the map. Without this count the comparison would also
    // pass if both ways returned zero everywhere.
    EXPECT_EQ(covered, 121);
}

TEST(Cuts, TakeTheNearestLineWithHalvesToEven) {
    const spectre image = Ramp(2, 5);
    // y = 1.25 is row 2.5 and goes to row 2; y = 1.75 is row 3.5 and goes to row 4. Rounding
    // halves up would give rows 3 and 4.
    EXPECT_THAT(ValuesOf(CutAlongX(image, 1.25)), ElementsAre(2, 12));
    EXPECT_THAT(ValuesOf(CutAlongX(image, 1.75)), ElementsAre(4, 14));
    const spectre cut = CutAlongY(image, 2.9);
    // x = 2.9 is column 0.95, hence column 1. The cut is a curve, so its x holds the map's y, 3 *
    // 0.5 = 1.5, and its own y is zero.
    EXPECT_EQ(cut(3), (spectrepoint{.mon = 2, .x = 1.5, .value = 13}));
    EXPECT_EQ(cut.typX, "qx");
    // y = 2.5 would be row 5, a full step past the last row, so there is no nearest line to take.
    EXPECT_THROW(CutAlongX(image, 2.5), OperationError);
    EXPECT_THROW(CutAlongY(image, NAN), OperationError);
}

TEST(Cuts, ProjectionsAndSumsIncludeTheirBounds) {
    const spectre image = Ramp(3, 4);
    // Rows 1 and 2 of column 2 give 21 + 22 = 43. Their monitors of 2 each are summed onto a
    // starting 1, which makes 5.
    EXPECT_EQ(ProjectOnX(image, 0.5, 1)(2), (spectrepoint{.mon = 5, .x = 5, .value = 43}));
    EXPECT_EQ(ProjectOnY(image, 3, 5)(1), (spectrepoint{.mon = 5, .x = 0.5, .value = 32}));
    // The range selects x from 3 to 5 on the first row, hence 10 + 20. The box below also bounds
    // y.
    EXPECT_EQ(SumInRange(image, 3, 5), 30);
    EXPECT_EQ(SumInBox(image, 3, 0.5, 5, 1), 11 + 12 + 21 + 22);
    EXPECT_EQ(SumAll(image), 138);

    // The profile is indexed by degrees and the radius is in axis units. At 0 degrees it reads
    // (3.5, 0.75), which is 12.5 + 1.5; at 90 degrees (3, 1.25), which is 10 + 2.5.
    const spectre profile = CircularProfile(image, 3, 0.75, 0.5);
    EXPECT_NEAR(profile(0).value, 14, 1e-12);
    EXPECT_NEAR(profile(90).value, 12.5, 1e-12);
}

TEST(Cuts, ACircularProfileReadsAMapWhoseAxesFall) {
    // 3 + 2 x - 5 y is linear, so the interpolation is exact wherever the circle lies on the map.
    const auto plane = [](double x, double y) { return 3 + 2 * x - 5 * y; };
    // The start takes the sign of the step, so all four maps cover x from -2 to 2 and y from -1.5
    // to 1.5. The circle, within -0.5 to 1 and -1.25 to 0.25, lies wholly inside them.
    for (const auto& [xStep, yStep] : {std::pair{0.5, 0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}}) {
        spectre image(9, 7);
        ForEachPoint(image, [&](spectrepoint& point, int i, int j, int) {
            point.x = -2 * std::copysign(1, xStep) + i * xStep;
            point.y = -1.5 * std::copysign(1, yStep) + j * yStep;
            point.value = plane(point.x, point.y);
        });
        const spectre profile = CircularProfile(image, 0.25, -0.5, 0.75);
        ASSERT_EQ(profile.nx(), 360);
        for (int degrees = 0; degrees < 360; ++degrees) {
            const double angle = degrees * M_PI / 180;
            EXPECT_NEAR(profile(degrees).value,
                        plane(0.25 + 0.75 * std::cos(angle), -0.5 + 0.75 * std::sin(angle)), 1e-12)
                << xStep << ' ' << yStep << ' ' << degrees;
        }
    }
    EXPECT_THROW(CircularProfile(Ramp(3, 1), 3, 0, 1), OperationError);
    EXPECT_THROW(CircularProfile(spectre(0, 3), 0, 0, 1), OperationError);
    // A circle of which no point lies on the map, and one of NaN, would be a profile of zeros.
    const spectre map = Ramp(5, 5);
    // The map spans x from 1 to 9 and y from 0 to 2. Some centres lie on it with a radius that
    // carries the whole circle past its edges, so testing the centre alone would not be enough.
    const std::array<std::array<double, 3>, 6> off = {
        {{2, 2, NAN}, {2, 2, INFINITY}, {2, 2, 1e308}, {2, 2, 1000}, {1000, 2, 1}, {NAN, 2, 1}}};
    for (const auto& [xc, yc, r] : off) {
        EXPECT_THAT([&] { CircularProfile(map, xc, yc, r); },
                    testing::ThrowsMessage<OperationError>(testing::HasSubstr("misses")))
            << xc << ' ' << r;
    }
}

TEST(RadialAverage, AveragesCountedPointsAndGivesEmptyRingsTheirRadius) {
    spectre image = Image(5, 5, [](int i, int j) { return (i - 2) * (i - 2) + (j - 2) * (j - 2); });
    // A monitor of zero marks a point as not counted: it enters neither the sum nor the number of
    // points of its ring.
    image(2, 1).mon = 0;
    const spectre curve = RadialAverage(image, 2, 2, 0.5);
    EXPECT_THAT(FieldOf(curve, &spectrepoint::x), ElementsAre(0, 0.5, 1, 1.5, 2, 2.5));
    // Points go to the nearest multiple of 0.5. The ring at 2 takes four points at distance 2 with
    // value 4 and eight at 2.236 with value 5, a mean of 56 / 12. Rings 0.5 and 2.5 have no
    // points; the corners, at 2.83, lie beyond the last ring.
    EXPECT_THAT(ValuesOf(curve), ElementsAre(0, 0, 1, 2, (4 * 4 + 8 * 5) / 12.0, 0));
    // The monitor is (1 + the sum of monitors) / count. Ring 1 lost a point and gives (1 + 3) / 3;
    // an empty ring keeps the 1.
    EXPECT_THAT(FieldOf(curve, &spectrepoint::mon), ElementsAre(2, 1, 4 / 3.0, 1.25, 13 / 12.0, 1));

    // Refused are a centre beyond the last x of 4, a zero step, and a step so small that the
    // number of rings fits no integer.
    EXPECT_THROW(RadialAverage(image, 5, 2, 1), OperationError);
    EXPECT_THROW(RadialAverage(image, 2, 2, 0), OperationError);
    EXPECT_THROW(RadialAverage(image, 2, 2, 1e-300), OperationError);
}

TEST(RadialAverage, MeasuresRadiiInTheAxesOfANonSquareImage) {
    // x = 1, 3, 5, 7 and y = 1.2, 0.7, 0.2 around (3.5, 0.4). Expected values by
    // tests/references/geometry.py.
    spectre image(4, 3);
    ForEachPoint(image, [](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1 + 0.5 * i + 0.25 * j,
                 .x = 1 + 2.0 * i,
                 .y = 1.2 - 0.5 * j,
                 .z = 0,
                 .value = 10.0 * i + j + 1};
    });
    image(2, 1).mon = 0;
    const spectre curve = RadialAverage(image, 3.5, 0.4, 0.9);
    // The column x = 3 lies 0.94, 0.58 and 0.54 from the centre, all nearest to ring 0.9, with
    // mean (11 + 12 + 13) / 3 = 12 and monitor (1 + 1.5 + 1.75 + 2) / 3 = 6.25 / 3. The column x =
    // 7 lies about 3.5 away, past the last ring, and appears nowhere.
    const Bin bins[] = {{0, 0, 1}, {0.9, 12, 6.25 / 3}, {1.8, 22, 2.75}, {2.7, 2, 4.75 / 3}};
    ExpectBins(curve, bins);
}

TEST(RegroupInQ, PlacesTheBeamOffTheDetectorsMiddle) {
    // A 5 x 3 detector with its beam at the pixel (1, 2); the bins by tests/references/geometry.py.
    spectre image(5, 3);
    ForEachPoint(image, [](spectrepoint& point, int i, int j, int) {
        point.value = 10.0 * i + j + 1;
        point.mon = 1 + 0.5 * i + 0.25 * j;
    });
    const spectlist images("2D");
    const QRegrouping settings{.X0 = 1, .Y0 = 2, .bins = 3, .lambda = 0.8, .delta = 0.5, .distance = 2};
    const spectre curve = RegroupInQ(image, images, "", settings);
    // The beam pixel alone forms the first bin: value 13, monitor 1 + 2 = 3. The second averages
    // its five neighbours on the detector, (2 + 3 + 12 + 22 + 23) / 5 = 12.4, and the last holds
    // the column i = 4, with mean 42.
    const Bin bins[] = {{0, 13, 3},
                        {2.086695424087594, 12.4, 2.05},
                        {4.173390848175188, 21.5, 2.2916666666666665},
                        {6.2600862722627815, 42, 3.5833333333333335}};
    ExpectBins(curve, bins);
    // The list holds no mask, which the curve records as -1 under "Masque".
    EXPECT_EQ(curve.params[3], (spectreparam{"Masque", -1}));
}

TEST(RegroupInQ, BinsByScatteringAngleThroughAMask) {
    // Pixels as large as the distance: the beam's neighbours lie at 45 degrees, the far one at 63.4.
    spectre image = Curve({7, 3, 100, 5});
    image.name = "run";
    spectlist images("2D");
    // The 0.5 at the beam pixel shows that a point needs more than a nonzero mask value to be
    // counted: its 100 must not appear in the curve.
    images.Store("stop", Curve({1, 1, 0.5, 1}));
    QRegrouping settings{.X0 = 2, .Y0 = 0, .bins = 4, .lambda = 2, .delta = 1, .distance = 1};

    const spectre curve = RegroupInQ(image, images, "stop", settings);
    // The last bin sits at the q of the farthest pixel, 4 pi / lambda * sin(angle / 2) with lambda
    // = 2 and angle = atan(2). Four bins therefore give five points, from 0 on.
    const double step = 2 * kPi * std::sin(std::atan(2) / 2) / 4;
    EXPECT_THAT(FieldOf(curve, &spectrepoint::x),
                Pointwise(DoubleNear(1e-12), {0.0, step, 2 * step, 3 * step, 4 * step}));
    // The pixels with 3 and 5, at 45 degrees, lie 2.91 steps out and share bin 3 with mean 4. The
    // far pixel gives 7 in bin 4.
    EXPECT_THAT(ValuesOf(curve), ElementsAre(0, 0, 0, 4, 7));
    EXPECT_EQ(curve.comment, "Somme PA de : run, masque : stop");
    EXPECT_EQ(curve.params[3], (spectreparam{"Masque", 1}));
    // A mask name that the list does not hold means no mask rather than an error, so the beam's
    // 100 is back.
    EXPECT_EQ(RegroupInQ(image, images, "none", settings)(0).value, 100);

    // The image has three points and the mask four, so they cannot be matched point by point.
    EXPECT_THROW(RegroupInQ(Curve({1, 2, 3}), images, "stop", settings), OperationError);
    settings.lambda = 0;
    EXPECT_THROW(RegroupInQ(image, images, "", settings), OperationError);
    settings.X0 = 4;
    EXPECT_THROW(RegroupInQ(image, images, "", settings), OperationError);
}

TEST(Flips, MoveValuesButNotCoordinates) {
    spectre image = Ramp(3, 2);
    image(0, 0).mon = 7;
    FlipX(image);
    // ValuesOf runs through j before it moves on to the next i, so the pairs 20, 21 and 10, 11 are
    // columns of the map.
    EXPECT_THAT(ValuesOf(image), ElementsAre(20, 21, 10, 11, 0, 1));
    FlipY(image);
    // After both flips the point that began at (0, 0) is at (2, 1). Its value and its monitor of 7
    // moved together, while x and y are those of the new place.
    EXPECT_EQ(image(2, 1), (spectrepoint{.mon = 7, .x = 5, .y = 0.5, .value = 0}));
}

TEST(Masks, DrawTheirShapes) {
    const spectre image = Ramp(5, 4);
    // Corners are coordinates, in either order: x from 3 to 7 is i = 1 to 3, y from 0 to 1 is j =
    // 0 to 2. The rectangle's border passes here and in the opposite mask below, so the two are
    // not complements; here only (2, 1), strictly inside, is blocked.
    EXPECT_EQ(Picture(MaskRectangleIn(image, 7, 0, 3, 1)), "11111 11011 11111 11111");
    EXPECT_EQ(Picture(MaskRectangleOut(image, 7, 0, 3, 1)), "01110 01110 01110 00000");
    // The disk is given in indices: centre (2, 1) and a point (3, 1) on its rim, hence radius 1.
    // The rim belongs to the disk in both masks, so these two are complements.
    EXPECT_EQ(Picture(MaskDiskIn(image, 2, 1, 3, 1)), "11011 10001 11011 11111");
    EXPECT_EQ(Picture(MaskDiskOut(image, 2, 1, 3, 1)), "00100 01110 00100 00000");
    // The apex is in indices. Direction 0 points toward smaller j and 90 toward larger i. An
    // opening of 90 reaches 45 degrees to either side, diagonals included, and the apex itself
    // does not pass.
    EXPECT_EQ(Picture(MaskSector(image, 2, 2, 0, 90)), "11111 01110 00000 00000");
    EXPECT_EQ(Picture(MaskSector(image, 2, 2, 90, 90)), "00001 00011 00011 00011");
    EXPECT_EQ(Picture(MaskSector(image, 2, 2, 90, 0)), "00000 00000 00011 00000");
    // Directions a whole turn apart are one direction, at any opening.
    for (const double turns : {-2, -1, 1, 3}) {
        EXPECT_EQ(Picture(MaskSector(image, 2, 2, 360 * turns, 0)), "00100 00100 00000 00000");
        EXPECT_EQ(Picture(MaskSector(image, 2, 2, 90 + 360 * turns, 90)), "00001 00011 00011 00011");
    }
    // A full opening passes the apex as well, unlike the narrower sectors above.
    EXPECT_EQ(Picture(MaskSector(image, 2, 2, 90, 360)), "11111 11111 11111 11111");
    // The mask takes its coordinates from the image but not the monitor, which is 1 here and 2 in
    // the image.
    EXPECT_EQ(MaskSector(image, 2, 2, 90, 90)(2, 2), (spectrepoint{.mon = 1, .x = 5, .y = 1, .value = 0}));
}

TEST(Geometry, AcceptsSpectraWithoutPoints) {
    for (spectre empty : {spectre(0, 3), spectre(3, 0), spectre(3, 3, 0)}) {
        // Reading a spectrum without points gives zero and cutting it gives an empty sum, whereas
        // the sums over a range below are errors.
        EXPECT_EQ(Interpolate1D(empty, 1) + Interpolate2D(empty, 1, 1) + Interpolate3D(empty, 1, 1, 1), 0);
        EXPECT_EQ(SumAll(CutAlongX(empty, 0)), 0);
        // No point lies in any range or around any centre.
        EXPECT_THROW(SumInRange(empty, 0, 9), OperationError);
        EXPECT_THROW(SumInBox(empty, 0, 0, 9, 9), OperationError);
        EXPECT_THROW(ProjectOnY(empty, 0, 9), OperationError);
        EXPECT_THROW(RadialAverage(empty, 0, 0, 1), OperationError);
        // The mask keeps the shape of its source even where that has no points, so a size of 0 x 3
        // stays distinct from 3 x 0.
        EXPECT_EQ(MaskSector(empty, 0, 0, 0, 90).nx(), empty.nx());
        const spectre before = empty;
        FlipX(empty);
        FlipY(empty);
        EXPECT_EQ(empty, before);
    }
}

}  // namespace
}  // namespace korvane
