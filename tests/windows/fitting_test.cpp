/*
 * Operates the fitting window by its named controls and checks what it shows, logs and stores:
 * formula fits, small-angle fits, model plots and the magnetic page. The fixture enters a small
 * problem with a known answer, and the tests change single entries from there. A click on a fit
 * button returns when the fit has ended, yet the window handles events meanwhile. Tests that
 * interrupt a fit therefore queue a zero timer before the click, and its code runs inside the fit.
 * Spectra pass between steps through the workbench's lists, where one command's output can be the
 * next one's data.
 */
#include "base/text.h"
#include "support/workbench_test.h"
#include "windows/fitting/columns.h"
#include "windows/fitting/fitting_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Fitting : public WorkbenchTest {
protected:
    // The points lie on A*X+B with A = 2E-5 and B = 3 for X = 0 to 3, so a fit has an exact
    // answer.
    Fitting() {
        workbench().spectra1D().Store("line", Curve({3, 3.00002, 3.00004, 3.00006}));
        Type(window, "ChoixSpectre1D", "line");
        Type(window, "MyFunction", "A*X+B");
        Type(window, "paramnumberbox", "2");
        // These two counts set the sizes expected below. 8 gives 8 points along a curve and 2·8 +
        // 1 = 17 along an axis that runs to both sides of 0; 5 likewise gives 11 layers in a
        // volume.
        Type(window, "NbPtsQrBox", "8");
        Type(window, "NbPtsQzBox", "5");
    }

    // The cast is not checked at run time, so the name must be that of a control really built as a
    // MemoColumn.
    MemoColumn& Memo(const QString& name) {
        return static_cast<MemoColumn&>(Find<QPlainTextEdit>(window, name));
    }
    // Joins two properties because line edits and labels have "text" while memos have "plainText".
    // The one that a control lacks reads as an empty string, so a single helper serves them all.
    std::string Text(const QString& name) {
        const QWidget& control = Find(window, name);
        return (control.property("text").toString() + control.property("plainText").toString()).toStdString();
    }
    QColor StatusColour() {
        return Find<QLabel>(window, "FittingStatus").palette().color(QPalette::WindowText);
    }
    void Tick(const QString& name, int row) {
        Find<QListWidget>(window, name).item(row)->setCheckState(Qt::Checked);
    }

    /// The spectra that the command adds, as "name size".
    std::vector<std::string> AddedBy(const QString& command) {
        // Empties both lists before the click, so whatever they hold afterwards came from the
        // command. This also removes the fixture's "line". The 3D list is left alone.
        const auto lists = {&workbench().spectra1D(), &workbench().spectra2D()};
        for (spectlist* list : lists) *list = spectlist("");
        Click(window, command);
        std::vector<std::string> added;
        // Curves are listed before maps, whatever order the command stored them in; expected
        // results must follow that order.
        for (const spectlist* list : lists) {
            for (const std::string& name : list->Names())
                added.push_back(name + ' ' + SizesText(list->Get(name)));
        }
        EXPECT_EQ(Text("FittingStatus"), "Idle");
        EXPECT_EQ(StatusColour().green(), 128) << "a model plot ends in green";
        return added;
    }

    TFittingForm& window = Open<TFittingForm>();
};

