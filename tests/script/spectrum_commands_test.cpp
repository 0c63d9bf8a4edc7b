/*
 * Runs script commands on small spectra and compares what they store with values that can be
 * worked by hand. A test stores its sources by name in the fixture's lists, runs the command text
 * with Do, which also requires that the logbook stays empty, or with Run, which returns the lines
 * written. It then reads the result back by name, mostly "R", which later cases in a loop write
 * again. Warnings that a test provokes on purpose must be taken out of boxes before it ends, or
 * the fixture's destructor fails it.
 */
#include <cmath>
#include <numeric>
#include <utility>

#include "sequence_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Numbers = std::vector<double>;
using Commands = SequenceTest;

// The digits of the value spell the indices: 21 can only come from i = 2, j = 1, so an expected
// list shows which points were taken and in what order.
double TensAndUnits(int i, int j) {
    return 10 * i + j;
}

TEST_F(Commands, ArithmeticUnderAllItsNames) {
    // The % marks where the optional infix and the dimension go: "add%[A,B" is run as add1D and as
    // addSpectre1D. In the scalar commands the number comes first but is the second operand:
    // scalSub of 2 and 9 gives 9 - 2 = 7, and scalDiv gives 4.5.
    const std::pair<std::string, Numbers> cases[] = {{"add%[A,B", {11, 0}},      {"sub%[A,B", {7, 8}},
                                                     {"mult%[A,B", {18, -16}},   {"div%[A,B", {4.5, -1}},
                                                     {"scalAdd%[2,A", {11, 6}},  {"scalSub%[2,A", {7, 2}},
                                                     {"scalMult%[2,A", {18, 8}}, {"scalDiv%[2,A", {4.5, 2}}};
    for (const auto& [list, dimension] : {std::pair{&curves, "1D"}, {&images, "2D"}}) {
        list->Store("A", Curve({9, 4}));
        list->Store("B", Curve({2, -4}));
        for (const char* infix : {"", "Spectre"}) {
            // Taken by value, since replace() alters the text and the next infix needs the %
            // again.
            for (auto [call, expected] : cases) {
                Do(call.replace(call.find('%'), 1, Concat(infix, dimension)) + ",\"R\"]");
                EXPECT_EQ(ValuesOf(list->Get("R")), expected) << call;
                // Removing R also keeps the next call from passing on the result of this one.
                Do(Concat("del", infix, dimension, "[R]"));
                EXPECT_FALSE(list->Find("R"));
            }
        }
        // The result takes the name of its source, so these work in place: 9 and 4 become 3 and 2,
        // and the -4 of B becomes 0.
        Do(Concat("sqrt", dimension, "[A,A]\npos", dimension, "[B,B]"));
        EXPECT_THAT(ValuesOf(list->Get("A")), ElementsAre(3, 2));
        EXPECT_THAT(ValuesOf(list->Get("B")), ElementsAre(2, 0));
    }
    // This name is only in the list of images, so the 1D command has to find it there and store
    // its result there too.
    images.Store("image", Curve({-1}));
    Do("pos1D[image,image]");
    EXPECT_THAT(ValuesOf(images.Get("image")), ElementsAre(0));
}

TEST_F(Commands, MakeAndFillSpectra) {
    // Sizes are rounded with halves to even: 1.5 and 2.5 both give 2. The first added point goes
    // to index 1, so the two points of C take one addition and the second finds no room. W holds 4
    // + 4 at that one point, hence the logged 8.
    EXPECT_THAT(Run(R"(addspectre[3,"V",1.5,2.5,1]
addpt[3,V,1,2,3,4,5]
SetExpCond[3,V,"T",300]
SetComment[3,V,"run ",7]
add3D[V,V,"W"]
IntegraleSpectre3D[W]
addspectre[1,"C",2,1,1]
addpoint1D[C,7,8,9]
addpoint1D[C,1,1,1]
addpt[1.2,C,1,1,1,1,1])"),
                ElementsAre("8", HasSubstr("no room"),
                            StartsWith("!! addpt : Argument 1 gives the dimension 1.2: it must be")));
    const spectre& volume = volumes.Get("V");
    EXPECT_EQ(SizesText(volume), "2 × 2");
    EXPECT_EQ(volume(1), (spectrepoint{.mon = 5, .x = 1, .y = 2, .z = 3, .value = 4}));
    EXPECT_THAT(volume.params, ElementsAre(spectreparam{"T", 300}));
    EXPECT_EQ(volume.comment, "run 7");
    EXPECT_EQ(curves.Get("C")(1), (spectrepoint{.mon = 9, .x = 7, .value = 8}));
    // Clearing keeps both points and sets their values to 0.
    Do("clearspectre[1,C]");
    EXPECT_THAT(ValuesOf(curves.Get("C")), ElementsAre(0, 0));
}

