/*
 * Exercises the 1D curve window through its real widgets: cursors, integrals, zoom, formulas,
 * files, deletion, printing and the clipboard. The fixture stores a five-point curve named peak,
 * shows it as curve A, and keeps references to the window, its chart and the list of 1D spectra. A
 * test changes the list or clicks a command, then reads the text boxes, the chart's model or the
 * files written. A change made straight in the list reaches the chart only after a replot, a
 * redraw or a new pick, so the order of these calls matters. File dialogs get their answer before
 * the click that opens them.
 */
#include <QClipboard>
#include <QMimeData>

#include "base/text.h"
#include "formats/binary_format.h"
#include "formats/nexus_format.h"
#include "formats/old_format.h"
#include "platform/printing.h"
#include "support/pictures.h"
#include "support/workbench_test.h"
#include "windows/curves/graph1d_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Member initialisers run before the constructor's body and in the order of declaration, so the
// list and the open window are ready when the body fills them, and chart must stay below window.
class Graph1D : public WorkbenchTest {
protected:
    Graph1D() {
        // The image window's first cut would share the chart.
        list.NewSpectrum("C1V", 0);
        window.ReplotAll();
        list.Store("peak", Curve({1, 2, 40, 8, 16}, {0, 0.5, 1.2345678, 2, 3})).monitor = 900;
        Pick(window, "cocourbe1", "peak");
    }

    // Only x decides which point a cursor takes. The height of 20 just has to lie within the
    // plotted range.
    void ClickAt(double x, Qt::MouseButton button) {
        QTest::mouseClick(&chart, button, {}, chart.PixelOf({x, 20}).toPoint());
    }
    QString Text(const QString& box) { return Find<QLineEdit>(window, box).text(); }
    // Indices 0 to 3 are curves A to D, and the imaginary part of curve i stands at i + 4.
    const PlottedSeries& Series(int index) { return chart.model().series[index].data; }

    spectlist& list = workbench().spectra1D();
    Tgraph1dform& window = Open<Tgraph1dform>();
    TChart1D& chart = Find<TChart1D>(window, "Chart1");
};

TEST_F(Graph1D, CursorsSnapToCurveAAndBoundTheIntegralAndTheZoom) {
    ClickAt(0.6, Qt::LeftButton);
    ClickAt(1.9, Qt::RightButton);
    EXPECT_EQ(Text("PosCurseurRouge"), "0.5000000");
    EXPECT_EQ(Text("Edit4"), "8.00000000");
    // The point of the left cursor is left out and that of the right one is counted: 40 + 8 = 48,
    // without the 2 at x = 0.5.
    EXPECT_EQ(Text("IntegralBox"), "48");

    Click(window, "SpinButton1Up");
    EXPECT_EQ(Text("PosCurseurRouge"), "1.2346000");
    Click(window, "SpeedButton6");
    // The box shows 1.2346000, yet the zoom starts at 1.2345678: the limits come from the cursor's
    // point, not from the rounded text.
    EXPECT_THAT(chart.ranges().x, FieldsAre(1.2345678, 2));
    Click(window, "SpeedButton5");
    EXPECT_THAT(chart.ranges().x, FieldsAre(0, 3));

    Pick(window, "CalculationCombo", "Total counts");
    // The whole curve, whatever the cursors: 1 + 2 + 40 + 8 + 16.
    EXPECT_EQ(Text("IntegralBox"), "67");
    Pick(window, "CalculationCombo", "Monitor counts");
    EXPECT_EQ(Text("IntegralBox"), "900");
}