TEST_F(Fitting, AFormulaFitShowsLogsAndCopiesItsResult) {
    Type(window, "IterMaxBox", "250");
    Choose(window, "RadioGroup1", "Levenberg");
    Click(window, "FitBouton");

    EXPECT_EQ(StatusColour().red(), 200) << "a fit leaves the colour that the status had, red at the start";
    EXPECT_THAT(Text("Memo2"), testing::MatchesRegex("Parameters given by Marquart\n[-.0-9E]+\n[.0-9]+"));
    EXPECT_THAT(Text("log"), StartsWith("Marquardt\n"));
    // A log line ends with two tabs and the same stop reason that the window shows.
    EXPECT_THAT(LogLines().back(), testing::EndsWith("\t\t" + Text("StopReasonBox")));
    EXPECT_EQ(Find<QProgressBar>(window, "ProgressBar").text(), "100%");
    EXPECT_NEAR(workbench().spectra1D().Get("FitFunc")(3).value, 3.00006, 1e-9);
    EXPECT_NEAR(workbench().spectra1D().Get("DiffFunc")(3).value, 0, 1e-9);

    // Looking at the start values does not lose the fitted ones.
    Click(window, "PlotButton");
    // The start values are A = 50 and B = 60, so the plot overwrites the fitted curve in FitFunc
    // with one that is 210 at X = 3.
    EXPECT_EQ(workbench().spectra1D().Get("FitFunc")(3).value, 3 * 50 + 60);
    // Raising the count to 6 after the fit leaves four parameters without a fitted value. The copy
    // must still bring over the two that were fitted and put 0 in the other rows.
    Type(window, "paramnumberbox", "6");
    Click(window, "CopyButton");
    EXPECT_EQ(Text("Memo1"), "2E-5\n3.0000\n0\n0\n0\n0");
    EXPECT_EQ(Find<QListWidget>(window, "CheckListBox1").item(5)->text(), "M");
}

TEST_F(Fitting, LevenbergNamesASingularStop) {
    // C is not in the formula, so the damped Newton system has a row of zeros.
    Type(window, "paramnumberbox", "3");
    // One start value for each of the three parameters; the 7 belongs to C, which the formula
    // never uses.
    Memo("Memo1").SetLines({"100", "-50", "7"});
    Choose(window, "RadioGroup1", "Levenberg");
    Click(window, "FitBouton");
    EXPECT_EQ(Text("StopReasonBox"), "Singular");
    EXPECT_THAT(LogLines().back(), testing::EndsWith("\t\tSingular"));
}

TEST_F(Fitting, TheGaussian2DPresetSpansBothAxes) {
    Click(window, "Gaussian2D1");
    Choose(window, "ChoixDim", "2D");
    Type(window, "paramnumberbox", "5");
    // Height 8, then centre and full width at half height for x (10, 4) and for y (20, 6). The
    // point (12, 23) lies half a width from the centre on both axes, and each axis halves the
    // height: 8 / 2 / 2 = 2.
    Memo("Memo1").SetLines({"8", "10", "4", "20", "6"});
    Click(window, "Calculate1");
    EXPECT_NEAR(workbench().spectra2D().Get("FitFunc")(12, 23).value, 8 / 4.0, 1e-3);
}

TEST_F(Fitting, AFitThatCannotBeDoneSaysWhyAndStoresNothing) {
    // Returns the messages of one refused click, after checking that the status is back to Idle
    // and that no FitFunc was stored on the way.
    const auto refusal = [&](const char* button) {
        Click(window, button);
        EXPECT_EQ(Text("FittingStatus"), "Idle");
        EXPECT_EQ(workbench().spectra1D().Find("FitFunc"), nullptr);
        return dialogs.TakeMessages();
    };
    // With the start value A = 50 this is the root of a negative number. From here on entries are
    // not put back, so later messages must win over causes still in place: "absent" is reported
    // although the formula "(A" is still broken, and 3D although the data are still absent.
    Type(window, "MyFunction", "sqrt(-A)");
    EXPECT_THAT(refusal("FitBouton"), ElementsAre(HasSubstr("not a finite number")));
    Type(window, "MyFunction", "(A");
    EXPECT_THAT(refusal("FitBouton"), ElementsAre(HasSubstr("Missing brackets")));
    Type(window, "ChoixSpectre1D", "absent");
    EXPECT_THAT(refusal("Lancerfit1"), ElementsAre(HasSubstr("absent")));
    Choose(window, "ChoixDim", "3D");
    EXPECT_THAT(refusal("FitBouton"), ElementsAre("Not implemented yet"));
    // Two parameters are set but the column now has one line, so the second start value is what
    // the message must name.
    Memo("Memo1").SetLines({"1"});
    EXPECT_THAT(refusal("PlotButton"), ElementsAre(HasSubstr("Initial Values, line 2")));

    EXPECT_THAT(refusal("Button3"), ElementsAre("You need to fit at least 1 parameter"));
    // Ticking a parameter clears the first obstacle, and the next one shows: the spectrum MyData,
    // which this page fits, does not exist yet.
    Tick("FitSANSparamCheckListBox", 2);
    EXPECT_THAT(refusal("Button3"), ElementsAre(HasSubstr("MyData")));
    Choose(window, "FitDataAsBox", "GISANS");
    EXPECT_THAT(refusal("Button3"), ElementsAre("Not implemented yet"));
}

