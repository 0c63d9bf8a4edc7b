// The same data, listed with rising and with falling axes, on even and on uneven steps, must give the same
// results at the same coordinates: every command and map operation of the windows that reads a map or a
// volume by its coordinates is run on each listing. Listed out of order, an axis gives the same results or
// one clear refusal.

#include <set>

#include "base/number_text.h"
#include "script/commands/command_table.h"
#include "sequence_test.h"
#include "spectra/cuts.h"
#include "spectra/maps/cursor_cuts.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "spectra/maps/mask_building.h"
#include "spectra/maps/value_grid.h"
#include "spectra/maps/volume_projection.h"
#include "spectra/point_formula.h"
#include "spectra/regrouping.h"

namespace korvane {
namespace {

/// How the points of one axis are listed: by rising or falling coordinate, or out of order.
enum class Order { kRising, kFalling, kShuffled };

/// How each axis is listed, in a listing of the same points.
struct Listing {
    // Rising is the default, so a listing need only name the axes up to the last one that differs.
    Order x = Order::kRising;
    Order y = Order::kRising;
    Order z = Order::kRising;
};

constexpr Order kUp = Order::kRising;
constexpr Order kDown = Order::kFalling;
constexpr Order kMixed = Order::kShuffled;
// The first entry is the rising listing itself, so a call is also compared with a second run of
// its own. The next three turn one axis each, and the last turns all of them.
constexpr Listing kListings[] = {{}, {kDown}, {kUp, kDown}, {kUp, kUp, kDown}, {kDown, kDown, kDown}};
// Three of the four shuffle x or y. The third shuffles z alone, which leaves a map of one plane as
// it was; the counts of refusals below rest on this.
constexpr Listing kShuffledListings[] = {
    {kMixed}, {kUp, kMixed}, {kUp, kUp, kMixed}, {kMixed, kDown, kMixed}};

// Used in failure messages, for example "falling x, rising y, rising z".
std::string NameOf(const Listing& listing) {
    const auto name = [](Order order) {
        return order == Order::kRising ? "rising" : order == Order::kFalling ? "falling" : "shuffled";
    };
    return Concat(name(listing.x), " x, ", name(listing.y), " y, ", name(listing.z), " z");
}

/// Whether the steps of an axis are all the same or not.
enum class Spacing { kEven, kUneven };

/// The coordinate of the point at `index` of an axis of `size` points from `first` by `step`, listed in
/// that order. Uneven steps move the points by up to 0.35 of a step, each differently, so that the steps
/// run 1.35, 1.35, 0.3 and again.
double CoordinateAt(int index, int size, Order order, Spacing steps, double first, double step) {
    // The rank is the place the point would have on a rising axis. The coordinate depends on the
    // rank alone, so each listing holds the same set of coordinates and differs only in their
    // order.
    int rank = index;
    // On an axis of 9 points, index 0 gets rank 8 and index 8 gets rank 0.
    if (order == Order::kFalling) rank = size - 1 - index;
    // Swaps neighbours in pairs: indices 0, 1, 2, 3 get ranks 1, 0, 3, 2. The last index of an odd
    // size has no partner, as 8 ^ 1 = 9 is outside 9 points, and keeps its place.
    if (order == Order::kShuffled && (index ^ 1) < size) rank = index ^ 1;
    // Ranks 0, 1 and 2 are moved by −0.35, 0 and 0.35 of a step, and rank 3 starts again. The
    // shift follows the rank and not the index, or the listings would no longer hold the same
    // points. The smallest step is 0.3 of the even one, so rising ranks still give rising
    // coordinates.
    const double shift = steps == Spacing::kUneven ? 0.35 * ((7 * rank) % 3 - 1) : 0;
    return first + step * (rank + shift);
}

/// A smooth field with no symmetry, so that any point read in the wrong place shows.
double Field(double x, double y, double z) {
    // The coefficients differ for each axis, and products mix the axes, so swapping or mirroring
    // coordinates changes the value. At (0.5, −1, 0) it is 3 + 1 + 1 − 0.25 + 0.25 = 5.
    return 3 + 2 * x - y + 0.5 * x * y + x * x + 0.3 * z * x - 0.2 * z * z;
}

/// Points about x = x0 + 0.25 i, y = −1 + 0.5 j and z = 0.4 k, listed as `listing` says. Two maps of one
/// list differ by `offset` in their values.
spectre Grid(int nx, int ny, int nz, const Listing& listing, double x0 = 0.5, double offset = 0,
             Spacing steps = Spacing::kEven) {
    spectre grid(nx, ny, nz);
    // The value is worked out from the coordinates and not from the indices, so a point keeps its
    // value wherever it is listed.
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int k) {
        const double x = CoordinateAt(i, nx, listing.x, steps, x0, 0.25);
        const double y = CoordinateAt(j, ny, listing.y, steps, -1, 0.5);
        // A single plane is set to z = 0 directly. Uneven steps would otherwise move it by −0.35 ×
        // 0.4 = −0.14, and the map would not lie at zero.
        const double z = nz > 1 ? CoordinateAt(k, nz, listing.z, steps, 0, 0.4) : 0;
        point = {.mon = 2, .x = x, .y = y, .z = z, .value = Field(x, y, z) + offset};
    });
    // Gives the grid a monitor of its own beside the one in each point, so that NormMoniSpectre2D
    // does not start from a default.
    grid.monitor = 500;
    return grid;
}

