// Points found by their coordinates on grids of uneven steps, listed either way or out of order, and bounds
// that fall on the last grid line of an axis computed as first + index × step.

#include <numeric>

#include "sequence_test.h"
#include "spectra/cuts.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "spectra/maps/volume_projection.h"
#include "spectra/reshaping/curves.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

/// A map on the given axes, listed as they come, whose value tells its coordinates: 100 x + y.
spectre MapOn(const std::vector<double>& xs, const std::vector<double>& ys) {
    spectre map(static_cast<int>(xs.size()), static_cast<int>(ys.size()));
    ForEachPoint(map, [&](spectrepoint& point, int i, int j, int) {
        point = {.mon = 1, .x = xs[i], .y = ys[j], .z = 0, .value = 100 * xs[i] + ys[j]};
    });
    return map;
}

/// A volume of 2 × 2 points on the given z, whose value is 10 z.
spectre VolumeOn(const std::vector<double>& zs) {
    spectre volume(2, 2, static_cast<int>(zs.size()));
    ForEachPoint(volume, [&](spectrepoint& point, int i, int j, int k) {
        point = {.mon = 1, .x = double(i), .y = double(j), .z = zs[k], .value = 10 * zs[k]};
    });
    return volume;
}

std::vector<double> Reversed(std::vector<double> values) {
    std::ranges::reverse(values);
    return values;
}

const std::vector<double> kUnevenX = {0, 1, 1.5, 3, 3.2, 5};
const std::vector<double> kUnevenY = {0, 2, 2.5, 4};

class UnevenGrids : public SequenceTest {};

TEST_F(UnevenGrids, AnUnsortedCurveIsNotRebinnedAndOneFarFromZeroKeepsItsTotal) {
    curves.Store("c", Curve(std::vector<double>(10, 1), {5, 1, 6, 2, 7, 3, 8, 4, 9, 10}));
    EXPECT_THAT(Run("resample1D[\"c\",2,\"r\"]"),
                ElementsAre(StartsWith("!! resample1D : \"c\" cannot be rebinned: its x must rise")));
    EXPECT_FALSE(curves.Find("r"));

    // Every bin shares its cells in proportion, so the bins hold the curve's total, wherever it lies.
    std::vector<double> x, values;
    for (int k = 0; k < 200; ++k) {
        x.push_back(1e6 + 0.5 * k);
        values.push_back(1 + k % 7);
    }
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    for (const double step : {0.15, 0.35, 0.7, 1.3, 3.5}) {
        const spectre bins = Rebinned(Curve(values, x), step);
        EXPECT_NEAR(SumAll(bins) / total, 1, 1e-13) << step;
    }
}

TEST_F(UnevenGrids, TheSliceIsThePlaneNearestToP1WhicheverWayTheZAreListed) {
    const std::vector<double> zs = {0, 0.1, 0.3, 0.7, 1.5, 3.1};
    // Each plane at its own z, halfway points between the nearer pair, and up to half the last cell beyond.
    const std::pair<double, double> cases[] = {{0, 0},     {0.1, 0.1},  {0.3, 0.3},  {0.7, 0.7},
                                               {1.5, 1.5}, {3.1, 3.1},  {0.25, 0.3}, {1, 0.7},
                                               {2.4, 3.1}, {3.85, 3.1}, {-0.04, 0}};
    for (const std::vector<double>& listing : {zs, Reversed(zs)}) {
        const spectre volume = VolumeOn(listing);
        for (const auto& [p1, plane] : cases)
            EXPECT_EQ(SliceOfVolume(volume, 0, 1, {0, 0, p1})(1, 1).value, 10 * plane) << p1;
        for (const double p1 : {3.95, -0.06, double(NAN)}) {
            EXPECT_THAT(
                [&] {
                    SliceOfVolume(volume, 0, 1, {0, 0, p1});
                },
                FailsWith("No plane of z lies at"))
                << p1;
        }
    }
}