TEST_F(Fitting, AFitOfACurveWithNoPointsIsRefusedOnBothPagesAndChangesNothing) {
    // These spectra exist but have no points, which is a different case from a name that cannot be
    // found. The formula page fits the chosen curve and the small-angle page fits MyData, so both
    // must be empty.
    workbench().spectra1D().Store("empty", spectre(0));
    workbench().spectra1D().Store("MyData", spectre(0));
    Type(window, "ChoixSpectre1D", "empty");
    Tick("FitSANSparamCheckListBox", 2);
    // Taken before the clicks, to show that a refused fit neither touches the start values nor
    // adds a log line.
    const std::string memo = Text("Memo1");
    const std::size_t logLines = LogLines().size();
    for (const char* method : {"simplex", "Levenberg"}) {
        Choose(window, "RadioGroup1", method);
        for (const char* button : {"FitBouton", "Button3"}) {
            Click(window, button);
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("nothing to fit"))) << button;
        }
    }
    EXPECT_EQ(Text("Memo1"), memo);
    EXPECT_EQ(Text("Memo2"), "");
    EXPECT_EQ(Text("StopReasonBox"), "stop reason");
    EXPECT_EQ(Text("StopReasonSANSbox"), "stop reason");
    EXPECT_EQ(Text("OutputSANSMemo"), "");
    EXPECT_EQ(LogLines().size(), logLines);
    EXPECT_EQ(workbench().spectra1D().Find("FitFunc"), nullptr);
}