/// What a call leaves to compare.
enum class Result { kMap, kCurve, kVolume, kVariable, kLogbook };

// One line of script together with the place where its outcome is found, so that calls of every
// kind can run through the same loop.
struct CoordinateCall {
    const char* call;
    Result result;
};

/// Sources: "M" and "N", 9 × 7 maps; "E", a map beside "M" along x; "V" and "W", 5 × 4 × 3 volumes. The
/// result is named "R", or is the variable "v" or the logbook's lines.
const CoordinateCall kCoordinateCalls[] = {
    {"Smooth2D[M,3,\"R\"]", Result::kMap},
    {"addSpectre2D[M,N,\"R\"]", Result::kMap},
    {"subSpectre2D[M,N,\"R\"]", Result::kMap},
    {"multSpectre2D[M,N,\"R\"]", Result::kMap},
    {"divSpectre2D[M,N,\"R\"]", Result::kMap},
    {"scalAddSpectre2D[2,M,\"R\"]", Result::kMap},
    {"scalSubSpectre2D[2,M,\"R\"]", Result::kMap},
    {"scalMultSpectre2D[2,M,\"R\"]", Result::kMap},
    {"scalDivSpectre2D[2,M,\"R\"]", Result::kMap},
    {"add2D[M,N,\"R\"]", Result::kMap},
    {"sub2D[M,N,\"R\"]", Result::kMap},
    {"mult2D[M,N,\"R\"]", Result::kMap},
    {"div2D[M,N,\"R\"]", Result::kMap},
    {"scalAdd2D[2,M,\"R\"]", Result::kMap},
    {"scalSub2D[2,M,\"R\"]", Result::kMap},
    {"scalMult2D[2,M,\"R\"]", Result::kMap},
    {"scalDiv2D[2,M,\"R\"]", Result::kMap},
    {"sqrt2D[M,\"R\"]", Result::kMap},
    {"pos2D[M,\"R\"]", Result::kMap},
    {"pos1D[M,\"R\"]", Result::kMap},
    {"Module2D[M,\"R\"]", Result::kMap},
    {"NormMoniSpectre2D[1000,M,\"R\"]", Result::kMap},
    {"ProjectionHSpectre2D[M,-0.6,1.3,\"R\"]", Result::kCurve},
    {"ProjH[M,-0.6,1.3,\"R\"]", Result::kCurve},
    {"ProjectionVSpectre2D[M,0.8,2.1,\"R\"]", Result::kCurve},
    {"ProjV[M,0.8,2.1,\"R\"]", Result::kCurve},
    {"IntegraleSpectre2D[M,0.8,-0.6,2.1,1.3,\"v\"]", Result::kVariable},
    {"IntegraleSpectre2D[M,0.8,-0.6,2.1,1.3]", Result::kLogbook},
    {"SommeCirculaireSpectre2D[M,\"R\",1.5,0.3,0.25]", Result::kCurve},
    {"SommeCirculaire[M,\"R\",1.2,0.1,0.3]", Result::kCurve},
    {"CircularSum[M,\"R\",1.5,0.3,0.5]", Result::kCurve},
    {"Cut[M,0.7,-0.8,2.2,1.6,0.2,\"R\"]", Result::kCurve},
    {"concat2D[M,E,\"R\"]", Result::kMap},
    {"extract2D[M,0.9,1.8,-0.6,1.2,\"R\"]", Result::kMap},
    {"Resample2D[M,0.1,0.2,\"R\"]", Result::kMap},
    {"RemapTiTftoQxQz[M,0.1,-0.98,0.2,1.02,2.67,0.05,3.17,\"R\"]", Result::kMap},
    {"RemapQxQztoTiTf[M,2,19.58,5,69.58,-19.01,0.01,-18.91,\"R\"]", Result::kMap},
    {"RemapQxQztoPiPf[M,10,19.57,5,69.57,-0.01,0.01,0.09,\"R\"]", Result::kMap},
    {"RemapQxQztoTOF[M,45,15.66,0.1,16.66,-16.99,0.1,-15.99,\"R\"]", Result::kMap},
    {"RemapQxQztoPmPp[M,10,18.04,5,68.04,15.72,5,65.72,\"R\"]", Result::kMap},
    {"RemapTiTftoPiPf[M,0.5,\"R\"]", Result::kMap},
    {"RemapTiTftoPmPp[M,0.1,0.01,0.2,2.01,0.95,0.01,1.05,\"R\"]", Result::kMap},
    {"RemapPiPftoTiTf[M,0.5,\"R\"]", Result::kMap},
    {"RemapTOFtoQxQz[M,45,7.51,0.01,7.61,18.29,0.01,18.39,\"R\"]", Result::kMap},
    {"RemapTOFtoPiPf[M,10,14.70,0.05,15.20,-0.48,0.05,0.02,\"R\"]", Result::kMap},
    {"RemapTOFtoPmPp[M,30,17.28,0.1,18.28,19.19,0.01,19.29,\"R\"]", Result::kMap},
    {"RemapVRPXtoPiPf[M,0.5,\"R\"]", Result::kMap},
    {"lineX[M,1.5,99,\"R\"]", Result::kMap},
    {"lineY[M,0.5,99,\"R\"]", Result::kMap},
    {"line[M,0.6,-0.9,2.4,1.9,99,\"R\"]", Result::kMap},
    {"add3D[V,W,\"R\"]", Result::kVolume},
    {"IntegraleSpectre3D[V,\"v\"]", Result::kVariable},
};