TEST_F(UnevenGrids, ACutAlongALineTakesTheLineNearestToItsCoordinateWhicheverWayTheyAreListed) {
    const std::vector<double> ys = {0, 0.1, 0.3, 0.7, 1.5, 3.1};
    const std::pair<double, double> cases[] = {{0.7, 0.7}, {1.5, 1.5}, {0.25, 0.3}, {1, 0.7}, {3.85, 3.1}};
    for (const std::vector<double>& listing : {ys, Reversed(ys)}) {
        const spectre map = MapOn(kUnevenX, listing);
        for (const auto& [y, line] : cases) {
            EXPECT_EQ(CutAlongX(map, y)(1).value, 100 + line) << y;
            EXPECT_EQ(CutAlongY(MapOn(listing, kUnevenY), y)(1).value, 100 * line + 2) << y;
        }
        EXPECT_THAT([&] { CutAlongX(map, 3.95); }, FailsWith("Cannot cut at y = 3.95"));
    }
}

TEST_F(UnevenGrids, ALineMarksThePointsWhoseOwnCellItCrosses) {
    // y = 0, 2, 2.5, 4 have the cells [-1, 1], [1, 2.25], [2.25, 3.25] and [3.25, 4.75].
    const std::pair<double, double> cases[] = {{0.9, 0}, {2.2, 2}, {2.3, 2.5}, {3.5, 4}};
    for (const std::vector<double>& listing : {kUnevenY, Reversed(kUnevenY)}) {
        images.Store("M", MapOn(kUnevenX, listing));
        for (const auto& [at, marked] : cases) {
            Do(Concat("line[M,0,", at, ",5,", at, ",7,\"L\"]"));
            std::vector<double> rows;
            for (const spectrepoint& point : images.Get("L").data()) {
                if (point.value == 7) rows.push_back(point.y);
            }
            EXPECT_EQ(rows, std::vector<double>(kUnevenX.size(), marked)) << at;
        }
    }
}

TEST_F(UnevenGrids, ARefusalOnAnAxisOutOfOrderGivesItsLowestAndHighestPoints) {
    images.Store("M", MapOn({3, 0, 5, 1.5, 1, 3.2}, {2, 0, 4, 2.5}));
    volumes.Store("V", VolumeOn({0.3, 0, 3.1, 0.1, 1.5, 0.7}));
    const std::pair<const char*, const char*> cases[] = {
        {"ProjV[M,6,7,\"R\"]", "which covers x from 0 to 5"},
        {"extract2D[M,0,5,5,6,\"R\"]", "which covers y from 0 to 4"},
        {"lineX[M,7,1,\"R\"]", "which covers x from 0 to 5"},
    };
    for (const auto& [call, run] : cases) EXPECT_THAT(Run(call), ElementsAre(HasSubstr(run))) << call;
    EXPECT_THAT(
        [&] {
            SliceOfVolume(volumes.Get("V"), 0, 1, {0, 0, 5});
        },
        FailsWith("the axis runs from 0 to 3.1"));
    EXPECT_THAT([&] { CutAlongX(images.Get("M"), 9); }, FailsWith("the axis runs from 0 to 4"));
}

TEST_F(UnevenGrids, ACurveListedOutOfOrderIsReadByItsCoordinatesOrRefused) {
    const std::vector<double> x = {3, 0, 6, 1, 4};
    curves.Store("c", Curve({30, 0, 60, 10, 40}, x));
    // Those that build a grid from the first and last x, or interpolate, say why they cannot.
    for (const char* call : {"Resample[c,1,\"r\"]", "resize1D[c,0,6,\"r\"]", "resample1D[c,2,\"r\"]"}) {
        const Texts lines = Run(call);
        ASSERT_THAT(lines, ElementsAre(StartsWith("!! "))) << call;
        EXPECT_THAT(lines[0], HasSubstr("\"c\"")) << call;
        EXPECT_FALSE(curves.Find("r")) << call;
    }
    // Those that take the points in a range give what the sorted curve gives.
    Do("extract1D[c,4,1,\"r\"]");
    EXPECT_EQ(XOf(curves.Get("r")), (std::vector<double>{3, 1, 4}));
    EXPECT_THAT(ValuesOf(curves.Get("r")), ElementsAre(30, 10, 40));
    Do("IntegraleSpectre1D[c,4,1,\"v\"]");
    EXPECT_EQ(Variable("v"), 80);
}

