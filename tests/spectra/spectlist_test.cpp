/*
 * Checks the spectrum container, the list that owns spectra by name, and the spectra a workspace
 * starts with. Points are addressed by (i, j, k), and the list finds entries by name or by slot
 * number, counted from 1. The limits matter most here: sizes, NaN, full lists, and updates that
 * fail.
 */
#include "spectra/spectlist.h"

#include <cmath>

#include "spectra/start_spectra.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(Spectre, ResizingKeepsPointsAtTheirIndicesAndAddsResetOnes) {
    // The old point (1, 1) must keep its indices although its place in storage shifts as the sizes
    // grow. Added points get mon 1, their indices as coordinates and value 0.
    const spectre resized = Image(2, 2, [](int i, int j) { return 10 * i + j + 1; }).Resized(300, 250, 3);
    EXPECT_EQ(resized(1, 1, 0).value, 12);
    EXPECT_EQ(resized(0, 2, 0), (spectrepoint{1, 0, 2, 0, 0}));
    EXPECT_EQ(resized(299, 248, 2), (spectrepoint{1, 299, 248, 2, 0}));
}

TEST(Spectre, RefusesAbsurdSizes) {
    EXPECT_THAT([] { spectre(4, -1); }, FailsWith<OperationError>("negative"));
    // The product is 2^90, which wraps to 0 in 64 bits and would then pass for an empty spectrum.
    EXPECT_THAT([] { spectre(1 << 30, 1 << 30, 1 << 30); }, FailsWith<OperationError>("memory"));
}

TEST(Spectre, MinMaxPassesOverNanAndHigherLayers) {
    // The NaN comes first, so it must not serve as the starting minimum or maximum.
    spectre volume = Curve({NAN, 7, NAN, -2, 3}).Resized(5, 1, 2);
    volume(1, 0, 1).value = 100;
    EXPECT_THAT(volume.MinMaxValue(), testing::FieldsAre(-2, 7));
    EXPECT_THAT(Curve({}).MinMaxValue(), testing::FieldsAre(0, 0));
    EXPECT_THAT(Curve({NAN}).MinMaxValue(), testing::FieldsAre(0, 0));
    EXPECT_THAT(Curve({INFINITY, 3, -INFINITY, NAN, -1}).MinMaxValue(),
                testing::FieldsAre(-INFINITY, INFINITY));
    // With true, infinities are passed over as well; if no point is left, both limits are 0.
    EXPECT_THAT(Curve({INFINITY, 3, -INFINITY, NAN, -1}).MinMaxValue(true), testing::FieldsAre(-1, 3));
    EXPECT_THAT(Curve({INFINITY}).MinMaxValue(true), testing::FieldsAre(0, 0));
}

TEST(Spectre, ParametersMatchExactlyAndAreCutWhenAdded) {
    spectre spectrum;
    const std::string longName(25, 'n');
    for (double value = 1; const std::string& name :
                           {std::string("A"), std::string("a"), std::string("A"), longName, longName}) {
        spectrum.AssignParam(name, value++);
    }
    const std::string cut(20, 'n');
    // The second "A" overwrites 1 with 3. The 25-letter name is compared uncut with the stored 20
    // letters, so it matches nothing and is added twice.
    EXPECT_EQ(spectrum.params, (std::vector<spectreparam>{{"A", 3}, {"a", 2}, {cut, 4}, {cut, 5}}));
}

TEST(Spectlist, ANameReplacesItsNamesakeAndTakesTheLowestSlot) {
    spectlist list("1D");
    for (const char* name : {"A", "B", "CUP", "é"}) list.NewSpectrum(name, 1);
    // Only slot 2, which holds B, is emptied; the other numbers match no entry and are ignored.
    for (const int slot : {2, 0, -1, 1000}) list.DeleteSlot(slot);

    // "cup" replaces "CUP" but moves to the free slot 2. Case is ignored for ASCII letters only,
    // so "É" does not find "é".
    list.NewSpectrum("cup", 3);
    EXPECT_THAT(list.Names(), ElementsAre("A", "cup", "é"));
    EXPECT_EQ(list.IndexOfName("CuP"), 2);
    EXPECT_EQ(list.IndexOfName("É"), -1);
    // The argument is itself the list's entry of that name, so its 3 points must survive the
    // replacement.
    EXPECT_EQ(list.AddCopy(list.Get("cup")).nx(), 3);
    EXPECT_THAT([&] { list.Get("B"); }, FailsWith<OperationError>("1D spectrum named \"B\""));
}

TEST(Spectlist, AFullListRefusesOnlyNewNames) {
    spectlist list("2D");
    for (int n = 1; n <= 998; ++n) list.NewSpectrum(std::to_string(n), 1);
    // There are 999 slots: after 998 entries one new name fits, but not two.
    EXPECT_THAT([&] { list.RequireRoomFor({"one", "two"}); }, FailsWith("full"));
    list.NewSpectrum("last", 1);
    EXPECT_THAT([&] { list.NewSpectrum("more", 1); }, FailsWith<OperationError>("full"));
    EXPECT_EQ(list.NewSpectrum("500", 2).nx(), 2);
}

TEST(Spectlist, AFailedUpdateLeavesNoEntryBehind) {
    spectlist list("1D");
    EXPECT_THROW(list.Update("A", [](spectre&) { throw Error("no"); }), Error);
    EXPECT_THAT(list.Names(), testing::IsEmpty());
}

TEST(Spectlist, AppendingSkipsPointZeroAndStopsAtTheEnd) {
    spectlist list("2D");
    spectre& image = list.NewSpectrum("A", 3, 2);
    // Of the 6 points, 1 to 5 are filled, so the sixth and seventh calls return false. Appending
    // runs along i first, while ValuesOf runs along j first, hence 0, 3, 1, 4, 2, 5.
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(list.AppendPoint("a", 0, 0, 0, n, 1), n <= 5);
    EXPECT_THAT(ValuesOf(image), ElementsAre(0, 3, 1, 4, 2, 5));

    image.curI = -50;
    EXPECT_FALSE(list.AppendPoint("a", 0, 0, 0, 1, 1));
}

TEST(StartSpectra, FillTheThreeLists) {
    RecordingUser user;
    Workspace workspace(user);
    AddStartSpectra(workspace);

    EXPECT_THAT(workspace.spectra1D.Names(), ElementsAre("C1H", "C1V", "C2H", "C2V", "PH", "PV"));
    EXPECT_THAT(workspace.spectra2D.Names(), ElementsAre("ACUP", "ACDOWN", "RAND"));
    EXPECT_THAT(workspace.spectra3D.Names(), ElementsAre("data3D", "rand"));
    EXPECT_EQ(workspace.spectra2D.Get("ACUP")(64, 64).value, 100);
    EXPECT_NEAR(workspace.spectra2D.Get("ACDOWN")(127, 32).value, 39.9960002, 1e-7);
    EXPECT_NEAR(workspace.spectra3D.Get("data3D")(32, 22, 31).value, 2 * std::exp(-0.1), 1e-15);
}

}  // namespace
}  // namespace korvane