TEST_F(Graph1D, TheIntegralRunsFromPointToPointOfTheCursorsAndFollowsEachStep) {
    // x = 0.1 i puts x[3] at 0.30000000000000004 and x[7] at 0.7000000000000001, which the boxes round.
    std::vector<double> x, y;
    for (int i = 0; i < 10; ++i) {
        x.push_back(i * 0.1);
        // Powers of two make each sum tell exactly which points went into it.
        y.push_back(std::ldexp(1.0, i));
    }
    list.Store("peak", Curve(y, x));
    window.ReplotAll();
    ClickAt(0, Qt::LeftButton);
    ClickAt(0.3, Qt::RightButton);
    EXPECT_EQ(Text("PosCurseurBleu"), "0.3000000");
    // 2 + 4 + 8. Bounds read back from the boxes would stop at 0.3, just short of x[3], and give
    // 6.
    EXPECT_EQ(Text("IntegralBox"), "14");
    Click(window, "SpinButton2Up");
    EXPECT_EQ(Text("IntegralBox"), "30");
    for (int step = 0; step < 7; ++step) Click(window, "SpinButton1Up");
    for (int step = 0; step < 5; ++step) Click(window, "SpinButton2Up");
    EXPECT_EQ(Text("PosCurseurRouge"), "0.7000000");
    // 256 + 512, the points after x[7] up to x[9]. A lower bound of 0.7 taken from the box would
    // let x[7] in and add 128.
    EXPECT_EQ(Text("IntegralBox"), "768");
}

TEST_F(Graph1D, AnotherCurveIsIntegratedBetweenTheCursorsPointsButForRounding) {
    // A lists x as typed, 0.3 and 0.7; B computes them as 0.1 i, 0.30000000000000004 and 0.7000000000000001.
    const std::vector<double> typed = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    std::vector<double> computed, y;
    for (int i = 0; i < 10; ++i) {
        computed.push_back(i * 0.1);
        y.push_back(std::ldexp(1.0, i));
    }
    list.Store("peak", Curve(y, typed));
    list.Store("copy", Curve(y, computed));
    window.ReplotAll();
    Pick(window, "cocourbe2", "copy");
    // The cursors still snap to curve A, while the sum is now taken over B.
    Pick(window, "CourbeAintegrerBox", "B");
    ClickAt(0, Qt::LeftButton);
    ClickAt(0.3, Qt::RightButton);
    EXPECT_EQ(Text("IntegralBox"), "14");
    for (int step = 0; step < 3; ++step) Click(window, "SpinButton1Up");
    for (int step = 0; step < 4; ++step) Click(window, "SpinButton2Up");
    EXPECT_EQ(Text("PosCurseurBleu"), "0.7000000");
    // 16 + 32 + 64 + 128, points 4 to 7 of B. An exact comparison with A's 0.3 and 0.7 would take
    // points 3 to 6 instead and give 120.
    EXPECT_EQ(Text("IntegralBox"), "240");
}

TEST_F(Graph1D, AScaleHoldsForThatCurveInEveryWindow) {
    Click(frame(), "N1D1");
    QWidget& extra = *workbench().forms().back();
    Find<QScrollBar>(extra, "perbox1Scale").setValue(40);
    workbench().Redraw1D();
    // The first value of peak is 1, so this is the factor itself: 32 × 1024 × 1024, which the
    // label shortens to 32M.
    EXPECT_EQ(Series(0).points[0].y, 33554432);
    EXPECT_EQ(Text("perbox1Factor"), " 32M");

    Click(window, "perbox1Shown");
    EXPECT_FALSE(chart.model().series[0].Active);
}

TEST_F(Graph1D, TheImaginaryPartGoesWithItsSpectrum) {
    // The type FFT and the parameter Complex together make the window plot two curves from one
    // spectrum.
    list.Store("F", Curve({1, 2})).header() = {
        .name = "F", .comment = "c", .typX = "FFT", .params = {{"Complex", 1}}};
    Pick(window, "cocourbe2", "F");
    EXPECT_EQ(Series(1).name + Series(5).name, "F_reF_im");
    EXPECT_EQ(Find(window, "cocourbe2").toolTip(), "c\nComplex : 1");
    Pick(window, "cocourbe2", "peak");
    EXPECT_TRUE(Series(5).points.empty());

    Pick(window, "cocourbe2", "F");
    // Taking away another slot while F is shown must not turn the delete command towards a
    // different spectrum.
    list.DeleteSlot(1);
    Click(window, "DeleteB1");
    EXPECT_FALSE(list.Find("F"));
    EXPECT_TRUE(Series(1).points.empty() && Series(5).points.empty());

    list.NewSpectrum("ph", 1);
    Click(window, "DeleteAll2");
    // Spelled in lower case, "ph" is not among the names that the command spares.
    EXPECT_THAT(list.Names(), ElementsAre("C1V", "C2H", "C2V", "PV"));
    // The combo falls back on this name although the list no longer holds such a spectrum.
    EXPECT_EQ(Find<QComboBox>(window, "cocourbe1").currentText(), "C1H");
}