TEST_F(Fitting, ARunningFitOutlivesItsDataRefusesASecondAndStops) {
    // The timer cannot fire before events are handled, which happens inside the fit started
    // further down. Its code deletes the data under the running fit, tries another fit and a plot,
    // and then stops the run with the button of the other page.
    QTimer::singleShot(0, [&] {
        workbench().spectra1D().DeleteByName("line");
        Click(window, "Button3");
        Click(window, "PlotFormFactordetectorbasis1");
        EXPECT_EQ(Text("FittingStatus"), "Fitting in progress");
        Click(window, "StopSANSbutton");
    });
    Click(window, "FitBouton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("still running")));
    // The fit makes ten runs, and the bar stands at 10 because it stopped after the first.
    EXPECT_EQ(Find<QProgressBar>(window, "ProgressBar").value(), 10);
    // The curve has all 4 points of "line" although that spectrum is gone, so the fit cannot
    // depend on the list entry once it runs.
    EXPECT_EQ(workbench().spectra1D().Get("FitFunc").nx(), 4);
    EXPECT_EQ(Text("FittingStatus"), "Idle");

    // The data now come from the very spectrum that the fit will overwrite. Reaching 100 also
    // shows that the earlier stop does not carry over into the next fit.
    Type(window, "ChoixSpectre1D", "FitFunc");
    Click(window, "FitBouton");
    EXPECT_EQ(Find<QProgressBar>(window, "ProgressBar").value(), 100);
}

TEST_F(Fitting, StopEndsEitherFitAtOnceAndKeepsItsBestValues) {
    // Without a tolerance each of the ten runs would take 300,000 iterations.
    Type(window, "toleranceBox", "0");
    Type(window, "IterMaxBox", "3000000");
    Choose(window, "RadioGroup1", "simplex");
    // Starts at -1, a value the bar would not show, so a timer that never fired cannot pass for a
    // stop at 0.
    int progressAtStop = -1;
    QTimer::singleShot(0, [&] {
        progressAtStop = Find<QProgressBar>(window, "ProgressBar").value();
        Click(window, "StopButton");
    });
    Click(window, "FitBouton");
    EXPECT_EQ(progressAtStop, 0) << "STOP was heard during the first run";
    EXPECT_EQ(Text("StopReasonBox"), "Stopped");
    EXPECT_THAT(Text("Memo2"), testing::MatchesRegex("Parameters given by Simplex\n[-.0-9E]+\n[-.0-9E]+"));
    EXPECT_THAT(LogLines().back(), testing::EndsWith("\t\tStopped"));
    EXPECT_LT(Find<TEditReal>(window, "EcartBox").GetValue(), 1e-6);
    // The bound is 1e-3, not the 1e-9 asked of a finished Levenberg fit, since a stopped run only
    // has the best values found so far.
    EXPECT_NEAR(workbench().spectra1D().Get("FitFunc")(3).value, 3.00006, 1e-3);

    Choose(window, "ObjectType", "Sphere");
    // The model plot is stored under the name that the small-angle fit reads, so the plot made at
    // the default radius of 25 becomes the data.
    Type(window, "FQbox", "MyData");
    Click(window, "Plotformfactoreigenaxis1");
    // Starts the fit off the answer, at 24 instead of 25. Wherever the stop falls, the kept radius
    // should begin with 24 or 25, which is what the patterns below accept.
    Memo("MemoParams").SetLine(2, "24");
    Tick("FitSANSparamCheckListBox", 2);
    QTimer::singleShot(0, [&] { Click(window, "StopSANSbutton"); });
    Click(window, "Button3");
    EXPECT_EQ(Text("StopReasonSANSbox"), "Stopped");
    EXPECT_THAT(LogLines().back(), testing::MatchesRegex("2[45][.0-9]*\t\tStopped"));
    // Rows of parameters that are not fitted stay blank, so the value of row 2 follows two line
    // breaks.
    EXPECT_THAT(Text("OutputSANSMemo"), testing::MatchesRegex("\n\n2[45][.0-9]*\n*"));
}

TEST_F(Fitting, QuittingEndsARunningFitAtOnceOnItsBestValues) {
    Type(window, "toleranceBox", "0");
    Type(window, "IterMaxBox", "3000000");
    Choose(window, "RadioGroup1", "simplex");
    // Set before the fit starts, because the question is asked from inside it, when the timer
    // closes the frame.
    dialogs.reply = QMessageBox::Yes;
    int progressAtQuit = -1;
    QTimer::singleShot(0, [&] {
        progressAtQuit = Find<QProgressBar>(window, "ProgressBar").value();
        EXPECT_TRUE(frame().close());
    });
    Click(window, "FitBouton");
    EXPECT_EQ(progressAtQuit, 0) << "the quit was heard during the first run";
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("DO YOU WANT TO QUIT THE PROGRAM ?"));
    // The window's controls can still be read here: closing the frame ends the fit but does not
    // destroy the window.
    EXPECT_EQ(Text("StopReasonBox"), "Stopped");
    EXPECT_THAT(LogLines().back(), testing::EndsWith("\t\tStopped"));
    EXPECT_LT(Find<TEditReal>(window, "EcartBox").GetValue(), 1e-6);
    EXPECT_NEAR(workbench().spectra1D().Get("FitFunc")(3).value, 3.00006, 1e-3);
}