/// Commands that read a map or a volume by the indices of its points, for the reason given: the listing is
/// what they read.
const std::pair<const char*, const char*> kIndexCommands[] = {
    {"SommeDNPA", "the direct beam and the pixel size are given in pixels"},
    {"SANSsum", "the direct beam and the pixel size are given in pixels"},
    {"MasqueSecteur", "its centre is given in point indices"},
    {"Barycentre2D", "it reports the centre of mass in point indices"},
    {"FFT2", "it transforms a block of the table of values, by index"},
    {"Convolve", "it filters the table of values, by index"},
    {"FlipUD", "it mirrors the listing"},
    {"FlipLR", "it mirrors the listing"},
    {"setX2D", "it sets x from the index"},
    {"setY2D", "it sets y from the index"},
    {"Spectre3DTo2D", "it takes a plane by its number"},
    {"threshold", "its result is a picture whose coordinates are its indices"},
    {"FindCentres", "it looks for spots among the detector's pixels"},
    {"FindCentres2", "it looks for spots among the detector's pixels"},
    {"FindCentres3", "it looks for spots among the detector's pixels"},
    {"CorrectionDetecteur", "it corrects the detector's halves by pixel"},
    {"Correct", "it corrects the detector's halves by pixel"},
    {"CorrectionDetecteur2", "it corrects the detector's pixels by index"},
    {"CorrectionDetecteur3", "it corrects the detector's pixels by index"},
    {"Correct2", "it corrects the detector's pixels by index"},
    {"Correct3", "it corrects the detector's pixels by index"},
    {"appendCol", "it adds a column after the last index"},
    {"appendColX", "it adds a column after the last index"},
    {"appendRow", "it adds a row after the last index"},
    {"appendRowY", "it adds a row after the last index"},
    {"SaveSpectre", "it writes the points as they are listed"},
    {"SaveSpectre2D", "it writes the points as they are listed"},
    {"SaveSpectre3D", "it writes the points as they are listed"},
    {"saveToASCII2D", "it writes the points as they are listed"},
    {"saveToASCII3D", "it writes the points as they are listed"},
};