TEST_F(Graph1D, TypedLimitsAndBothDialogsSetTheChart) {
    Enter(window, "XmaxBox", "10");
    EXPECT_THAT(chart.ranges().x, FieldsAre(0, 10));
    EXPECT_EQ(Find<QPushButton>(window, "SpeedButton8").text(), "Xman");

    dialogs.WillAnswer([](QDialog& designer) {
        Click(designer, "YLogScale");
        Type(designer, "YMin", "0.1");
        Enter(designer, "YMax", "1000");
    });
    // This click lands at the left edge of the chart, and opens the designer instead of moving a
    // cursor.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, {3, 200});
    EXPECT_THAT(chart.ranges().y, FieldsAre(0.1, 1000));
    EXPECT_EQ(Find<QPushButton>(window, "ToggleLinLog").text(), "Log");

    dialogs.WillAnswer([](QDialog& wizard) {
        Pick(wizard, "LineStyle1", "No line");
        wizard.accept();
    });
    Click(window, "SpeedButton4");
    // The style chosen in the wizard has to outlive a replot.
    window.ReplotAll();
    EXPECT_EQ(chart.model().series[0].style.LineStyle, Qt::NoPen);
}

TEST_F(Graph1D, AFormulaMakesASpectrumAndAutoSaveWritesIt) {
    Enter(window, "Edit5", "twice=peak*2");
    // The file gives the number of points, then x and y separated by a tab, with CR LF line ends.
    EXPECT_THAT(ReadBytes("twice.txt"), HasSubstr("5\r\n0\t2\r\n0.5\t4\r\n"));

    // Blanks around the name are no part of it; a tab comes only by pasting.
    const std::array<const char*, 3> padded[] = {
        {"Z = peak*2", "Z.txt", "\r\n0\t2\r\n0.5\t4\r\n"},
        {" Y=peak*3", "Y.txt", "\r\n0\t3\r\n0.5\t6\r\n"},
        {"V\t=peak*6", "V.txt", "\r\n0\t6\r\n0.5\t12\r\n"},
        // A name fills the spectrum that matches it whatever the case.
        {" z = peak*3", "Z.txt", "\r\n0\t3\r\n0.5\t6\r\n"}};
    for (const auto& [formula, file, points] : padded) {
        // setText puts the tab into the formula, where a typed one would move the focus to the
        // next widget.
        Find<QLineEdit>(window, "Edit5").setText(formula);
        QTest::keyClick(&Find(window, "Edit5"), Qt::Key_Return);
        EXPECT_THAT(ReadBytes(file), HasSubstr(points)) << formula;
    }

    EXPECT_FALSE(std::filesystem::exists("z.txt"));

    // Automatic saving is on at the start, so this click turns it off.
    Click(window, "AutoSave1");
    Enter(window, "Edit5", "peak=peak+1");
    EXPECT_EQ(Series(0).points[0].y, 2);
    EXPECT_FALSE(std::filesystem::exists("peak.txt"));
}