TEST_F(Commands, CurvesFromCurvesAndImages) {
    curves.Store("A", Curve({1, 2, 4, 8, 16}, {0, 0.1, 0.2, 0.3, 0.4}));
    curves.Store("B", Curve({10, 20, 30, 40, 50}, {0.2, 0.3, 0.4, 0.5, 0.6}));
    // A huge value and a NaN may spoil only the means whose window holds them. A running sum that
    // adds and subtracts would lose the small values beside 1e30 and carry the NaN to the end;
    // here the third mean is (1 + 2 + 3) / 3 = 2 and the seventh (4 + 5 + 6) / 3 = 5.
    curves.Store("peak", Curve({1e30, 1, 2, 3, NAN, 4, 5, 6}));
    images.Store("M", Image(3, 2, TensAndUnits));
    // Smoothing by 4 averages five points, 31 / 5 = 6.2, and leaves those without two neighbours
    // on each side as they were; by 2 it changes nothing. The cut from (0, 0) to (2, 1) has two
    // points, the second halfway at (1, 0.5), where the value is 10.5. ConvertL2Q gives 4π
    // sin(30°) / x = 2π / x, which falls as x rises, so its points are listed in reverse.
    const struct {
        std::string call;
        Numbers x;
        Numbers values;
    } cases[] = {
        {"Smooth1D[A,4", {0, 0.1, 0.2, 0.3, 0.4}, {1, 2, 6.2, 8, 16}},
        {"Smooth1D[A,2", {0, 0.1, 0.2, 0.3, 0.4}, {1, 2, 4, 8, 16}},
        {"Smooth1D[peak,3", {0, 1, 2, 3, 4, 5, 6, 7}, {1e30, 1e30 / 3, 2, NAN, NAN, NAN, 5, 6}},
        {"resize1D[A,-0.1,0.5", {-0.1, 0, 0.1, 0.2, 0.3, 0.4, 0.5}, {0, 1, 2, 4, 8, 16, 0}},
        {"resize1D[A,0.3,0.5", {0.3, 0.4, 0.5}, {8, 16, 0}},
        {"extract1D[A,0.3,0.5", {0.3, 0.4}, {8, 16}},
        {"resample1D[A,0.16", {0, 0.16, 0.32, 0.48}, {1 + 0.6, 1.4 + 3.6, 0.4 + 8 + 8, 8}},
        {"Resample[A,0.15", {0, 0.15, 0.3, 0.45}, {1, 3, 8, 16}},
        {"Raboutage[A,B,0.2", {0, 0.1, 0.2, 0.3, 0.4, 0.5}, {1, 2, 4, 20, 30, 40}},
        {"Raboutage[A,B,9", {0, 0.1, 0.2, 0.3, 0.4}, {1, 2, 4, 8, 16}},
        {"Cut[M,0,0,2,1,sqrt(5)", {0, 1}, {0, 10.5}},
        {"ProjH[M,1,5", {0, 1, 2}, {1, 11, 21}},
        {"ProjV[M,1,5", {0, 1}, {30, 32}},
        {"ConvertL2Q[B,30",
         {M_PI / 0.3, M_PI / 0.25, M_PI / 0.2, M_PI / 0.15, M_PI / 0.1},
         {50, 40, 30, 20, 10}},
    };
    // resample1D shares out counts while Resample interpolates. At step 0.16 the first bin ends at
    // 0.08 and takes all of the cell of x = 0 and 0.3 of the next, 1 + 0.6. At step 0.15 the
    // second point lies midway between 2 and 4, which gives 3, and the last, beyond x = 0.4, holds
    // the edge value 16.
    for (const auto& [call, x, values] : cases) {
        Do(call + ",\"R\"]");
        EXPECT_THAT(XOf(curves.Get("R")), Near(x)) << call;
        EXPECT_THAT(ValuesOf(curves.Get("R")), Near(values)) << call;
    }
}