/// Commands that read no map or volume, or only their names and sizes.
const std::set<std::string_view> kOtherCommands = {"setString",
                                                   "setTab",
                                                   "SetExpCond",
                                                   "SetComment",
                                                   "addpt",
                                                   "addpoint1D",
                                                   "addcomment",
                                                   "delay",
                                                   "clearspectre",
                                                   "addspectre",
                                                   "delSpectre1D",
                                                   "addSpectre1D",
                                                   "subSpectre1D",
                                                   "multSpectre1D",
                                                   "divSpectre1D",
                                                   "scalAddSpectre1D",
                                                   "scalSubSpectre1D",
                                                   "scalMultSpectre1D",
                                                   "scalDivSpectre1D",
                                                   "del1D",
                                                   "add1D",
                                                   "sub1D",
                                                   "mult1D",
                                                   "div1D",
                                                   "scalAdd1D",
                                                   "scalSub1D",
                                                   "scalMult1D",
                                                   "scalDiv1D",
                                                   "sqrt1D",
                                                   "Smooth1D",
                                                   "delSpectre2D",
                                                   "del2D",
                                                   "IntegraleSpectre1D",
                                                   "concat1D",
                                                   "extract1D",
                                                   "Convert1Dto2Drow",
                                                   "Convert1Dto2DrowY",
                                                   "Convert1Dto2Dcol",
                                                   "Convert1Dto2DcolX",
                                                   "resize1D",
                                                   "resample1D",
                                                   "setX1D",
                                                   "Resample",
                                                   "ConvertL2Q",
                                                   "FFT",
                                                   "Module1D",
                                                   "appendPSDdata",
                                                   "del3D",
                                                   "SetTOFaxisLambda",
                                                   "SetTOFaxisQz",
                                                   "Raboutage",
                                                   "Remap_HKL_K27",
                                                   "Kratky",
                                                   "Grid",
                                                   "Read_SPN",
                                                   "readspectre2D",
                                                   "lectureFichierHADAS",
                                                   "readHADASglatt",
                                                   "openspectre",
                                                   "openNeXuS",
                                                   "openNeXuSQVD",
                                                   "openVELM",
                                                   "saveToASCII1D",
                                                   "SaveSpectre1D",
                                                   "ReadLAMPD17",
                                                   "pause"};

class AxisOrder : public SequenceTest {
protected:
    void StoreSources(const Listing& falls, Spacing steps = Spacing::kEven) {
        // Empties the curves, images and volumes first. An "R" left by the previous call would
        // otherwise pass for the result of a call that stored nothing.
        for (spectlist* list : {&curves, &images, &volumes}) {
            for (const std::string& name : list->Names()) list->DeleteByName(name);
        }
        images.Store("M", Grid(9, 7, 1, falls, 0.5, 0, steps));
        // N has the points of M with values higher by 4, so adding, subtracting, multiplying and
        // dividing the two give different maps.
        images.Store("N", Grid(9, 7, 1, falls, 0.5, 4, steps));
        // M ends at x = 2.5 on even steps, and this map starts one step further, at 2.75, so the
        // two can be joined without a gap or an overlap. It has the same 7 rows.
        images.Store("E", Grid(4, 7, 1, falls, 0.5 + 9 * 0.25, 0, steps));
        volumes.Store("V", Grid(5, 4, 3, falls, 0.5, 0, steps));
        volumes.Store("W", Grid(5, 4, 3, falls, 0.5, -1, steps));
    }