TEST_F(Graph1D, SavedCurvesReadBackUnderTheirFilesName) {
    const std::array<const char*, 4> routes[] = {
        {"SaveA", "ReadC", "binary.1D", "cocourbe3"},
        {"SaveA_ASCII", "ReadFromASCII1", "text.txt", "cocourbe1"},
        {"A2", "D4", "nexus.nxs", "cocourbe4"},
    };
    for (const auto& [save, read, file, combo] : routes) {
        const QString name = QFileInfo(file).baseName();
        // The name is given without its extension, which the save command has to add before the
        // read below can find the file.
        dialogs.WillChooseFile(folder / name.toStdString());
        Click(window, save);
        dialogs.WillChooseFile(folder / file);
        Click(window, read);
        EXPECT_EQ(Find<QComboBox>(window, combo).currentText(), name);
        // A route may replace the spectrum shown as curve A, but each copy holds the same five
        // values, so the next route can save it just as well.
        EXPECT_THAT(ValuesOf(list.Get(name.toStdString())), ElementsAre(1, 2, 40, 8, 16));
    }
    dialogs.WillChooseFile("nexus.nxs");
    Click(window, "A2");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("The file already exists"));
}

TEST_F(Graph1D, AnOldVersionFileReadsBackOnItsPointIndices) {
    SaveOldFormat(list.Get("peak"), "peak", workbench().workspace().user);
    dialogs.WillChooseFile(folder / "peak.spe");
    // Here Save1 is a reading command: it replaces the stored peak with the file's contents.
    Click(window, "Save1");
    const spectre& read = list.Get("peak");
    EXPECT_THAT(FieldOf(read, &spectrepoint::x), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(ValuesOf(read), ElementsAre(1, 2, 40, 8, 16));
    EXPECT_EQ(read.typX, "raw");
}

TEST_F(Graph1D, AFileThatHoldsAMapIsRefusedWithItsSizes) {
    const spectre map = Image(2, 3, [](int i, int j) { return 1 + i + 2 * j; });
    const spectre before = list.Get("peak");
    // The files bear the name of the stored spectrum, so a read that was wrongly let through would
    // overwrite it and show up in the comparison with before.
    SaveOldFormat(map, "peak", workbench().workspace().user);
    SaveBinary(map, "peak.2Du");
    SaveNexus(map, "peak.nxs");
    SaveBinary(Volume(2, 1, 2, [](int, int, int) { return 1; }), "peak.3Du");
    const std::pair<const char*, const char*> routes[] = {
        {"Save1", "peak.spe"}, {"ReadB", "peak.2Du"}, {"D4", "peak.nxs"}, {"ReadA", "peak.3Du"}};
    for (const auto& [command, file] : routes) {
        dialogs.WillChooseFile(folder / file);
        Click(window, command);
        const char* kind = std::string(file).ends_with("3Du") ? "a volume of 2 × 1 × 2" : "a map of 2 × 3";
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(Concat(file, " holds ", kind, " points"))));
        EXPECT_EQ(list.Get("peak"), before) << command;
    }
}

TEST_F(Graph1D, AnOpenDialogProposesTheLastFileOnlyWhereItsFilterShowsIt) {
    const auto proposal = [&](const QString& command) {
        QString name;
        // The answer only looks at the selected file and does not accept, so the dialog ends
        // cancelled and nothing is read. It runs during the click below, while name is still
        // alive.
        dialogs.WillAnswer([&](QDialog& dialog) {
            name = QFileInfo(dynamic_cast<QFileDialog&>(dialog).selectedFiles().value(0)).fileName();
        });
        Click(window, command);
        return name;
    };
    SaveBinary(list.Get("peak"), "const.1D");
    dialogs.WillChooseFile(folder / "const.1D");
    Click(window, "ReadD");
    EXPECT_EQ(proposal("ReadFromASCII1"), "");

    WriteBytes("RUN.TXT", "run\n1\n1 2\n");
    dialogs.WillChooseFile(folder / "RUN.TXT");
    Click(window, "ReadFromASCII1");
    // The file is proposed although its extension is in capitals, so the filter is matched without
    // regard to case.
    EXPECT_EQ(proposal("ReadFromASCII1"), "RUN.TXT");
}

TEST_F(Graph1D, ANameWithAPointStillGetsItsExtension) {
    list.Store("run.12", Curve({1, 2}));
    Pick(window, "cocourbe1", "run.12");
    // Accepts the name that the dialog proposes. The ".12" must count as part of the name, not as
    // an extension already present.
    dialogs.WillAnswer([](QDialog& dialog) { dialog.accept(); });
    Click(window, "SaveA");
    EXPECT_TRUE(QFileInfo::exists("run.12.1D"));
}

