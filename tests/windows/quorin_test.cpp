/*
 * Drives one measuring window through its boxes and buttons, then checks the curves and maps it
 * leaves in the workbench. Input is stored under the names the window reads, such as TrajI, TrajD
 * and da12345, and results such as Qz are fetched by name afterwards. One button can run a chain
 * of steps, and on the simulation page a button works on what earlier ones stored, so the order of
 * clicks matters. Refusals are read from the recorded dialogs, after which the tests look for
 * results that must not have appeared or changed.
 */
#include <cmath>
#include <numbers>

#include "base/text.h"
#include "support/workbench_test.h"
#include "windows/curves/graph1d_form.h"
#include "windows/quorin/quorin_form.h"
#include "windows/resolution/resolution_form.h"

namespace korvane {
namespace {

class Quorin : public WorkbenchTest {
protected:
    // References to the workbench's own lists, so what a click stores is visible here at once.
    spectlist& curves = workbench().spectra1D();
    spectlist& maps = workbench().spectra2D();
    TQuorinForm& window = Open<TQuorinForm>();
};

TEST_F(Quorin, AllPutsAnEdgeAtItsQzInEveryRow) {
    // The device covers 1,000 encoder units in a ms, from 8,000 on. The sample reflects up to Qz = 0.081.
    curves.Store("TrajI", Curve({8000, 16000}, {0, 8}));
    // The same stretch is run backwards, so a position has one time on each branch: 12450 is
    // reached after 4.45 ms on the way up and after 3.55 ms on the way down.
    curves.Store("TrajD", Curve({16000, 8000}, {0, 8}));
    // A constant 50 equals what the sample returns below its edge, so the normalised map must read
    // 1 there and 0 beyond.
    curves.Store("WhiteBeamZULF", Curve({50, 50}, {0, 30}));
    maps.Store("da12345", Image(512, 200, [](int channel, int row) {
                   // The channel at which this row's wavelength scale starts, at 80 encoder units
                   // per channel. Row 119 gives 4450 / 80 = 55.625, and each step to a lower row
                   // number adds 24.6 / 80.
                   const double departure = (12450 + 24.6 * (119 - row) - 8000) / 80;
                   const double lambda = (channel - departure) * 80 * 3.956 / 1920;
                   const double theta = 2.1 * std::numbers::pi / 180 + 0.855 * (119 - row) / 1920 / 2;
                   // Solving Qz = 4π sin(theta) / lambda for lambda turns the limit of 0.081 into
                   // a shortest reflected wavelength. It differs from row to row, so the raw edge
                   // is slanted and becomes straight only in Qz.
                   return lambda > 4 * std::numbers::pi * std::sin(theta) / 0.081 ? 50 : 0;
               }));

    Click(window, "AllButton");
    const spectre& result = maps.Get("Qz");
    ASSERT_EQ(SizesText(result), "201 × 200");
    for (int j = 0; j < 200; ++j) {
        EXPECT_NEAR(result(36, j).value, 1, 1e-9) << j;
        EXPECT_NEAR(result(46, j).value, 0, 1e-9) << j;
    }
    // Raw row 119 was made with 2.1 degrees and comes out as row 199 - 119 = 80, so the result
    // counts its rows from the other end.
    EXPECT_NEAR(result(0, 80).y, 2.1, 1e-12);
    EXPECT_GT(result(40, 199).value, 0.5);
    EXPECT_LT(result(41, 199).value, 0.5);

    Click(window, "PlotTrajButton");
    // The way down fills the second half of the 512 channels, from 256 on. It passes 12450 after
    // (16000 - 12450) / 1000 = 3.55 ms, and 3.55 / 0.08 = 44.4 falls in channel 44.
    EXPECT_EQ(maps.Get("Trajectoire")(256 + 44, 119).value, 1e8);  // 3.55 ms is 44 channels
}

// The later steps would rewrite their maps from what an earlier run left.
TEST_F(Quorin, AllEndsAtTheFirstStepThatRefuses) {
    maps.Store("normL", spectre(3, 2));
    Click(window, "AllButton");
    // Exactly one message: a chain that went on after the refusal could add more.
    EXPECT_EQ(dialogs.TakeMessages(), std::vector<std::string>{"Le spectre de data n'existe pas !"});
    EXPECT_FALSE(maps.Find("Qz"));
    EXPECT_EQ(maps.Get("normL").nx(), 3);

    curves.Store("TrajI", Curve({8000, 16000}, {0, 8}));
    curves.Store("TrajD", Curve({16000, 8000}, {0, 8}));
    maps.Store("da12345", Image(8, 4, [](int i, int j) { return 1 + i + j; }));
    for (const char* box : {"ChannelWidthBox", "DistanceBox"}) {
        for (const char* typed : {"0", "nan", "abc"}) {
            const std::string cause =
                Concat(box == std::string("DistanceBox") ? "The distance" : "The channel width",
                       " must be a finite number above 0");
            Type(window, box, typed);
            Click(window, "AllButton");
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(testing::HasSubstr(cause)))
                << box << ' ' << typed;
            EXPECT_FALSE(maps.Find("calL") || maps.Find("Qz")) << box << ' ' << typed;
        }
        // Makes this box valid again, so that the next one is the only cause of a refusal.
        Type(window, box, "1000");
    }
}

TEST_F(Quorin, WithoutRawDataTheTrajectoriesAreStillInverted) {
    curves.Store("TrajI", Curve({8000, 16000}, {0, 8}));
    curves.Store("TrajD", Curve({16000, 8000}, {0, 8}));
    for (const char* button : {"MapLambdaButton", "PlotTrajButton"}) {
        // Without this, the second button would pass on the curve that the first one left.
        if (curves.Find("TrajII")) curves.DeleteByName("TrajII");
        Click(window, button);
        EXPECT_EQ(dialogs.TakeMessages(), std::vector<std::string>{"Le spectre de data n'existe pas !"});
        ASSERT_TRUE(curves.Find("TrajII")) << button;
        // Inverting swaps position and time: the point of 16000 at 8 ms becomes the point of 8 at
        // x = 16000.
        EXPECT_EQ(curves.Get("TrajII")(1).x, 16000);
        EXPECT_EQ(curves.Get("TrajII")(1).value, 8);
        EXPECT_EQ(curves.Get("TrajDI")(0).x, 16000);
    }
    EXPECT_FALSE(maps.Find("calL") || maps.Find("Trajectoire"));
}

// A wavelength of 0 or NaN would put an infinity or NaN into the Qz boxes.
TEST_F(Quorin, UpdateRefusesAQzRangeThatIsNotFinite) {
    const double before = Find<TEditReal>(window, "QzMaxBox").GetValue();
    for (const char* typed : {"0", "nan"}) {
        Type(window, "LambdaMinBox", typed);
        Click(window, "UpdateQzButton");
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(testing::HasSubstr("both ends must be finite")))
            << typed;
        EXPECT_EQ(Find<TEditReal>(window, "QzMaxBox").GetValue(), before) << typed;
    }
}