    /// The result of a call, or nothing when it was refused with one line of the logbook.
    std::optional<spectre> OutcomeOf(const CoordinateCall& call, const Listing& listing, Spacing steps) {
        // Sources are stored anew before each run, so a call cannot work on what an earlier one
        // changed.
        StoreSources(listing, steps);
        const Texts lines = Run(call.call);
        // A refusal is exactly one line that starts with the error sign. A call that logs more
        // than this, or nothing, must have left a result to be accepted.
        if (lines.size() == 1 && lines.front().starts_with("!! ")) return std::nullopt;
        // Null stands for the two kinds of result that are not kept in a list of spectra: the
        // variable and the logbook.
        const spectlist* list = call.result == Result::kMap      ? &images
                                : call.result == Result::kCurve  ? &curves
                                : call.result == Result::kVolume ? &volumes
                                                                 : nullptr;
        if (!list) {
            // Wraps the number in a curve of one point, so that the comparison used for maps
            // serves here as well.
            if (call.result == Result::kVariable) return Curve({Variable("v")});
            // Anything other than a single line with a number becomes NaN, which stands for a
            // missing answer and does not look like a refusal.
            return Curve({lines.size() == 1 ? ParseNumber(lines.front()).value_or(NAN) : NAN});
        }
        // Returns a copy, because the next StoreSources deletes "R" from its list.
        if (const spectre* result = list->Find("R")) return *result;
        // Neither a result nor a clear refusal: the test fails here. The empty return lets the
        // sweep go on to the remaining calls.
        ADD_FAILURE() << call.call << " with " << NameOf(listing) << ": " << testing::PrintToString(lines);
        return std::nullopt;
    }

    /// The result of a call on one listing, as a spectrum.
    spectre ResultOf(const CoordinateCall& call, const Listing& falls) {
        // Uses even steps. Unlike OutcomeOf, this function accepts no refusal: a missing result is
        // a failure.
        StoreSources(falls);
        const Texts lines = Run(call.call);
        const auto stored = [&](const spectlist& list) {
            const spectre* result = list.Find("R");
            EXPECT_TRUE(result) << call.call << " with " << NameOf(falls) << ": "
                                << testing::PrintToString(lines);
            // An empty spectrum in place of a missing result avoids reading through null, and the
            // test can go on to report other calls.
            return result ? *result : spectre();
        };
        switch (call.result) {
            case Result::kMap: return stored(images);
            case Result::kCurve: return stored(curves);
            case Result::kVolume: return stored(volumes);
            // The sources are not cleared of variables, so this reads the value that the call has
            // just written over any earlier one.
            case Result::kVariable: return Curve({Variable("v")});
            case Result::kLogbook: {
                EXPECT_EQ(lines.size(), 1U) << call.call;
                // An empty logbook is tested before front() is called, and it ends as NaN like a
                // line without a number.
                return Curve({lines.empty() ? NAN : ParseNumber(lines.front()).value_or(NAN)});
            }
        }
        // Each kind of result has returned above; this line covers a value that is none of them.
        return {};
    }
};

TEST_F(AxisOrder, EveryCommandThatReadsAMapGivesTheSameResultsAtTheSameCoordinates) {
    // Collects the names of commands that are accounted for, starting from those that read no
    // points. The views refer to string literals, which last as long as the program.
    std::set<std::string_view> listed = kOtherCommands;
    for (const auto& [command, reason] : kIndexCommands) listed.insert(command);
    for (const auto& [call, result] : kCoordinateCalls) {
        const std::string_view text(call);
        // The command's name is the part before the bracket: "Cut[M,0.7,…" adds "Cut". Several
        // calls of one command, such as the two of IntegraleSpectre2D, add it once.
        listed.insert(text.substr(0, text.find('[')));
        // The rising listing is the reference for the calls below. It is not checked against known
        // numbers, so this test shows agreement between listings, not that the results are right.
        const spectre rising = ResultOf({call, result}, {});
        // A result of zeros alone would prove nothing.
        EXPECT_TRUE(std::ranges::any_of(rising.data(), [](const spectrepoint& p) {
            // isnormal is false for zero, NaN, infinity and subnormal numbers, so one ordinary
            // value is enough and none of those will do.
            return std::isnormal(p.value);
        })) << call;
        // The spectrum is made anew for each listing and compared point by point at equal
        // coordinates, so the order in which a command lists its result does not matter.
        for (const Listing& falls : kListings)
            EXPECT_TRUE(AgreeAtTheSameCoordinates(rising, ResultOf({call, result}, falls)))
                << call << " with " << NameOf(falls);
    }
    // Goes through the program's own table of commands. A command added there fails this test
    // until it has a call above or a place in one of the two other lists, so nobody can forget to
    // decide how it treats the axes.
    for (const Command& command : scriptCommands())
        EXPECT_TRUE(listed.contains(command.name)) << command.name << " is in no list of this test";
}