TEST_F(Commands, ExtractingACurveKeepsItsOwnPointsInTheRange) {
    // x = 0.1 i, which puts x[3] at 0.30000000000000004, and the value 10 + i. F runs the other way.
    Numbers x;
    Numbers values;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(0.1 * i);
        values.push_back(10 + i);
    }
    curves.Store("A", Curve(values, x));
    curves.Store("F", Curve({values.rbegin(), values.rend()}, {x.rbegin(), x.rend()}));
    curves.Store("one", Curve({7}, {2}));
    // The indices stand in the order that the result must have. Swapped bounds change nothing,
    // while a falling curve such as F stays falling.
    const struct {
        const char* arguments;
        std::vector<int> points;  ///< of A
    } cases[] = {
        {"A,0.25,0.8", {3, 4, 5, 6, 7, 8}},
        {"A,0.3,1.25", {3, 4, 5, 6, 7, 8, 9, 10}},
        {"A,0.8,0.25", {3, 4, 5, 6, 7, 8}},
        {"F,0.25,0.8", {8, 7, 6, 5, 4, 3}},
        {"A,-1,0", {0}},
        {"A,1,1", {10}},
    };
    for (const auto& [arguments, points] : cases) {
        Do(Concat("extract1D[", arguments, ",\"R\"]"));
        Numbers pointX;
        Numbers pointValues;
        for (const int i : points) {
            pointX.push_back(x[i]);
            pointValues.push_back(values[i]);
        }
        // Compared exactly: the points must be copied with their own x, since one recomputed from
        // a start and a step could differ in the last digit.
        EXPECT_EQ(XOf(curves.Get("R")), pointX) << arguments;
        EXPECT_EQ(ValuesOf(curves.Get("R")), pointValues) << arguments;
    }
    // A single point has no step to derive a grid from, yet it must be found and come out whole,
    // its mon included.
    Do("extract1D[one,1,3,\"R\"]");
    EXPECT_EQ(curves.Get("R")(0), (spectrepoint{.mon = 1, .x = 2, .value = 7}));
    EXPECT_EQ(curves.Get("R").nx(), 1);
}

TEST_F(Commands, ResizingKeepsEachPointAtItsOwnX) {
    // x = 0.1 i and the value 10 + i, for i = 0 ... 10; F lists the same points the other way. The new range
    // starts off the grid: the points stay on it, each source point with its own x and value.
    Numbers x, values;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(0.1 * i);
        values.push_back(10 + i);
    }
    curves.Store("A", Curve(values, x));
    curves.Store("F", Curve({values.rbegin(), values.rend()}, {x.rbegin(), x.rend()}));
    // The grid goes on by its own step as far as the bounds allow: -0.2 is the last line inside
    // -0.25, and 1.2 the last inside 1.25. The points added there hold 0.
    Numbers movedX = {-0.2, -0.1};
    movedX.insert(movedX.end(), x.begin(), x.end());
    movedX.insert(movedX.end(), {1.1, 1.2});
    Numbers movedValues = {0, 0};
    movedValues.insert(movedValues.end(), values.begin(), values.end());
    movedValues.insert(movedValues.end(), {0, 0});
    for (const char* bounds : {"-0.25,1.25", "1.25,-0.25"}) {
        Do(Concat("resize1D[A,", bounds, ",\"R\"]\nresize1D[F,", bounds, ",\"S\"]"));
        EXPECT_THAT(XOf(curves.Get("R")), Near(movedX)) << bounds;
        EXPECT_EQ(ValuesOf(curves.Get("R")), movedValues) << bounds;
        // The two added points shift the source by 2. Only the added x are computed, so only they
        // need a tolerance; those of the source must be equal to the last digit.
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(curves.Get("R")(i + 2).x, x[i]) << bounds;
        EXPECT_THAT(XOf(curves.Get("S")), Near({movedX.rbegin(), movedX.rend()})) << bounds;
        EXPECT_EQ(ValuesOf(curves.Get("S")), Numbers(movedValues.rbegin(), movedValues.rend())) << bounds;
    }
}