TEST_F(Fitting, AResultNeedsAName) {
    EXPECT_FALSE(Find(window, "CheckListBox1").isEnabled()) << "every parameter is fitted";
    // Each row pairs a box that names a result with the label its message must use and a command
    // that stores under that name.
    const struct {
        const char* box;
        const char* label;
        const char* command;
    } cases[] = {
        {"MyFunctionSpectrum", "Out function", "FitBouton"},
        {"DiffSpectrum", "Diff. spectr.", "PlotButton"},
        {"FQbox", "F(Q)", "PlotFormFactordetectorbasis1"},
        {"SANSdataBox", "I(Q)", "DWBAburied1"},
    };
    for (const auto& [box, label, command] : cases) {
        // Kept and typed back after the two blank entries, so that just one name is blank at a
        // time and the message can be tied to it.
        const QString text = Text(box).c_str();
        for (const char* blank : {"", "  "}) {
            Type(window, box, blank);
            Click(window, command);
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(label))) << command;
        }
        Type(window, box, text);
    }
    // A fit or plot with two results must check both names before it stores either: a blank
    // difference name may not leave a FitFunc behind.
    for (const spectlist* list : {&workbench().spectra1D(), &workbench().spectra2D()}) {
        for (const std::string& name : list->Names()) EXPECT_FALSE(Trim(name).empty());
        EXPECT_EQ(list->Find("FitFunc"), nullptr);
    }
}

TEST_F(Fitting, ASmallAngleFitFindsThePlottedModelAgain) {
    Choose(window, "ObjectType", "Sphere");
    Type(window, "IncQrBox", "0.02");
    Type(window, "FQbox", "MyData");
    // Gives the radius, row 2, a spread of 3 around its default of 25. The plot made with it
    // becomes the data to fit.
    Tick("DistrParamsCheckList", 2);
    Memo("SigmaParams").SetLine(2, "3");
    Click(window, "Plotformfactoreigenaxis1");

    // Moves both start values off the answer, to 24 and 2. The two lists below then free the
    // radius and its spread, and the fit must come back to 25 and 3.
    Memo("MemoParams").SetLine(2, "24");
    Memo("SigmaParams").SetLine(2, "2");
    Tick("FitSANSparamCheckListBox", 2);
    Tick("FitSANSparamDistBox", 2);
    Click(window, "Button3");
    // Two blank rows, the radius, then 11 more line breaks: 14 rows, of which just the fitted one
    // is filled.
    EXPECT_EQ(Text("OutputSANSMemo"), "\n\n25" + std::string(11, '\n'));
    EXPECT_THAT(Text("OutputSANSsigmaMemo"), StartsWith("\n\n3\n"));
    EXPECT_THAT(Text("EcartBoxSANS"), testing::MatchesRegex(".\\.....E[-+].."));
    EXPECT_EQ(LogLines().back(), "25\t3\t\t" + Text("StopReasonSANSbox"));
    // The fit reports in its own columns and leaves the entries alone; they change when the copy
    // button is pressed, and then just in the fitted rows.
    EXPECT_EQ(Memo("MemoParams").NumberAt(2), 24);

    Click(window, "CopySANSvaluesButton");
    EXPECT_THAT(Text("MemoParams"), StartsWith("0\n0\n25\n100\n"));
    EXPECT_THAT(Text("SigmaParams"), StartsWith("0\n0\n3\n0\n"));
}