/// What a sweep found for the calls, on one kind of listing.
struct Tally {
    // Each call of Count ends in one of three ways: `agree` or `refused` grows by one, or `differ`
    // gets a message. The tests check all three, so an outcome cannot move unseen from one to
    // another.
    int agree = 0;
    int refused = 0;
    // Keeps whole messages and not a number, so that a failed check on this list prints every
    // difference at once.
    std::vector<std::string> differ;
    // A set, so an operation refused on three listings appears here once while `refused` grows by
    // three.
    std::set<std::string> refusers;

    /// Counts what `what` gave on one listing, against what it gave on rising axes.
    void Count(const std::string& what, const Listing& listing, const spectre& rising,
               const std::optional<spectre>& other) {
        // An empty outcome is counted before any comparison, as there is nothing to compare.
        if (!other) {
            refusers.insert(what);
            return void(++refused);
        }
        const testing::AssertionResult same = AgreeAtTheSameCoordinates(rising, *other);
        if (same) return void(++agree);
        // Names the operation and the listing, because by the time the list is checked the loop
        // has moved on.
        differ.push_back(Concat(what, " with ", NameOf(listing), ": ", same.message()));
    }
};

TEST_F(AxisOrder, OnUnevenStepsAndOutOfOrderEveryCommandAgreesAtTheSameCoordinatesOrRefuses) {
    Tally falling, shuffled;
    std::vector<std::string> refusedUneven;
    for (const auto& [call, result] : kCoordinateCalls) {
        // The reference has uneven steps too, since the listings can be compared only if they hold
        // the same points.
        const std::optional<spectre> rising = OutcomeOf({call, result}, {}, Spacing::kUneven);
        // A call refused even on rising axes has no reference, so it is set aside by name and left
        // out of both tallies. That is why the totals below are taken over one call fewer.
        if (!rising) {
            refusedUneven.emplace_back(call);
            continue;
        }
        const auto tally = [&](Tally& counts, const Listing& listing) {
            // Runs the call again on freshly stored sources for this listing and compares the
            // outcome with the rising one.
            counts.Count(call, listing, *rising, OutcomeOf({call, result}, listing, Spacing::kUneven));
        };
        // Falling and shuffled listings are tallied separately because the rules differ: a falling
        // axis may never be refused, while a shuffled one may.
        for (const Listing& listing : kListings) tally(falling, listing);
        for (const Listing& listing : kShuffledListings) tally(shuffled, listing);
    }
    // Only the joining of two images needs even steps, to place each point by its number of steps.
    EXPECT_THAT(refusedUneven, testing::ElementsAre("concat2D[M,E,\"R\"]"));
    EXPECT_THAT(falling.differ, testing::ElementsAre());
    EXPECT_THAT(shuffled.differ, testing::ElementsAre());
    EXPECT_EQ(falling.refused, 0);
    // There are 52 calls in the table, and one is set aside, so 51 calls on five listings make 255
    // agreements. A call added to the table changes the total by itself.
    EXPECT_EQ(falling.agree, 5 * (std::ssize(kCoordinateCalls) - 1));
    // Smoothing, the cut, Resample2D and the nine remaps read neighbours as neighbours, and refuse an axis
    // out of order: 12 calls on 3 of the 4 listings, which shuffle x or y.
    EXPECT_EQ(shuffled.refused, 12 * 3);
    // Of 4 × 51 = 204 runs 36 are refused, which leaves 168. Of the twelve remap calls, nine give
    // start, step and end for both axes of the result, and three give a single number after the
    // map. A new call that refuses shuffled axes needs the factor 12 changed in both places.
    EXPECT_EQ(shuffled.agree, 4 * (std::ssize(kCoordinateCalls) - 1) - 12 * 3);
}

/// The map operations of the image, contour and volume windows, on one listing.
struct MapOperation {
    // Shown in failure messages, and compared with the list of refusers, so a new name must be
    // carried over there.
    const char* name;
    // Receives both a map and a volume, and each entry uses the one it needs, so one loop can run
    // them all.
    std::function<spectre(const spectre& map, const spectre& volume)> result;
};

// Packs several numbers into one curve, so operations that give more than one spectrum, or plain
// values, can be compared like the others.
spectre CurveOfNumbers(std::vector<double> numbers) {
    return Curve(std::move(numbers));
}