TEST_F(UnevenGrids, AnExtractTakesThePointsInTheBoxAndNoOther) {
    // extract2D moves its corners down to the grid; the windows take the cursors' nearest points.
    const struct {
        const char* call;
        std::vector<double> x, y;
    } cases[] = {
        {"extract2D[M,0.9,3.1,1,4,\"R\"]", {0, 1, 1.5, 3}, {0, 2, 2.5, 4}},
        {"extract2D[M,1,5,2.5,2.6,\"R\"]", {1, 1.5, 3, 3.2, 5}, {2.5}},
    };
    for (const auto& listing : {std::pair{kUnevenX, kUnevenY}, {Reversed(kUnevenX), Reversed(kUnevenY)}}) {
        for (const auto& [call, x, y] : cases) {
            images.Store("M", MapOn(listing.first, listing.second));
            Do(call);
            const spectre& piece = images.Get("R");
            ASSERT_EQ(SizesText(piece), SizesText(int(x.size()), int(y.size()), 1)) << call;
            std::vector<double> expected;
            for (const double xi : x) {
                for (const double yj : y) expected.push_back(100 * xi + yj);
            }
            EXPECT_THAT(ValuesOf(piece), ElementsAreArray(expected)) << call;
        }
        const spectre cursors =
            ExtractedBetweenCursors(MapOn(listing.first, listing.second), {3.05, 4}, {0.9, 1.2});
        EXPECT_EQ(XOf(cursors), (std::vector<double>{1, 1, 1, 1.5, 1.5, 1.5, 3, 3, 3}));
        EXPECT_THAT(ValuesOf(cursors), ElementsAre(102, 102.5, 104, 152, 152.5, 154, 302, 302.5, 304));
    }
    images.Store("M", MapOn(kUnevenX, kUnevenY));
    EXPECT_THAT(Run("extract2D[M,-1,3,0,4,\"R\"]"), ElementsAre(HasSubstr("x = -1 lies outside the axis")));
}

TEST_F(UnevenGrids, AQuarterTurnPutsEveryPointOnItsTurnedPlaceWhateverTheSteps) {
    // x = 0, 1, 3, 4, 6 and y = 0, 1, 2, 4 turn about (3, 2).
    const spectre map = MapOn({0, 1, 3, 4, 6}, {0, 1, 2, 4});
    const struct {
        double degrees;
        std::function<MapPosition(double, double)> turned;
    } turns[] = {
        {90,
         [](double x, double y) {
             return MapPosition{5 - y, x - 1};
         }},
        {180,
         [](double x, double y) {
             return MapPosition{6 - x, 4 - y};
         }},
        {-90,
         [](double x, double y) {
             return MapPosition{1 + y, 5 - x};
         }},
    };
    for (const auto& [degrees, turned] : turns) {
        const spectre result = Rotated(map, degrees);
        EXPECT_EQ(result.size(), map.size()) << degrees;
        int found = 0;
        for (const spectrepoint& source : map.data()) {
            const MapPosition place = turned(source.x, source.y);
            for (const spectrepoint& point : result.data())
                found += point.x == place.x && point.y == place.y && point.value == source.value;
        }
        EXPECT_EQ(found, 20) << degrees;
        EXPECT_EQ(SumAll(result), SumAll(map)) << degrees;
    }
}