TEST_F(Fitting, EachPlotStoresItsSpectraOrSaysWhyNot) {
    // Each case gives the kind of plot, the button, the spectra it must add with their sizes, and
    // the messages it must raise. The counts in the messages follow from the sizes: 8 × 17 = 136
    // and 17 × 17 = 289.
    const struct {
        const char* dimension;
        const char* command;
        std::vector<std::string> added;
        std::vector<std::string> messages;
    } cases[] = {
        {"1D Qr",
         "Plotformfactoreigenaxis1",
         {"Fq 8"},
         {R"("Cylinder" is ambiguous in eigenaxis, use "disk")",
          R"(Every one of the 8 values of "Fq" is 0)"}},
        {"1D Qr", "AnalyticalSQPercusYevick1", {"SqPY 8"}},
        {"1D Qr", "PlotFQxSQ1", {"SqPY 8", "Fq 8", "SANS 8"}},
        {"1D Qr", "SQxlambdagate1", {"SqPY 8", "SqPYg 8"}},
        {"1D Qr", "DiffusescatteringFQFQ1", {}, {"This plot is made in 2D only"}},
        {"1D Qr",
         "FQeigenaxis1",
         {},
         {"1D spectra with magnetization are ambiguous ; expect anisotropies !"}},
        {"1D Qr", "w1", {}, {"No distribution in omega"}},
        {"1D Qr", "PlotRandT1", {"R 5", "T 5"}},
        {"1D Qr", "PlotARandAT1", {"R 5", "T 5"}},
        {"1D Qr", "Reflectivityresolution1", {"Ref 8 × 17"}},
        // A plot that holds nothing but 0 says so.
        {"1D Qr",
         "DWBAburied1",
         {"SqPY 8", "SANS 8 × 17", "Ti²Tf² 8 × 17"},
         {"Every one of the 136 values of \"SANS\" is 0\nEvery one of the 136 values of \"Ti²Tf²\" is 0"}},
        {"1D Qr",
         "DWBAsurface",
         {"SqPY 8", "SANS 8 × 17", "DWBA1 8 × 17", "DWBA2 8 × 17", "DWBA3 8 × 17", "DWBA4 8 × 17",
          "Qz 8 × 17"},
         {"Every one of the 136 values of \"SANS\" is 0\nEvery one of the 136 values of \"DWBA1\" is 0\n"
          "Every one of the 136 values of \"DWBA2\" is 0\nEvery one of the 136 values of \"DWBA3\" is 0\n"
          "Every one of the 136 values of \"DWBA4\" is 0"}},
        {"1D Qr", "Reflectioninsideacylinder1", {"SANS 17 × 17", "SANS_R 17 × 17", "SANS_T 17 × 17"}},
        {"1D Qr", "avecSQvectoriel1", {}, {"Your structure factor does not exist"}},
        {"2D (Qx,Qy)", "PlotFormFactordetectorbasis1", {"Fq 17 × 17"}},
        {"2D (Qx,Qy)", "PlotFQxSQ1", {"SqPY 8", "Fq 17 × 17", "SANS 17 × 17"}},
        // Without a distribution, <|F(Q)|²> and |<F(Q)>|² are equal.
        {"2D (Qx,Qy)",
         "DiffusescatteringFQFQ1",
         {"Diffuse 17 × 17"},
         {R"(Every one of the 289 values of "Diffuse" is 0)"}},
        {"2D (Qx,Qy)", "FQeigenaxis1", {"FqM 17 × 17"}},
        {"2D (Qx,Qy)", "FnQFmQdetectorbasis1", {"FqUP 17 × 17", "FqDO 17 × 17", "FqNM 17 × 17"}},
    };
    for (const auto& [dimension, command, added, messages] : cases) {
        Choose(window, "DimRadioGroup", dimension);
        // The click happens inside AddedBy, so the messages can be compared only after this line.
        EXPECT_EQ(AddedBy(command), added) << command;
        EXPECT_EQ(dialogs.TakeMessages(), messages) << command;
    }
    EXPECT_EQ(Memo("MemoParams").NumberAt(0), 89.23);
    EXPECT_THAT(Text("Thetaclabel"), StartsWith("0.8102"));

    Type(window, "StructureFactorBox", "absent");
    EXPECT_THAT(AddedBy("PlotFQxSQ1"), ElementsAre());
    Choose(window, "DimRadioGroup", "1D Qr");
    // Row 9 is lambda, which now has a distribution that can be plotted.
    Tick("DistrParamsCheckList", 9);
    EXPECT_THAT(AddedBy("lambda1"), ElementsAre("Distr_lambda 5"));
    EXPECT_THAT(AddedBy("PlotFormFactordetectorbasis1"), ElementsAre());
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("absent"), HasSubstr("are ambiguous")));
}