const MapOperation kMapOperations[] = {
    {"Rotation by 30°", [](const spectre& map, const spectre&) { return Rotated(map, 30); }},
    {"Rotation by 90°", [](const spectre& map, const spectre&) { return Rotated(map, 90); }},
    {"Rotation by 180°", [](const spectre& map, const spectre&) { return Rotated(map, 180); }},
    {"Extract selection",
     [](const spectre& map, const spectre&) {
         // The two cursors are opposite corners in coordinates. They lie between the points of the
         // even grid, so which points belong to the selection does not hang on rounding.
         return ExtractedBetweenCursors(map, {0.9, -0.6}, {1.8, 1.2});
     }},
    {"Circular sum", [](const spectre& map, const spectre&) { return RadialAverage(map, 1.5, 0.3, 0.25); }},
    {"/ Moniteur",
     [](const spectre& map, const spectre&) {
         // The division works in place, and the map is const and shared with the other entries, so
         // a copy is divided.
         spectre divided = map;
         DivideByMonitor(divided, 4);
         return divided;
     }},
    {"cursor cuts",
     [](const spectre& map, const spectre&) {
         // The user is declared before the workspace that is built on it, and so is destroyed
         // after it.
         RecordingUser user;
         Workspace workspace(user);
         // Number 0 gives the curves C1H and C1V, which are read back by these names below. The
         // cursor stands between points in both directions.
         StoreCursorCuts(workspace.spectra1D, map, 0, MapPosition{1.3, 0.6});
         const spectre& across = workspace.spectra1D.Get("C1H");
         const spectre& along = workspace.spectra1D.Get("C1V");
         // Two curves are reduced to their sums and one extreme each. None of these depends on the
         // order of the points, so they can stand in a fixed order in one curve.
         return CurveOfNumbers(
             {SumAll(across), across.MinMaxValue().max, SumAll(along), along.MinMaxValue().min});
     }},
    {"projections",
     [](const spectre& map, const spectre&) {
         RecordingUser user;
         Workspace workspace(user);
         // Writes two curves, PH and PV, into the list. Their sums are compared, as the table
         // allows one result for each operation.
         StoreProjections(workspace.spectra1D, map, {{0.8, -0.6}, {2.1, 1.3}});
         return CurveOfNumbers(
             {SumAll(workspace.spectra1D.Get("PH")), SumAll(workspace.spectra1D.Get("PV"))});
     }},
    {"rectangle masks",
     [](const spectre& map, const spectre&) {
         RecordingUser user;
         Workspace workspace(user);
         // Both shapes are set under the one name K, first from two cursors and then from four
         // numbers, so a single result covers both ways of giving a mask.
         SetMaskFromCursors(workspace, "K", map, MaskShape::kRectangle, {0.8, -0.6}, {2.1, 1.3});
         SetMask(workspace, "K", map, MaskShape::kSlit, {1.2, 0.1, 1.6, 0.7});
         spectre mask = workspace.spectra2D.Get("K");
         // Gives every point the same mon, so the comparison rests on the coordinates and the
         // mask's values, whatever mon the masks were built with.
         for (spectrepoint& point : mask.data()) point.mon = 1;
         return mask;
     }},
    {"cross section",
     [](const spectre& map, const spectre&) {
         // The ends of the cut are given in coordinates, and the grid made from the map has to
         // find the values between them.
         return CrossSection(ValueGrid::OfMap(map), {0.6, -0.9}, {2.3, 1.8});
     }},
    {"mini parser",
     [](const spectre& map, const spectre&) {
         RecordingUser user;
         Workspace workspace(user);
         // Stores a copy under the name that the formula uses. The result is then read from the
         // same list, where the formula has put it under R.
         workspace.spectra2D.Store("MAP", spectre(map));
         EvaluateExpression(workspace.spectra2D, "R=2*MAP+50");
         return workspace.spectra2D.Get("R");
     }},
    {"Proj3D",
     [](const spectre&, const spectre& volume) {
         // The ranges 0 to 9 take in the whole of x and z. Along y the uneven points are −1.175,
         // −0.5, 0.175 and 0.325, so −0.6 to 0.4 leaves out the first one. Picking by index would
         // leave out another point on a falling axis.
         return ProjectVolume(volume, 0, 2, {ValueRange{0, 9}, {-0.6, 0.4}, {0, 9}});
     }},
    {"integrated volume",
     [](const spectre&, const spectre& volume) {
         // The corners cut through all three axes: y from −0.6 to 0.9 drops the lowest row, and z
         // from 0.1 to 0.9 drops the lowest and the highest of the uneven planes, −0.14 and 0.94.
         return IntegratedVolume(volume, 2, 1, {0.7, -0.6, 0.1}, {1.4, 0.9, 0.9});
     }},
    {"slice",
     [](const spectre&, const spectre& volume) {
         // The uneven planes lie at −0.14, 0.4 and 0.94. The height 0.45 is none of them, so the
         // slice has to be found by coordinate and not by an exact match or a number.
         return SliceOfVolume(volume, 0, 1, {1, 0, 0.45});
     }},
    {"extracted volume",
     [](const spectre&, const spectre& volume) {
         // Uses the same corners as the integrated volume, but keeps the points and does not sum
         // them, so a wrong choice of points shows at its own coordinates.
         return ExtractedVolume(volume, {0.7, -0.6, 0.1}, {1.4, 0.9, 0.9});
     }},
    {"value grid of a volume",
     [](const spectre&, const spectre& volume) {
         const ValueGrid grid = ValueGrid::OfVolume(volume);
         // Two places between the points, one of them near a side of the block, so that neighbours
         // have to be looked up in every direction.
         return CurveOfNumbers({grid.ValueAt({0.8, -0.3, 0.5}), grid.ValueAt({1.4, 0.2, 0.1})});
     }},
};