TEST_F(UnevenGrids, PlanesShareTheMonitorByTheirIntervalWhicheverWayTheyAreListed) {
    const std::vector<double> zs = {0.1, 0.2, 0.4, 0.8, 1.6};
    for (const std::vector<double>& listing : {zs, Reversed(zs)}) {
        volumes.Store("V", VolumeOn(listing)).monitor = 16;
        std::vector<double> monitors;
        for (int plane = 1; plane <= 5; ++plane) {
            Do(Concat("Spectre3DTo2D[V,\"R\",", plane, ",\"norm/inter\"]"));
            monitors.push_back(images.Get("R").monitor);
        }
        const std::vector<double> shares = {1, 1, 2, 4, 8};
        EXPECT_EQ(monitors, listing == zs ? shares : Reversed(shares));
    }
    // Below 0, or with no plane above it, the shares would be negative, infinite or NaN.
    images.DeleteByName("R");
    for (const std::vector<double>& below :
         {std::vector<double>{-0.3, -0.2, 0}, {-3, -2, -1}, {0, 0}, {-1, 2}}) {
        volumes.Store("V", VolumeOn(below)).monitor = 16;
        EXPECT_THAT(Run("Spectre3DTo2D[V,\"R\",2,\"norm/inter\"]"),
                    ElementsAre(HasSubstr("cannot share its monitor by the intervals of z from 0")));
        EXPECT_FALSE(images.Find("R"));
    }
}

TEST_F(UnevenGrids, WhatTheManualPromisesWhicheverWayTheAxesRun) {
    curves.Store("c", Curve({8, 6, 4, 2, 0}, {4, 3, 2, 1, 0}));
    Do("Resample[c,0.5,\"r\"]");
    EXPECT_EQ(XOf(curves.Get("r")), (std::vector<double>{4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}));
    EXPECT_THAT(ValuesOf(curves.Get("r")), ElementsAre(8, 7, 6, 5, 4, 3, 2, 1, 0));

    // Steps of +1 and −1 are of one size: no box stops the run, and each point keeps its value.
    images.Store("A", MapOn({0, 1, 2}, {0, 1}));
    images.Store("B", MapOn({4, 3}, {0, 1}));
    Do("concat2D[A,B,\"R\"]");
    EXPECT_THAT(ValuesOf(images.Get("R")), ElementsAre(0, 1, 100, 101, 200, 201, 300, 301, 400, 401));
    // Off the grid of A, by half a step along x or along y, a point of B would take its neighbour's place.
    images.DeleteByName("R");
    for (const auto& [x, y] :
         {std::pair{std::vector<double>{3.5, 4.5}, std::vector<double>{0, 1}}, {{1, 2}, {0.5, 1.5}}}) {
        images.Store("B", MapOn(x, y));
        EXPECT_THAT(Run("concat2D[A,B,\"R\"]"),
                    ElementsAre(HasSubstr("of \"B\" lies between the lines of the joined grid")));
        EXPECT_FALSE(images.Find("R"));
    }
}

TEST_F(UnevenGrids, ABoundOnTheLastGridLineIsOnTheMap) {
    // 0.03 × 15 is 0.44999999999999996.
    images.Store("i1", Image(16, 16, [](int i, int j) { return 1 + i + j; }));
    Do("setX2D[\"i1\",0,0.03,\"q\"]");
    ASSERT_EQ(images.Get("i1")(15, 0).x, 0.44999999999999996);
    Do("CircularSum[\"i1\",\"r\",0.45,8,1]");
    EXPECT_EQ(curves.Get("r")(0).value, 9 + 7.5);  // all of row 8 lies within half a step
    Do("Cut[\"i1\",0.45,0,0.45,15,1,\"cut\"]");
    // Up the last column, from the value 1 + 15 there.
    EXPECT_EQ(curves.Get("cut").nx(), 16);
    EXPECT_EQ(curves.Get("cut")(0).value, 16);
    Do("extract2D[\"i1\",0.45,0.45,0,15,\"e\"]");
    EXPECT_EQ(SizesText(images.Get("e")), "1 × 16");
}

}  // namespace
}  // namespace korvane