TEST_F(Quorin, TheSimulationPageHandsItsResultsOnByName) {
    curves.Store("FaisceauBlancZULF", Curve({7}));
    curves.Store("Cu20Si", Curve({0.25, 0.25}));
    Type(window, "DataConv2D", "DataQuorin");
    // The order is that of the computation, since later buttons take up spectra that earlier ones
    // stored.
    for (const char* button :
         {"UpdateQzButton", "SimulButton", "ReconstructButton", "COnvolute2DButton", "Convolute1DButton"}) {
        Click(window, button);
    }
    // A white beam of one point leaves a point of the reconstruction without a divisor, and the page says so.
    EXPECT_THAT(dialogs.TakeMessages(),
                testing::ElementsAre(R"(1 of the 110 values of "Reconstructed" are NaN or infinite)"));
    // The largest Qz pairs the largest angle with the shortest wavelength: 4π sin(4°) / 0.2 =
    // 4.3829.
    EXPECT_NEAR(Find<TEditReal>(window, "QzMaxBox").GetValue(), 4.38292851, 1e-7);
    // The white beam's 7 must cancel out again and leave the reflectivity of 0.25.
    EXPECT_NEAR(curves.Get("Reconstructed")(10).value, 0.25, 1e-12);
    EXPECT_EQ(SizesText(maps.Get("Resolution")), "11 × 11");
    EXPECT_EQ(curves.Get("DataQuorinConv1D").nx(), 2);
    EXPECT_EQ(Find<QLabel>(window, "StatusLabel").text(), "Finished");
}