TEST(MapOperations, OnUnevenStepsAndOutOfOrderGiveTheSameResultsAtTheSameCoordinatesOrRefuse) {
    const auto resultOf = [](const MapOperation& operation,
                             const Listing& listing) -> std::optional<spectre> {
        // Only an OperationError counts as a refusal. Another exception leaves the lambda and
        // fails the test.
        try {
            return operation.result(Grid(9, 7, 1, listing, 0.5, 0, Spacing::kUneven),
                                    Grid(5, 4, 3, listing, 0.5, 0, Spacing::kUneven));
        } catch (const OperationError&) {
            return std::nullopt;
        }
    };
    Tally falling, shuffled;
    for (const MapOperation& operation : kMapOperations) {
        const std::optional<spectre> rising = resultOf(operation, {});
        // Every operation must accept uneven rising axes, unlike the script commands, where one is
        // set aside. Without a reference the loop could not go on, as `rising` is read below.
        ASSERT_TRUE(rising) << operation.name;
        const auto tally = [&](Tally& counts, const Listing& listing) {
            // Builds the map and the volume afresh for this listing, so an operation sees the same
            // points in a new order and nothing else changes.
            counts.Count(operation.name, listing, *rising, resultOf(operation, listing));
        };
        for (const Listing& listing : kListings) tally(falling, listing);
        for (const Listing& listing : kShuffledListings) tally(shuffled, listing);
    }
    EXPECT_THAT(falling.differ, testing::ElementsAre());
    // The table has 16 operations, so five listings give 80 agreements. Together with the empty
    // list of differences this leaves no room for a refusal on falling axes.
    EXPECT_EQ(falling.agree, 5 * std::ssize(kMapOperations));
    EXPECT_THAT(shuffled.differ, testing::ElementsAre());
    // A turn by other than quarters interpolates, and refuses x or y out of order: 3 of the 4 listings.
    EXPECT_THAT(shuffled.refusers, testing::ElementsAre("Rotation by 30°"));
    EXPECT_EQ(shuffled.refused, 3);
    // 4 × 16 = 64 runs less the three refusals leaves 61. The listing that shuffles z alone does
    // not touch the map, so the turn by 30° agrees there.
    EXPECT_EQ(shuffled.agree, 4 * std::ssize(kMapOperations) - 3);
}

TEST(MapOperations, GiveTheSameResultsAtTheSameCoordinatesWhicheverWayTheAxesRun) {
    for (const auto& [name, result] : kMapOperations) {
        // Works on even steps, and without catching anything: an operation that refuses a falling
        // listing ends the test with its exception. Even steps need a test of their own, because
        // code may treat them in a separate, shorter way.
        const spectre rising = result(Grid(9, 7, 1, {}), Grid(5, 4, 3, {}));
        for (const Listing& falls : kListings) {
            EXPECT_TRUE(AgreeAtTheSameCoordinates(rising, result(Grid(9, 7, 1, falls), Grid(5, 4, 3, falls))))
                << name << " with " << NameOf(falls);
        }
    }
}

}  // namespace
}  // namespace korvane