TEST_F(Fitting, AModelPlotRefusesEntriesOutsideItsDomainAndChangesNothing) {
    // The magnetization is given as three volumes with a common prefix; the name typed below is
    // just that prefix, "w".
    for (const auto& [name, value] : {std::pair{"wx", 2}, {"wy", 3}, {"wz", 6}}) {
        for (spectrepoint& cell : workbench().spectra3D().NewSpectrum(name, 2, 2, 9).data())
            cell.value = value;
    }
    Type(window, "ChoixSpectre", "w");
    Memo("MemoParams").SetLine(0, "60");  // tubes tilted towards the beam
    const char* commands[] = {"PlotFormFactordetectorbasis1",
                              "AnalyticalSQPercusYevick1",
                              "PlotRandT1",
                              "Reflectivityresolution1",
                              "DWBAburied1",
                              "DWBAsurface",
                              "Reflectioninsideacylinder1",
                              "CalculInductionButton"};
    // Runs every command once with valid entries, so the lists already hold their results. A
    // refused command that overwrote part of a result would then differ from the snapshot.
    for (const char* command : commands) Click(window, command);
    // The two DWBA plots of these defaults hold nothing but 0, which they tell.
    const auto toldOfTheDefaults = ElementsAre(HasSubstr("\"Ti²Tf²\" is 0"), HasSubstr("\"DWBA4\" is 0"));
    ASSERT_THAT(dialogs.TakeMessages(), toldOfTheDefaults) << "the defaults compute";
    const auto before = AllSpectra();
    ASSERT_EQ(before.size(), 36U) << "the workbench's own spectra and those of the eight commands";

    // A row of the parameter table is typed as "row=text"; any other entry names a box.
    const struct {
        const char* entry;
        const char* text;
        const char* command;
        const char* cause;
    } cases[] = {
        {"2=nan", "", "PlotFormFactordetectorbasis1", "radius is NAN"},
        {"2=1e308", "", "PlotFormFactordetectorbasis1", "These parameters and data give NAN at (0.005, 0)"},
        {"3=-inf", "", "PlotFormFactordetectorbasis1", "length is -INF"},
        {"PackingDensityBox", "1", "AnalyticalSQPercusYevick1",
         "packing density must lie from 0 up to below 1, not 1"},
        {"PackingDensityBox", "1e308", "AnalyticalSQPercusYevick1", "packing density"},
        {"PackingDensityBox", "nan", "PlotFQxSQ1", "packing density"},
        {"PackingDensityBox", "-5", "DWBAburied1", "packing density must lie from 0 up to below 1, not -5"},
        {"SigmaBox", "1e308", "AnalyticalSQPercusYevick1", "Too many oscillations"},
        {"IncQrBox", "1e308", "AnalyticalSQPercusYevick1", "A Q step of 1E308 over 8 points"},
        {"IncQrBox", "1e308", "PlotFormFactordetectorbasis1", "A Q step of 1E308 over 8 points"},
        {"9=0", "", "PlotRandT1", "lambda must be above 0, not 0"},
        {"9=nan", "", "PlotRandT1", "lambda is NAN"},
        {"9=0", "", "Reflectivityresolution1", "lambda must be above 0, not 0"},
        {"9=-1", "", "DWBAsurface", "lambda must be above 0, not -1"},
        {"2=inf", "", "rayon1", "radius is INF"},
        {"ThetaInBox", "nan", "DWBAburied1", "angle θ is NAN"},
        {"ThetaInBox", "nan", "DWBAsurface", "angle θ is NAN"},
        {"ThetaInBox", "inf", "Reflectivityresolution1", "angle θ is INF"},
        {"nSbox", "0", "PlotRandT1", "substrate's Nb must be a finite number above 0, not 0"},
        {"nSbox", "text", "PlotRandT1", "substrate's Nb"},
        {"nSbox", "-5", "PlotARandAT1", "substrate's Nb must be a finite number above 0, not -5"},
        {"nSbox", "nan", "DWBAburied1", "substrate's Nb"},
        {"dQxBox", "nan", "Reflectivityresolution1", "dQx and dQy"},
        {"0=0", "", "Reflectioninsideacylinder1",
         "No ray that the tubes reflect or transmit falls on the map"},
        {"TubesDensityBox", "inf", "Reflectioninsideacylinder1", "These parameters and data give INF"},
        {"CellStepBox", "nan", "CalculInductionButton", "CellStepBox is NAN: a finite number is needed"},
        {"CellStepBox", "1e308", "CalculInductionButton", "beyond the range of numbers"},
        {"CellStepBox", "-1e308", "CalculInductionButton", "beyond the range of numbers"},
        {"VolMultiplierBox", "1e308", "CalculInductionButton", "A volume multiplier of 1E308"},
    };
    for (const auto& [entry, text, command, cause] : cases) {
        const QString where = entry;
        const bool inTable = where.contains('=');
        // "2=1e308" gives row 2 and the text 1e308. For a box name this yields 0, which is not
        // used.
        const int row = where.section('=', 0, 0).toInt();
        // 17 significant digits bring a double back exactly, so restoring the row leaves no
        // rounding behind for the next case.
        const QString kept =
            inTable ? QString::number(Memo("MemoParams").NumberAt(row), 'g', 17) : Text(entry).c_str();
        if (inTable) {
            Memo("MemoParams").SetLine(row, where.section('=', 1));
        } else {
            Type(window, entry, text);
        }
        Click(window, command);
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(cause)))
            << entry << ' ' << text << ' ' << command;
        EXPECT_TRUE(AllSpectra() == before) << entry << ' ' << text << ' ' << command;
        // Puts the entry back, so each case has a single bad value and its message has one
        // possible cause.
        if (inTable) {
            Memo("MemoParams").SetLine(row, kept);
        } else {
            Type(window, entry, kept);
        }
    }
    for (const char* command : commands) Click(window, command);
    EXPECT_THAT(dialogs.TakeMessages(), toldOfTheDefaults) << "the defaults compute again";
}