TEST_F(Quorin, TheSimulationPageRefusesWhatLeavesItNothingToComputeAndChangesNothing) {
    curves.Store("FaisceauBlancZULF", Curve({7}));
    curves.Store("Cu20Si", Curve({0.25, 0.25}));
    curves.Store("empty", spectre(0));
    curves.Store("dark", Curve({0}));
    const char* buttons[] = {"UpdateQzButton", "SimulButton", "ReconstructButton", "COnvolute2DButton",
                             "Convolute1DButton"};
    for (const char* button : buttons) Click(window, button);
    // The Qz bin that no angle and wavelength reach is NaN, and the page says so.
    const auto toldOfTheDefaults =
        testing::ElementsAre(R"(1 of the 110 values of "Reconstructed" are NaN or infinite)");
    ASSERT_THAT(dialogs.TakeMessages(), toldOfTheDefaults) << "the defaults compute";
    // Taken after a full run with the defaults, so a refused step that overwrites or clears a
    // result shows up as a difference.
    const auto before = AllSpectra();
    const auto qzRange = [&] {
        return Find<QLineEdit>(window, "QzMinBox").text() + ' ' + Find<QLineEdit>(window, "QzMaxBox").text();
    };
    const QString qzBefore = qzRange();

    struct Case {
        // Each case spoils one box, clicks one button and expects one message that contains the
        // cause.
        QString box;
        QString text;
        const char* button;
        const char* cause;
    };
    std::vector<Case> cases = {
        {"ThetaStepBox", "inf", "SimulButton", "A step of INF does not lead from 0.4 to 4"},
        {"LambdaStepBox", "inf", "ReconstructButton", "A step of INF does not lead from 0.2 to 3"},
        {"QzStepBox", "inf", "ReconstructButton", "A step of INF does not lead from 0.0292"},
        {"LambdaMinBox", "0", "UpdateQzButton",
         "and lambda from 0 to 3 give Qz from 0.0292430347531655 to INF: both ends must be finite, and "
         "lambda must lie above 0"},
        {"LambdaMaxBox", "nan", "UpdateQzButton", "lambda must lie above 0"},
        {"ReflectivitySpectrum", "empty", "SimulButton", "\"empty\" has no points"},
        {"WhiteBeamSpectrum", "empty", "SimulButton", "\"empty\" has no points"},
        {"WhiteBeamSpectrum", "empty", "ReconstructButton", "\"empty\" has no points"},
        {"WhiteBeamSpectrum", "dark", "ReconstructButton", "where the white beam \"dark\" is above 0"},
        {"ReflectivitySpectrum", "empty", "Convolute1DButton", "\"empty\" needs two points"},
    };
    // Every width that is no finite number above 0, or too wide to leave a kernel, for both convolutions.
    for (const char* width : {"0", "", "text", "inf", "1e308", "-1e308", "-5", "nan"}) {
        // 1e308 is finite and above 0, yet it is refused with the same message as the rest.
        cases.push_back({"dTResolutionBox", width, "COnvolute2DButton",
                         "The resolution dT must be a finite width above 0"});
        cases.push_back({"dTResolutionBox", width, "Convolute1DButton",
                         "The resolution dT must be a finite width above 0"});
        cases.push_back({"dLResolutionBox", width, "COnvolute2DButton",
                         "The resolution dl/l must be a finite width above 0"});
    }
    for (const auto& [box, text, button, cause] : cases) {
        const QString kept = Find<QLineEdit>(window, box).text();
        Type(window, box, text);
        Click(window, button);
        EXPECT_THAT(dialogs.TakeMessages(), testing::ElementsAre(testing::HasSubstr(cause)))
            << box.toStdString() << " " << text.toStdString() << " " << button;
        EXPECT_TRUE(AllSpectra() == before && qzRange() == qzBefore)
            << box.toStdString() << " " << text.toStdString() << " " << button;
        // The cases share one window, so each must hand the next the defaults back.
        Type(window, box, kept);
    }
    // Ten cases by hand and three for each of the eight widths: 10 + 8 × 3 = 34.
    EXPECT_EQ(cases.size(), 34U);
    for (const char* button : buttons) Click(window, button);
    EXPECT_THAT(dialogs.TakeMessages(), toldOfTheDefaults) << "the defaults compute again";
}

TEST_F(Quorin, TheSlitWindowRedrawsTheGraphs) {
    // The name is typed before anything is plotted, so the points can reach the chart only if
    // plotting redraws the graph window.
    Type(Open<Tgraph1dform>(), "cocourbe1", "resolution");
    Click(Open<TResolutionFonctionForm>(), "PlotButton");
    EXPECT_EQ(Find<TChart1D>(Open<Tgraph1dform>(), "Chart1").model().series[0].data.points.size(), 41U);
}

}  // namespace
}  // namespace korvane