TEST_F(Graph1D, PickingTheShownNameAgainReplots) {
    list.Store("peak", Curve({7}));
    // The combo's text does not change here, so a handler that waited for a change of text would
    // leave the old points on the chart.
    Pick(window, "cocourbe1", "peak");
    EXPECT_THAT(Series(0).points, ElementsAre(CurvePoint{0, 7}));
}

TEST_F(Graph1D, TheImaginaryPartGoesHoweverItsSpectrumIsDeleted) {
    const Handler deletions[] = {[&] { Click(window, "DeleteAll1"); },
                                 [&] {
                                     list.DeleteByName("wave");
                                     // The list was changed behind the window's back, so it has to
                                     // be told to redraw. The menu command above needs no such
                                     // help.
                                     workbench().RedrawAll();
                                 }};
    for (const Handler& remove : deletions) {
        // Stored anew on each pass, since the previous deletion removed it.
        spectre& wave = list.Store("wave", Curve({1, 2}));
        wave.typX = "FFT";
        wave.AssignParam("Complex", 1);
        Pick(window, "cocourbe1", "wave");
        EXPECT_EQ(Series(4).name, "wave_im");
        remove();
        EXPECT_TRUE(Series(4).points.empty());
    }
}

TEST_F(Graph1D, CancelledOrFailedCommandsChangeNothing) {
    const spectre before = list.Get("peak");
    // No file is chosen, so the save is cancelled. It must also stay silent, as the check of
    // messages below allows only the one from the read.
    Click(window, "SavetoXY1");
    dialogs.WillChooseFile(WriteBytes("peak.txt", "c\n3\n1 2\n3 4\n"));
    Click(window, "ReadFromASCII1");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("peak.txt, line 5")));
    EXPECT_EQ(list.Get("peak"), before);
}

TEST_F(Graph1D, GetTrustsTheTypeButtonNotTheExtension) {
    Click(window, "GetFileButton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("File not Found"));

    // Binary contents under the extension nex: the read succeeds only if the format comes from the
    // type button. The second file has the same run number and must not be taken instead.
    SaveBinary(Curve({7}), "MyData/a088888.nex");
    SaveBinary(Curve({8}), "MyData/B88888.1D");
    Click(window, "GetFileButton");
    EXPECT_EQ(Series(0).name, "a088888");

    // Run numbers go from 1000 to 99999: a smaller one gives way to the number that the box held.
    SaveBinary(Curve({9}), "MyData/run1000.1D");
    Enter(window, "FileNrSpinEdit", "7");
    EXPECT_EQ(Find<QSpinBox>(window, "FileNrSpinEdit").text(), "88888");
    Enter(window, "FileNrSpinEdit", "1000");
    Click(window, "GetFileButton");
    EXPECT_EQ(Series(0).name, "run1000");
}

TEST_F(Graph1D, PrintsAndCopiesTheChart) {
    // Sends the page to a file, which the test can then examine.
    SharedPrinter().setOutputFileName("chart.pdf");
    Click(window, "SpeedButton1");
    // A font descriptor in the PDF shows that the labels went out as text and not merely as a
    // picture.
    EXPECT_THAT(ReadBytes("chart.pdf"),
                testing::AllOf(testing::StartsWith("%PDF"), HasSubstr("/FontDescriptor")));

    Click(window, "CopyToClipboard1");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart.size());
    WriteBytes("chart.wmf", QGuiApplication::clipboard()->mimeData()->data("image/x-wmf").toStdString());
    // The metafile is drawn at the chart's size and compared with the bitmap copy, with a small
    // tolerance because two renderers do not smooth lines alike.
    const QImage converted = ConvertedMetafile("chart.wmf", chart.size());
    EXPECT_LT(Difference(converted, QGuiApplication::clipboard()->image()), 8);
}

}  // namespace
}  // namespace korvane