TEST_F(Commands, RebinningSharesEachPointBetweenTheBinsThatItsCellOverlaps) {
    // 1, 2, 4 ... 512 at x = 0 ... 9, worked by hand: each point stands for the cell of one step around it.
    // At step 2, a bin holds one cell and half of each neighbour, the last only half of the cell of x = 9; at
    // step 0.5, a cell spreads over three bins as a quarter, a half and a quarter.
    Numbers doubling;
    for (int i = 0; i < 10; ++i) doubling.push_back(std::exp2(i));
    curves.Store("A", Curve(doubling));
    Numbers halfSteps;
    Numbers halves;
    // i counts half steps from x = -0.5 to 9.5. An even i is centred on a cell and takes half of
    // it. An odd i lies on the border of two and takes a quarter of each: i = 3, at x = 1.5, gives
    // 0.25 × (2 + 4) = 1.5. The two outermost bins have a cell on one side only.
    for (int i = -1; i < 20; ++i) {
        halfSteps.push_back(0.5 * i);
        halves.push_back(i % 2 == 0
                             ? 0.5 * doubling[i / 2]
                             : 0.25 * ((i > 0 ? doubling[i / 2] : 0) + (i < 19 ? doubling[(i + 1) / 2] : 0)));
    }
    // Values without a pattern at x = 0.2 + 0.1 k, rebinned by tests/references/rebinning.py.
    curves.Store("U", Curve({3, -1, 4, 1, -5, 9, 2, 6, -5, 3, 5},
                            {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2}));
    // At step 3 each bin holds whole cells, hence the plain sums. The bin of U at 0.5 holds 4 + 1
    // - 5, so its tiny reference value is a 0 with rounding, well within the tolerance of Near.
    const struct {
        const char* call;
        Numbers x;
        Numbers values;
    } cases[] = {
        {"A,1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, doubling},
        {"A,2", {0, 2, 4, 6, 8, 10}, {2, 9, 36, 144, 576, 256}},
        {"A,0.5", halfSteps, halves},
        {"A,3", {0, 3, 6, 9}, {1 + 2, 4 + 8 + 16, 32 + 64 + 128, 256 + 512}},
        {"U,0.25",
         {0.2, 0.45, 0.7, 0.95, 1.2},
         {2.2499999999999996, 3.5000000000000036, 6.749999999999998, 2.250000000000001, 7.25000000000001}},
        {"U,0.3", {0.2, 0.5, 0.8, 1.1}, {2.0, 9.992007221626409e-15, 16.999999999999986, 3.0000000000000115}},
    };
    for (const auto& [call, x, values] : cases) {
        Do(Concat("resample1D[", call, ",\"R\"]"));
        EXPECT_THAT(XOf(curves.Get("R")), Near(x)) << call;
        EXPECT_THAT(ValuesOf(curves.Get("R")), Near(values)) << call;
    }
}

TEST_F(Commands, RebinningKeepsACurvesCountsAndTheirCentre) {
    // All counts sit in one point, so the centre of the curve is the x of that point.
    const auto peak = [](int size, double step, int at) {
        Numbers x, values(size);
        for (int i = 0; i < size; ++i) x.push_back(i * step);
        values[at] = 100;
        return Curve(values, x);
    };
    curves.Store("P5", peak(10, 1, 5));
    curves.Store("P4", peak(10, 1, 4));
    curves.Store("Pfine", peak(10, 0.1, 5));
    curves.Store("ones", Curve(Numbers(100, 1)));
    // Not every step keeps the centre: at step 3 the peak at 5 would fall wholly into the bin of
    // 6. These cases are ones where it stays, as with P5 at step 2, split evenly between the bins
    // of 4 and 6.
    const struct {
        const char* call;
        double total;
        double centre;
    } cases[] = {
        {"P5,2", 100, 5},        {"P4,2", 100, 4},       {"P5,0.5", 100, 5},    {"P5,0.25", 100, 5},
        {"Pfine,0.2", 100, 0.5}, {"ones,10", 100, 49.5}, {"ones,4", 100, 49.5}, {"ones,0.3", 100, 49.5},
    };
    for (const auto& [call, total, centre] : cases) {
        Do(Concat("resample1D[", call, ",\"R\"]"));
        double sum = 0, moment = 0;
        for (const spectrepoint& bin : curves.Get("R").data()) {
            sum += bin.value;
            moment += bin.x * bin.value;
        }
        EXPECT_NEAR(sum, total, 1e-9) << call;
        EXPECT_NEAR(moment / sum, centre, 1e-9) << call;
    }
    // A peak between two bins of step 2 falls half in each.
    Do("resample1D[P5,2,\"R\"]");
    EXPECT_THAT(ValuesOf(curves.Get("R")), Near({0, 0, 50, 50, 0, 0}));
}

TEST_F(Commands, SplicingTakesThePointsOfBBeyondTheSplice) {
    // A holds x at x = 0 ... 9. B holds 100 + x at x = 2 ... 12, or 5 ... 20; its first and last never count.
    Numbers x(10);
    std::iota(x.begin(), x.end(), 0);
    curves.Store("A", Curve(x, x));
    const auto from = [](int first, int last) {
        Numbers values;
        for (int i = first; i <= last; ++i) values.push_back(i);
        return values;
    };
    const auto plus100 = [](Numbers values) {
        for (double& value : values) value += 100;
        return values;
    };
    curves.Store("B", Curve(plus100(from(2, 12)), from(2, 12)));
    curves.Store("C", Curve(plus100(from(5, 20)), from(5, 20)));
    // low lists the x taken from A and high those taken from B. With the splice at -1 nothing of A
    // is left, and B gives 3 to 11, without its end points 2 and 12.
    const struct {
        const char* arguments;
        Numbers low;
        Numbers high;
    } cases[] = {
        {"A,B,5", from(0, 5), from(6, 11)},
        {"A,B,5.5", from(0, 5), from(6, 11)},
        {"A,C,5", from(0, 5), from(6, 19)},
        {"A,B,-1", {}, from(3, 11)},
    };
    for (const auto& [arguments, low, high] : cases) {
        Do(Concat("Raboutage[", arguments, ",\"R\"]"));
        Numbers spliced = low;
        spliced.insert(spliced.end(), high.begin(), high.end());
        Numbers values = low;
        // A value equal to its x comes from A, and one that is 100 higher from B or C, so a point
        // taken from the wrong curve shows even where both have that x.
        for (const double at : high) values.push_back(100 + at);
        EXPECT_EQ(XOf(curves.Get("R")), spliced) << arguments;
        EXPECT_EQ(ValuesOf(curves.Get("R")), values) << arguments;
    }
}

TEST_F(Commands, SmoothingAnImageIsTheMeanOverASquare) {
    const spectre source = Image(23, 70, [](int i, int j) { return std::sin(i * j + i); });
    images.Store("M", spectre(source));
    // The result replaces its source, so a command that read points it had already smoothed would
    // give other means. The untouched copy in source serves for the comparison.
    Do("Smooth2D[M,6,M]");
    const auto mean = [&](int i, int j) {
        // The width 6 gives a square of 5 × 5, two points to each side. Points nearer to an edge
        // than that keep their value.
        if (i < 2 || j < 2 || i > 20 || j > 67) return source(i, j).value;
        double sum = 0;
        for (int n = 0; n < 25; ++n) sum += source(i - 2 + n / 5, j - 2 + n % 5).value;
        return sum / 25;
    };
    EXPECT_THAT(ValuesOf(images.Get("M")), Near(ValuesOf(Image(23, 70, mean))));
}

TEST_F(Commands, SumsAndTheirReports) {
    images.Store("Map", Image(3, 2, TensAndUnits));
    curves.Store("A", Curve({1, 2, 4}));
    // The curve's sum, 2 + 4, goes to the variable "total" and writes no line; without a variable
    // the map's sum, 10 + 20, is logged. MAP finds "Map" despite its case. The barycentre weights
    // by value: X0 = (1 × 21 + 2 × 41) / 63 and Y0 = 33 / 63. An absent mask brings a warning,
    // after the line that reports the sum.
    EXPECT_THAT(Run(R"(IntegraleSpectre1D[A,1,2,"total"]
IntegraleSpectre2D[Map,1,0,2,0]
Barycentre2D[MAP]
NormMoniSpectre2D[1000,Map,"N"]
NormMoniSpectre2D[1000,"D","N"]
SANSsum["D","R"]
SANSsum[Map,"R","mask",1,1,2,6,1,10])"),
                ElementsAre("30", "barycentre Map : X0=1.63492063492063 Y0=0.523809523809524",
                            "!! echec normalisation :Map moniteur nul",
                            "!! echec normalisation :D non trouvé", "!! echec Somme DNPA : D non trouvé",
                            "Somme DNPA :Map dans R", "** ATTENTION : masque mask non trouvé "));
    EXPECT_EQ(Variable("total"), 6);
}

TEST_F(Commands, ImagesGrowByRowsAndColumns) {
    curves.Store("A", Curve({1, 2}, {5, 6})).typX = "q";
    curves.Store("short", Curve({3}, {5}));
    Do("Convert1Dto2Dcol[A,\"C\"]\nConvert1Dto2DrowY[A,\"R\",0.5,\"T\"]\nappendRowY[R,A,0.7]");
    EXPECT_EQ(images.Get("C").typY, "q");
    EXPECT_EQ(images.Get("R").typY, "T");

    Do("appendCol[C,A]\nappendCol[C,short]\nappendRow[R,short]");
    // Each append of the one-point curve to an image with two points a line shows the box but
    // still adds its line, with 0 for the lacking point. Taking the texts out empties boxes, as
    // the fixture requires at the end.
    EXPECT_EQ(std::exchange(boxes, {}), Texts(2, "Spectra sizes are not compatible!"));
    EXPECT_THAT(XOf(images.Get("C")), ElementsAre(0, 0, 1, 1, 2, 2));
    EXPECT_THAT(YOf(images.Get("C")), ElementsAre(5, 6, 5, 6, 5, 6));
    EXPECT_THAT(ValuesOf(images.Get("C")), ElementsAre(1, 2, 1, 2, 3, 0));
    EXPECT_THAT(XOf(images.Get("R")), ElementsAre(5, 5, 5, 6, 6, 6));
    // A row appended without a coordinate gets its index, 2, as y, even after rows at 0.5 and 0.7,
    // and typY turns from "T" to "raw".
    EXPECT_THAT(YOf(images.Get("R")), ElementsAre(0.5, 0.7, 2, 0.5, 0.7, 2));
    EXPECT_THAT(ValuesOf(images.Get("R")), ElementsAre(1, 1, 3, 2, 2, 0));
    EXPECT_EQ(images.Get("R").typY, "raw");
}

TEST_F(Commands, MergedImagesKeepTrueCoordinatesInTheirGaps) {
    images.Store("A", Image(2, 2, [](int, int) { return 1; }));
    images.Store("B", Image(2, 2, [](int, int) { return 2; }));
    // A covers x = 10, 12 and y = 0, -1; B covers x = 12, 14 and y = -1, -2. At the shared point
    // (12, -1) the value of B replaces that of A and is not added to it. The corners that neither
    // covers hold 0. B was given no type for x, hence the box, which does not stop the joining.
    Do("setX2D[A,10,2,\"q\"]\nsetX2D[B,12,2]\nsetY2D[A,0,-1]\nsetY2D[B,-1,-1]\nconcat2D[A,B,A]");
    EXPECT_THAT(std::exchange(boxes, {}), ElementsAre("X coordinate types not compatible"));
    EXPECT_THAT(ValuesOf(images.Get("A")), ElementsAre(1, 1, 0, 1, 2, 2, 0, 2, 2));
    EXPECT_THAT(XOf(images.Get("A")), ElementsAre(10, 10, 10, 12, 12, 12, 14, 14, 14));
    EXPECT_THAT(YOf(images.Get("A")), ElementsAre(0, -1, -2, 0, -1, -2, 0, -1, -2));
}

TEST_F(Commands, PiecesAndOtherGridsOfAnImage) {
    spectre& image = images.Store("M", Image(4, 4, TensAndUnits));
    for (spectrepoint& point : image.data()) point.x /= 10;
    // By then x is 0 to 0.3 and y falls from 3 to 0. The corners move down to grid lines: 0.19 to
    // 0.1 and 0.5 to 0. The piece runs from the first bound to the second, so y = 0 comes before y
    // = 1, and 13 before 12.
    Do("Resample2D[M,0.1,1.5,\"R\"]\nsetY2D[M,3,-1]\nextract2D[M,0.19,0.2,0.5,1,\"E\"]");
    EXPECT_THAT(ValuesOf(images.Get("R")), Near({0, 1.5, 3, 10, 11.5, 13, 20, 21.5, 23, 30, 31.5, 33}));
    EXPECT_THAT(ValuesOf(images.Get("E")), ElementsAre(13, 12, 23, 22));
    EXPECT_THAT(Run("extract2D[M,0,5,0,1,E]"), ElementsAre(HasSubstr("x = 5 lies outside")));
}

TEST_F(Commands, RegriddingKeepsTheEdgesAndFollowsFallingAxes) {
    images.Store("seven", Image(6, 2, [](int, int) { return 7; }));
    Do("Resample2D[seven,0.3,1,\"R\"]");
    EXPECT_EQ(SizesText(images.Get("R")), "18 × 2");
    // The last new point lies beyond the source's end at x = 5 and must hold the edge value 7, not
    // fall towards 0.
    EXPECT_NEAR(XOf(images.Get("R")).back(), 5.1, 1e-12);
    EXPECT_EQ(ValuesOf(images.Get("R")), Numbers(36, 7));

    // x = 2 - i and y = -j fall, and the value 20 - 10 x - y is bilinear, so interpolation is exact.
    images.Store("F", Image(3, 3, TensAndUnits));
    // The cut is sqrt(8) long and its step half of that, which gives three points a third of the
    // length apart, so the end itself is not reached. The second lies at x = 4/3, y = -2/3, with
    // the value 20 - 40/3 + 2/3 = 22/3.
    Do("setX2D[F,2,-1]\nsetY2D[F,0,-1]\nResample2D[F,0.5,0.5,\"R\"]\nCut[F,2,0,0,-2,sqrt(8)/2,\"C\"]");
    Numbers x;
    Numbers y;
    Numbers values;
    for (const double u : {2.0, 1.5, 1.0, 0.5, 0.0}) {
        for (const double v : {0.0, -0.5, -1.0, -1.5, -2.0}) {
            x.push_back(u);
            y.push_back(v);
            values.push_back(20 - 10 * u - v);
        }
    }
    EXPECT_THAT(XOf(images.Get("R")), Near(x));
    EXPECT_THAT(YOf(images.Get("R")), Near(y));
    EXPECT_THAT(ValuesOf(images.Get("R")), Near(values));
    EXPECT_THAT(XOf(curves.Get("C")), Near({2, 4.0 / 3, 2.0 / 3}));
    EXPECT_THAT(ValuesOf(curves.Get("C")), Near({0, 22.0 / 3, 44.0 / 3}));

    curves.Store("A", Curve({1, 2, 4}));
    images.Store("row", Image(3, 1, TensAndUnits));
    // A has x from 0 to 2, so the range is empty, and "row" has a single line in y. Both calls are
    // refused with a line in the logbook, and the first must leave no empty "E" behind.
    EXPECT_THAT(
        Run("extract1D[A,5,6,\"E\"]\nResample2D[row,1,1,\"R\"]"),
        ElementsAre(StartsWith("!! extract1D : Arguments 2 and 3 (x from 5 to 6) hold no point of \"A\""),
                    StartsWith("!! Resample2D : \"row\" cannot be interpolated")));
    EXPECT_FALSE(curves.Find("E"));
}

TEST_F(Commands, APlaneTakesItsShareOfTheMonitor) {
    spectre& volume = volumes.NewSpectrum("V", 1, 1, 3);
    volume.monitor = 60;
    volume.AssignParam("T", 4);
    // The planes lie at z = 1, 2 and 5, unevenly, so that sharing by interval and sharing by
    // number give different monitors.
    for (int k = 0; k < 3; ++k) volume(0, 0, k) = {.mon = 9, .z = 1.0 + k * k, .value = 1.0 + k};
    // Without a mode a plane keeps the whole monitor, 60. By interval it gets the part of z since
    // the plane below, counted from 0 for the first: 60 × 1 / 5 = 12 and 60 × (5 - 2) / 5 = 36. By
    // number it gets 60 / 3 = 20.
    for (const auto& [arguments, monitor, mode] : {std::tuple{"3", 60, 0.0},
                                                   {"1,\"norm/inter\"", 12, 2},
                                                   {"3,\"norm/nombre\"", 20, 1},
                                                   {"3,\"norm/inter\"", 36, 2}}) {
        Do(Concat("Spectre3DTo2D[V,\"R\",", arguments, "]"));
        EXPECT_EQ(images.Get("R").monitor, monitor) << arguments;
        EXPECT_EQ(images.Get("R").params.back(), (spectreparam{"NormMoniteur", mode}));
    }
    // R is still the third plane from the last case. Its points have mon reset from 9 to 1, and
    // the plane's z is also kept as the parameter "lt".
    EXPECT_EQ(images.Get("R")(0), (spectrepoint{.mon = 1, .z = 5, .value = 3}));
    EXPECT_THAT(images.Get("R").params, ElementsAre(spectreparam{"T", 4}, spectreparam{"lt", 5}, testing::_));
}

TEST_F(Commands, TimeChannelsAndKratky) {
    curves.Store("T", Curve({3, 5}));
    Do("SetTOFaxisQz[T,10,5,30]\nSetTOFaxisLambda[T,10,5,\"lambda\"]");
    // The channels count at their middles, 0.5 and 1.5 widths, so the second x is three times the
    // first.
    EXPECT_THAT(XOf(curves.Get("T")), Near({0.00295, 0.00885}));
    // These x vary as 1 / λ, so the points are listed in reverse, 5 before 3. They run into the
    // thousands, where neighbouring doubles are about 1e-12 apart, hence the wider tolerance.
    EXPECT_THAT(XOf(curves.Get("T_Q")), Near({2 * M_PI / 0.000885, 2 * M_PI / 0.000295}, 1e-8));
    EXPECT_THAT(ValuesOf(curves.Get("T_Q")), ElementsAre(5, 3));
    EXPECT_EQ(curves.Get("T_Q").typX, "30");
    // Each value is multiplied by x squared, with x = 2 and 3: 3 × 4 = 12 and 5 × 9 = 45. The
    // result is stored under the source's name with a "k" added.
    Do("setX1D[T,2,1]\nKratky[T]");
    EXPECT_THAT(ValuesOf(curves.Get("Tk")), ElementsAre(12, 45));
}

}  // namespace
}  // namespace korvane