TEST_F(Fitting, AVolumeIsAnnouncedOnceItIsStored) {
    std::string sizes;
    // The handler looks the volume up while the signal is being delivered, so it must already be
    // in the list when the signal is sent.
    QObject::connect(&window, &TFittingForm::volumeStored,
                     [&] { sizes = SizesText(workbench().spectra3D().Get("Fq")); });
    Choose(window, "DimRadioGroup", "3D (Qx,Qy,Qz)");
    Click(window, "Plotformfactoreigenaxis1");
    EXPECT_EQ(sizes, "17 × 17 × 11");
    // The volume window must offer the new volume in its own box without being told by this test.
    EXPECT_GE(Find<QComboBox>(Find(frame(), "Graph4DForm"), "ChoixSpectre3D").findText("Fq"), 0);
}

TEST_F(Fitting, TheMagneticPageNamesTheComponentsAfterAWire) {
    // The magnetization (2, 3, 6) has the whole length √(4 + 9 + 36) = 7, and its three parts
    // differ, so a swapped component shows at once.
    for (const auto& [name, value] : {std::pair{"wx", 2}, {"wy", 3}, {"wz", 6}}) {
        for (spectrepoint& cell : workbench().spectra3D().NewSpectrum(name, 2, 2, 9).data())
            cell.value = value;
    }
    Type(window, "ChoixSpectre", "w");
    for (const char* button : {"CutB3DButton", "CalculInductionButton", "Test"}) Click(window, button);

    const spectlist& maps = workbench().spectra2D();
    const auto at = [&](const char* name) { return maps.Get(name)(1, 0).value; };
    // The wire lies along x: the x part, 2, becomes z, the y part, 3, becomes r, and the z part,
    // 6, becomes t. The cut and the maps with a "c" in their names must agree on this.
    EXPECT_THAT(
        (std::array{at("w_M"), at("w_Mz"), at("w_Mr"), at("w_Mt"), at("w_Mcz"), at("w_Mcr"), at("w_Mct")}),
        ElementsAre(7, 2, 3, 6, 2, 3, 6));
    EXPECT_EQ(maps.Get("w_Mcz")(0, 0).value, 0) << "outside the field";
    EXPECT_DOUBLE_EQ(at("w_B"), std::hypot(at("w_Bz"), at("w_Br"), at("w_Bt")));
    EXPECT_THAT(LogLines().back(), testing::MatchesRegex("[-.0-9]+  [-.0-9]+  [-.0-9]+"));
}

}  // namespace
}  // namespace korvane
