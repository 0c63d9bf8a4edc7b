/*
 * Runs the contour and volume windows through their real menus, boxes and mouse events, and checks
 * the spectra, files, clipboard and pictures that result. PlotWindow opens the window under test
 * and holds the helpers that both share; the tests mostly store a small map, act on it and read
 * the stored results back. Map values are chosen so that a result tells which points went into it.
 * Answers for modal dialogs are queued before the click that opens them, and expected messages are
 * taken afterwards, since one left over fails the test.
 */
#include <QClipboard>
#include <QFontDialog>
#include <QInputDialog>

#include "base/text.h"
#include "formats/binary_format.h"
#include "formats/sample_files.h"
#include "platform/printing.h"
#include "spectra/cuts.h"
#include "support/pictures.h"
#include "support/workbench_test.h"
#include "windows/contour/contour_page.h"
#include "windows/contour/graph2d3d_form.h"
#include "windows/export/copy_form.h"
#include "windows/volume/graph4d_form.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// x runs from 100 by 2 and y down from 9. A value's digits are its indices.
spectre Numbered() {
    spectre map = Image(10, 10, [](int i, int j) { return 10 * i + j; });
    // The right side is complete before the assignment, so it still reads the indices that Image
    // left as coordinates. Point i = 2, j = 7 lands at x = 104, y = 2 and keeps the value 27.
    for (spectrepoint& point : map.data()) point = {1, 100 + 2 * point.x, 9 - point.y, 0, point.value};
    map.typX = "qx";
    map.typY = "qy";
    return map;
}

// The fixture is a template because both windows name their shared controls alike, so one set of
// helpers serves either.
template <typename Form>
class PlotWindow : public WorkbenchTest {
protected:
    void Show(const std::string& name, spectre map) {
        // The map must be in the list before the combo box can offer its name.
        maps.Store(name, std::move(map));
        Pick(window, "ChoixSpectre", QString::fromStdString(name));
    }

    void Drag(MapPosition from, MapPosition to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers keys = {}) {
        // Both ends are turned into pixels before the press, so they use the same scale even if
        // the press changes the map.
        const QPoint end = box.map().PixelOf(to).toPoint();
        QTest::mousePress(&box, button, keys, box.map().PixelOf(from).toPoint());
        QTest::mouseRelease(&box, button, keys, end);
    }

    void ClickAt(MapPosition position, Qt::MouseButton button = Qt::LeftButton) {
        // A click is a drag of no length, so clicks and drags share one conversion from map
        // coordinates to pixels.
        Drag(position, position, button);
    }

    void ClickWithFile(const QString& item, const std::string& file) {
        // The answer has to wait in the queue before the click. Without one the robot would cancel
        // the file dialog.
        dialogs.WillChooseFile(folder / file);
        Click(window, item);
    }

    void OpenPage(int page, QWidget* other = nullptr) {
        Find<QTabWidget>(other ? *other : window, "PageControl1").setCurrentIndex(page);
        QCoreApplication::processEvents();
    }

    /// Works "PRINT & COPY", and waits for the export. Returns the line of the graph that it offered.
    QString Export(const QString& choice, std::optional<QString> fileName = {}) {
        return ExportFrom(window, choice, std::move(fileName));
    }

    // Queues the answer for the copy dialog, and a second one for the file name when a name is
    // given. An empty name is still an answer, unlike no name at all, which expects no second
    // dialog. The references in the answers hold because the dialogs are worked before this method
    // returns.
    QString ExportFrom(QWidget& from, const QString& choice, std::optional<QString> fileName = {}) {
        QString line;
        dialogs.WillAnswer([&](QDialog& dialog) {
            line = Find<QComboBox>(dialog, "ComboBox1").currentText();
            Choose(dialog, "RadioGroup1", choice);
            Click(dialog, "BitBtn1");
        });
        if (fileName) {
            dialogs.WillAnswer([&](QDialog& dialog) {
                static_cast<QInputDialog&>(dialog).setTextValue(*fileName);
                dialog.accept();
            });
        }
        Click(from, "Copygraph1");
        // The export runs on after the dialog closes. Timer1 falling idle marks its end, and
        // before that the caller would find no complete result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Find<QTimer>(copyForm, "Timer1").isActive(); }));
        return line;
    }

    /// Each of the first `count` readers, those that the window offers, must show a map of its file's sizes.
    void ExpectReadersToShowTheirFiles(int count) {
        SaveBinary(Numbered(), folder / "binary.2Du");
        WriteNexusImage(folder / "nexus.nxs");
        WriteNexusImage(folder / "qvd.nxs");
        const std::string rows = Lines(9, [](int n) { return Concat(n / 3, ' ', n % 3, " 2 1"); });
        const std::string xFastest = Lines(9, [](int n) { return Concat(n % 3, ' ', n / 3, " 2 1"); });
        // This reader gathers its map from the files beside the chosen one: three x, two y and six
        // values make 3 × 2.
        WriteBytes("glatt.x", "1\n2\n3\n");
        WriteBytes("glatt.y", "1\n2\n");
        WriteBytes("glatt.logz", "1\n2\n3\n4\n5\n6\n");
        const struct {
            const char *item, *file, *shown, *sizes;
            // Left empty for the files that are already written above.
            std::string bytes = {};
        } readers[] = {
            {"ReadfromNeXus1", "nexus.nxs", "nexus", "3 × 2"},
            {"ReadNeXuSQVD1", "qvd.nxs", "qvd", "3 × 2"},
            {"Open1", "binary.2Du", "binary", "10 × 10"},
            {"ReadfromVELM1", "velm.dat", "velm", "128 × 128", DetectorFile(128)},
            {"ReaddatVELK1", "velk.dat", "velk", "64 × 64", DetectorFile(64)},
            {"ReadKSFimage2", "ksf.image", "ksf", "575 × 575", std::string(2 * 2300 * 2301, '\1')},
            {"Read3columnsfilesXYZ1", "three.txt", "three", "3 × 3", "comment\n3\n3\n" + rows},
            {"ReadfreeXYZ1", "free.txt", "free", "3 × 4", "\n0 1 2\n0 1 3\n" + rows},
            {"ReadfromMatlabASCII1", "square.txt", "square", "3 × 3", rows},
            {"ReadHADASglattaftersmoothing1", "glatt.dat", "glatt", "3 × 2", "\n"},
            {"ReadVRPXcalculation1", "vrpx.out", "vrpx", "3 × 3", xFastest},
            {"ReadLAMPD171", "lamp.txt", "lamp", "286 × 500", LampFile()},
            {"ReadIsGISAXSoutfile1", "gisaxs.out", "gisaxs_SAS", "3 × 2", IsGisaxsFile("3", "2")},
            {"ReadOVFfileOOMMF1", "field.omf", "field_M", "3 × 2", OvfFile("3")},
            {"ReadTarneldat1", "tarnel.dat", "tarnel", "800 × 600", std::string(1920000, '\1')},
            {"ReadGRDsurfer1", "grid.grd", "grid", "4 × 4", "DSAA\n4 4\n" + rows},
        };
        // The order of the table matters. The volume window passes 12 and so stops after the LAMP
        // row, while the contour window runs all 16.
        for (const auto& [item, file, shown, sizes, bytes] : std::span(readers).first(count)) {
            if (!bytes.empty()) WriteBytes(file, bytes);
            const QImage before = PictureOf("PaintBoxContour");
            ClickWithFile(item, file);
            // The messages are taken just when this check fails, to explain the failure. After a
            // successful read an unexpected message stays with the robot, which then fails the
            // test.
            ASSERT_EQ(Shown(), shown) << testing::PrintToString(dialogs.TakeMessages());
            EXPECT_EQ(SizesText(maps.Get(shown)), sizes) << item;
            EXPECT_NE(PictureOf("PaintBoxContour"), before) << item;
            // Going back to ACUP gives the next reader a different picture to replace, even if two
            // files hold maps that look the same.
            Pick(window, "ChoixSpectre", "ACUP");
        }
        WriteBytes("psd.dat", Lines(65536, [](int) { return "1"; }));
        ClickWithFile("ReadHADASPSDimage1", "psd.dat");
        // This reader adds its map to the list but leaves the shown one alone.
        EXPECT_GE(Find<QComboBox>(window, "ChoixSpectre").findText("psd"), 0);
        EXPECT_EQ(Shown(), "ACUP");
    }

    /// Each writer adds its extension, and writes the shown map in its own format.
    void ExpectWritersToSaveTheShownMap() {
        Show("map", Numbered());
        for (const auto& [writer, reader, file] : {std::array{"Save2D1", "Open1", "a.2D"},
                                                   {"SavetoVELM1", "ReadfromVELM1", "b.dat"},
                                                   {"SavetoASCII1", "Read3columnsfilesXYZ1", "c.txt"},
                                                   {"SavetoNeXuS1", "ReadfromNeXus1", "d.nxs"}}) {
            // Takes the first character, so "a.2D" becomes "a". The writer gets the bare name and
            // the reader the full one, which exists only if the writer added the extension.
            const std::string name(file, 1);
            ClickWithFile(writer, name);
            // This format needs a larger map than 10 × 10. The padding is 0, so the sum below
            // stays the same.
            if (std::string_view(writer) == "SavetoVELM1") {
                EXPECT_THAT(dialogs.TakeMessages(),
                            ElementsAre(HasSubstr("10 × 10 points were padded with 0")));
            }
            ClickWithFile(reader, file);
            EXPECT_EQ(Shown(), name.c_str());
            // The digits 0 to 9 add up to 45, so the tens give 10 × 10 × 45 = 4500 and the units
            // 10 × 45 = 450.
            EXPECT_EQ(SumAll(maps.Get(name)), 4950) << writer;
            // The reader has switched to its own copy, and the next writer must save the original
            // again.
            Pick(window, "ChoixSpectre", "map");
        }
        ClickWithFile("Savetobinarysigend32bits1", "e.raw");
        // 100 points of 4 bytes each, with no header.
        EXPECT_EQ(ReadBytes("e.raw").size(), 400U);
    }

    double Number(const QString& name) { return Find<TEditReal>(window, name).GetValue(); }
    QString Shown() { return Find<QComboBox>(window, "ChoixSpectre").currentText(); }
    QImage PictureOf(const QString& name, QWidget* other = nullptr) {
        return Find<PaintBox>(other ? *other : window, name).graph()->Picture();
    }

    // These members are initialised in the order of their declaration, after the base class has
    // started the program. The window must therefore stand before the box that is looked up in it.
    Form& window = Open<Form>();
    TCopyForm& copyForm = workbench().template form<TCopyForm>();
    ContourBox& box = Find<ContourBox>(window, "PaintBoxContour");
    spectlist& curves = workbench().spectra1D();
    spectlist& maps = workbench().spectra2D();
    spectlist& volumes = workbench().spectra3D();
};

using ContourWindow = PlotWindow<TGraph2D3DForm>;
using VolumeWindow = PlotWindow<TGraph4DForm>;

TEST_F(ContourWindow, ClicksCutAtTheirCoordinatesZoomedOrNot) {
    Show("map", Numbered());
    ClickAt({103.6, 1.6});
    ClickAt({108.4, 3.3}, Qt::RightButton);
    EXPECT_NEAR(Number("Xpos1"), 103.6, 0.05);
    // The click is at i = 1.8 and j = 7.4, so the cuts go through the nearest point, i = 2 and j =
    // 7. The horizontal one starts at 7 and the vertical one at 20.
    EXPECT_EQ(curves.Get("C1H")(0).value, 7);
    EXPECT_EQ(curves.Get("C1V")(0).value, 20);
    EXPECT_EQ(curves.Get("C2V").typX, "qy");
    // The second cursor snaps to i = 4 and j = 6. The projection adds rows 6 and 7 in each column,
    // and the sum covers columns 2 to 4 of these rows.
    EXPECT_EQ(curves.Get("PH")(1).value, 16 + 17);
    EXPECT_EQ(Number("somme"), 26 + 27 + 36 + 37 + 46 + 47);

    Drag({110, 5}, {116, 8}, Qt::LeftButton, Qt::ControlModifier);
    // The zoom must survive a redraw of the whole program. The centre of the area then reads as
    // the middle of the dragged rectangle, (113, 6.5).
    workbench().RedrawAll();
    QTest::mouseClick(&box, Qt::RightButton, {}, box.map().area().center());
    EXPECT_NEAR(Number("Xpos2"), 113, 0.1);
    EXPECT_NEAR(Number("Ypos2"), 6.5, 0.1);

    // A click outside the map's area must not move the cursor.
    QTest::mouseClick(&box, Qt::RightButton, {}, {2, 2});
    EXPECT_NEAR(Number("Xpos2"), 113, 0.1);
    // A Ctrl click without movement ends the zoom, so the left edge is back at the map's first x.
    Drag({113, 6}, {113, 6}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(box.map().PositionAt({0, 0}).x, 100);
}

TEST_F(ContourWindow, AShiftDragStoresACrossSectionAndTheRulerMeasuresIt) {
    Show("map", Numbered());
    // A drag of no length has no direction to cut along: it stores nothing and leaves the cursor
    // where it was.
    Drag({104, 5}, {104, 5}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(curves.Find("CS"));
    EXPECT_EQ(Number("Xpos1"), 0);

    Drag({102, 5}, {110, 5}, Qt::LeftButton, Qt::ShiftModifier);
    // y = 5 is j = 4, and x from 102 to 110 covers i = 1 to 5. The ends are rounded to whole
    // pixels, and an error of 0.05 in x already shifts a value by 0.25.
    EXPECT_THAT(ValuesOf(curves.Get("CS")), testing::Pointwise(DoubleNear(0.3), {14, 24, 34, 44, 54}));
    EXPECT_NEAR(Number("Xpos1"), 110, 0.05);
    EXPECT_NEAR(box.ReadOut().section("d = ", 1).toDouble(), 8, 0.1);
}

// A colour bar labelled NAN would stand over a map drawn black.
TEST_F(ContourWindow, AZRangeOfNaNOrInfinityIsRefusedAndPutBack) {
    Show("ramp", Image(3, 3, [](int i, int j) { return i + 3 * j; }));
    Click(window, "AutoScaleCheckBox");
    Enter(window, "ZmaxBox", "50");
    // 1e309 lies beyond the largest double, about 1.8e308, and stands for the infinite case.
    for (const char* typed : {"nan", "1e309"}) {
        Enter(window, "ZmaxBox", typed);
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Z max and Z min must be finite numbers")) << typed;
        // The refusal brings back the last accepted limit.
        EXPECT_EQ(Find<TEditReal>(window, "ZmaxBox").GetValue(), 50) << typed;
    }
}

TEST_F(ContourWindow, ACircularCutReadsAMapWhoseYFalls) {
    // Numbered() holds 10 i + j at x = 100 + 2 i and y = 9 - j, which is 5 x - y - 491: linear, so exact.
    Show("map", Numbered());
    Enter(window, "Xcen", "108");
    Enter(window, "Ycen", "4.5");
    Enter(window, "CircularCutBox", "3");
    Click(window, "CircularCutButton");
    const spectre& cut = curves.Get("CC");
    ASSERT_EQ(cut.nx(), 360);
    // The cut has one sample per degree. At 0 degrees it reads x = 111 and y = 4.5, which gives
    // 555 - 4.5 - 491 = 59.5. The circle stays within the map, so no sample falls outside.
    for (const int degrees : {0, 45, 90, 200, 359}) {
        const double angle = degrees * M_PI / 180;
        EXPECT_NEAR(cut(degrees).value, 5 * (108 + 3 * std::cos(angle)) - (4.5 + 3 * std::sin(angle)) - 491,
                    1e-12)
            << degrees;
    }
}

TEST_F(ContourWindow, ExtractsTheSelectionOnGridLines) {
    Show("map", Numbered());
    ClickAt({102.5, 1.5});
    ClickAt({103.5, 2.5}, Qt::RightButton);
    Click(window, "Extractselection1");
    // The selection widens to the grid lines around it: x = 102 to 104 and y = 1 to 3. The extract
    // is stored with y rising, so 18 at y = 1 comes before 17 and 16.
    EXPECT_THAT(ValuesOf(maps.Get("map_e")), ElementsAre(18, 17, 16, 28, 27, 26));
    EXPECT_EQ(Shown(), "map");
}

TEST_F(ContourWindow, EverySettingReachesItsPlot) {
    const auto slide = [&](const char* name, int position) {
        // The step runs after this helper has returned, so it must copy the name and the position.
        return [=, this] { Find<QAbstractSlider>(window, name).setValue(position); };
    };
    const auto click = [&](const char* name) { return [=, this] { Click(window, name); }; };
    const auto enter = [&](const char* name) { return [=, this] { Enter(window, name, "70"); }; };
    const auto pick = [&](const char* name, int item) {
        return [=, this] { Find<QComboBox>(window, name).setCurrentIndex(item); };
    };
    const auto eachChanges = [&](const QString& plot, const std::vector<Handler>& steps) {
        QImage before = PictureOf(plot);
        for (int n = 0; const Handler& step : steps) {
            step();
            // exchange hands out the picture from before the step and keeps the new one for the
            // next comparison. The steps build on each other: a setting is judged against the plot
            // with all earlier ones in force.
            EXPECT_NE(std::exchange(before, PictureOf(plot)), PictureOf(plot)) << plot.toStdString() << n++;
        }
    };
    const auto enlargeFont = [&] {
        dialogs.WillAnswer([](QDialog& dialog) {
            static_cast<QFontDialog&>(dialog).setCurrentFont(QFont("Serif", 20));
            dialog.accept();
        });
        Click(window, "Font1");
    };
    Type(window, "IOtextBox", "Qx");
    eachChanges("PaintBoxContour",
                {click("InvertedColor"), click("CheckBox7"), click("CheckBox2"), click("HeightLineCheckBox"),
                 enter("HeightLine"), click("ColorScaleCheckBox"), slide("ScaleSyContour", -100),
                 click("OrthoButton"), click("ZlogCheckBox"), pick("palettecombo", 5),
                 click("LabelSetButton"), enlargeFont, [&] {
                     // The switch and the limit form one step, judged by a single change of the
                     // plot.
                     Click(window, "AutoScaleCheckBox");
                     Enter(window, "ZminBox", "70");
                 }});
    OpenPage(1);
    eachChanges("PaintBoxSurface",
                {slide("ScrollBarGaucheDroite", 10), slide("ScrollBarHautBas", 40), slide("ScaleBar", 80),
                 slide("ScaleSy", 20), slide("ScaleSz", 5), click("PerspectiveCheckBox"),
                 pick("ComboFrame", 3), pick("ComboFrame", 2), pick("ComboFrame", 1), pick("ComboFrame", 0),
                 pick("ComboStyle", 2), pick("ComboStyle", 3), pick("ComboStyle", 6), click("UpDown2Up"),
                 click("UpDown3Down"), enter("ContrastBox")});
    EXPECT_EQ(Find<QLineEdit>(window, "Edit1").text(), "110 / -5");
    EXPECT_LE(window.minimumSizeHint().height(), 660);
}

TEST_F(ContourWindow, OpensAndSavesFiles) {
    // No working directory has been chosen yet, so the button can merely report that it finds no
    // file.
    Click(window, "GetFileButton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(StartsWith("File not Found. Make sure")));
    SaveBinary(Numbered(), folder / "run18888.2Du");
    // Choosing a file here sets both the folder and the run that the button loads next.
    ClickWithFile("WorkingDirectoryMenu", "run18888.2Du");
    Click(window, "GetFileButton");
    EXPECT_EQ(Shown(), "run18888");
    EXPECT_EQ(Number("sommetotal"), 4950);

    ClickWithFile("Savemask1", "copy");
    ClickWithFile("OpenMask1", "copy.msk");
    // The value spells its indices, so 34 at (3, 4) shows that the mask came back without a shift
    // or a transposition.
    EXPECT_EQ(maps.Get(Shown().toStdString())(3, 4).value, 34);
    EXPECT_EQ(Shown(), "copy");

    ClickWithFile("Savetobitmap1", "plot");
    // The relative name works because the scratch folder is the current one.
    EXPECT_EQ(QImage("plot.bmp"), PictureOf("PaintBoxContour"));

    WriteBytes("scan.log", "PSD_counter_N=4\"\nOutput file: 'mcstas.sci'\n");
    ClickWithFile("ReadMcStasfile1", "scan.log");
    EXPECT_THAT(ValuesOf(curves.Get("scan")), ElementsAre(4));
    // The scan goes to the curves. The map on show keeps its range, whose top is 99, the largest
    // value of the numbered map.
    EXPECT_EQ(Number("ZmaxBox"), 99);
}

TEST_F(ContourWindow, EveryReaderAndWriterWorksFromItsMenu) {
    ExpectReadersToShowTheirFiles(16);
    ExpectWritersToSaveTheShownMap();
}

TEST_F(VolumeWindow, EveryReaderAndWriterWorksFromItsMenu) {
    ExpectReadersToShowTheirFiles(12);
    ExpectWritersToSaveTheShownMap();
    WriteBytes("field.omf", OvfFile("3"));
    ClickWithFile("OvFOOMMFascii1", "field.omf");
    // The field arrives as a volume, so its name appears in the list of volumes and not in that of
    // maps.
    EXPECT_EQ(Find<QComboBox>(window, "ChoixSpectre3D").currentText(), "field_M");
    EXPECT_EQ(Number("ZmaxBox"), 33);
}

TEST_F(ContourWindow, ExportsToEachMedium) {
    // Taken before the exports, as the reference that the clipboard, bitmap and metafile are held
    // against.
    const QImage plot = PictureOf("PaintBoxContour");
    EXPECT_EQ(Export("copy to clipboard"), QString("• 2 {0} %1x%2 BMP").arg(box.width()).arg(box.height()));
    EXPECT_EQ(QGuiApplication::clipboard()->image(), plot);

    Export("bitmap file (.bmp)", "plot.png");
    // The typed extension is replaced: "plot.png" is written as plot.bmp.
    EXPECT_EQ(QImage("plot.bmp"), plot);
    Export("metafile, low res.", "low");
    Export("metafile, high res.", "high");
    EXPECT_GT(ReadBytes("high.wmf").size(), 8 * ReadBytes("low.wmf").size());
    // If the conversion fails, the difference is 255 and the check fails with it.
    EXPECT_LT(Difference(ConvertedMetafile("high.wmf", plot.size()), plot), 8);
    // An empty name exports nothing and says nothing: five exports leave four messages.
    Export("metafile, low res.", "");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Graph copied to clipboard", HasSubstr("plot.bmp"),
                                                    HasSubstr("low.wmf"), HasSubstr("high.wmf")));

    dialogs.WillAnswer([&](QDialog& dialog) { DialogRobot::ChoosePdf(dialog, folder / "plot.pdf"); });
    // The printer chosen here is kept, so the next export prints to that PDF without asking again.
    Click(copyForm, "BitBtn2");
    Export("print in high res.");
    // An image in a PDF states its width in plain text, here four times that of the map on screen.
    EXPECT_THAT(ReadBytes("plot.pdf"), HasSubstr("/Width " + std::to_string(4 * box.map().area().width())));

    // The folder does not exist, so both the print and the bitmap must fail with a message. The
    // second one names the file with its added extension.
    SharedPrinter().setOutputFileName("absent/plot.pdf");
    Export("print in low res.");
    Export("bitmap file (.bmp)", "absent/plot");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("printer"), HasSubstr("absent/plot.bmp:")));

    OpenPage(1);
    Click(window, "CopyToClipboardMenu");
    // The menu copies the page that is open, now the surface.
    EXPECT_EQ(QGuiApplication::clipboard()->image(), PictureOf("PaintBoxSurface"));
}

TEST_F(ContourWindow, EachWindowCopiesAndOffersThePlotThatItShows) {
    // Both windows store their surface as 1 and their contour map as 2.
    auto& volumeWindow = Open<TGraph4DForm>();
    OpenPage(0, &volumeWindow);
    OpenPage(1);
    Click(volumeWindow, "SpeedButton2");
    QCoreApplication::processEvents();
    const auto lineOf = [](int id, const QImage& plot, const char* kind) {
        return QString("• %1 {0} %2x%3 %4").arg(id).arg(plot.width()).arg(plot.height()).arg(kind);
    };
    const QImage volumeMap = PictureOf("PaintBoxContour", &volumeWindow);
    const QImage surface = PictureOf("PaintBoxSurface");
    // The offered lines name the size, so equal sizes could not tell one plot from the other.
    ASSERT_NE(volumeMap.size(), surface.size());

    EXPECT_EQ(ExportFrom(volumeWindow, "copy to clipboard"), lineOf(2, volumeMap, "BMP"));
    EXPECT_EQ(QGuiApplication::clipboard()->image(), volumeMap);
    // The other window has exported in the meantime, yet this one must still copy its own surface.
    Click(window, "CopyToClipboardMenu");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), surface);
    EXPECT_EQ(Export("copy to clipboard"), lineOf(1, surface, "STR"));
    EXPECT_EQ(QGuiApplication::clipboard()->image(), surface);
    EXPECT_EQ(Find<QComboBox>(copyForm, "ComboBox1").count(), 2);
    // The three copies leave two messages, since the one from the menu is silent.
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre("Graph copied to clipboard", "Graph copied to clipboard"));
}

TEST_F(ContourWindow, ACopyOfTheScreenIsNotOfferedInHighResolution) {
    copyForm.buffers().Clear();
    // The graph is stored under "Other", while the dialog opens for the window under test. Its
    // line therefore begins with blanks where the window's own graph has a bullet.
    copyForm.buffers().Store({7, Tbuftype::kCVM, "Other", box.graph()});
    Choose(copyForm, "RadioGroup1", "metafile, med res.");
    // BitBtn3 leaves the dialog without starting an export, which the idle Timer1 confirms below.
    dialogs.WillAnswer([](QDialog& dialog) { Click(dialog, "BitBtn3"); });
    copyForm.ShowCopyDialog(window.objectName());
    EXPECT_THAT(Find<QComboBox>(copyForm, "ComboBox1").currentText().toStdString(), StartsWith("   7 {0}"));
    EXPECT_EQ(static_cast<RadioGroup&>(Find<QGroupBox>(copyForm, "RadioGroup1")).index(), 3);
    EXPECT_FALSE(Find<QTimer>(copyForm, "Timer1").isActive());
}

TEST_F(VolumeWindow, MasksFollowTheCursorsSinceItsBoxesCannotBeTyped) {
    OpenPage(0);
    Show("map", Numbered());
    ClickAt({103.6, 1.6});
    // The cursors snap to i = 2, j = 7 and i = 4, j = 4.
    ClickAt({108.4, 5.3}, Qt::RightButton);

    // A user tries to untick the box with the mouse and the keyboard, and to type the whole map's corners.
    auto& followCursors = Find<QCheckBox>(window, "CheckBoxMasks");
    QTest::mouseClick(&followCursors, Qt::LeftButton);
    EXPECT_TRUE(followCursors.isChecked());
    QTest::keyClick(&followCursors, Qt::Key_Space);
    EXPECT_TRUE(followCursors.isChecked());
    // If the boxes took these corners, the mask would cover all 100 points and the check on the
    // passed values would fail.
    const char* typed[][2] = {
        {"ParamBox1", "100"}, {"ParamBox2", "-1"}, {"paramBox3", "118"}, {"ParamBox4", "9"}};
    for (const auto& [box, text] : typed) {
        const QString before = Find<QLineEdit>(window, box).text();
        Type(window, box, text);
        EXPECT_EQ(Find<QLineEdit>(window, box).text(), before) << box;
    }
    Click(window, "MaskButton");

    // The cursors' rectangle holds x = 104 … 108 and y = 2 … 5, that is i = 2 … 4 and j = 4 … 7.
    const spectre mask = maps.Get("Masque1");
    const spectre map = Numbered();
    std::vector<double> passed;
    for (std::size_t n = 0; n < map.size(); ++n) {
        // Mask and map share their storage order, so the same n means the same point.
        if (mask.data()[n].value == 1) passed.push_back(map.data()[n].value);
    }
    EXPECT_THAT(passed, ElementsAre(24, 25, 26, 27, 34, 35, 36, 37, 44, 45, 46, 47));
    // 3 columns of 4 points pass. The other 88 must be exactly 0, so no value in between can slip
    // through.
    EXPECT_EQ(std::ranges::count(ValuesOf(mask), 0), 100 - 12);
}

TEST_F(VolumeWindow, EachPageHasItsOwnRangeAndIgnoresTheFramesRefresh) {
    EXPECT_NEAR(Number("ZmaxBox"), 2, 1e-3);
    EXPECT_EQ(Find<QComboBox>(window, "palettecombo").currentText(), "Rainbow");
    EXPECT_FALSE(window.findChild<QObject*>("OrthoButton") || window.findChild<QObject*>("OpenMask1"));
    EXPECT_LE(window.minimumSizeHint().height(), 660);
    EXPECT_LE(window.minimumSizeHint().width(), 1340);
    EXPECT_FALSE(Find(window, "MiniParserBox").isEnabled());

    OpenPage(0);
    // Replaces the shown map by one whose largest value is 99. Neither the refresh nor the choice
    // of a volume brings that into the box, and SpeedButton2 does.
    maps.Store("ACUP", Numbered());
    workbench().RedrawAll();
    Pick(window, "ChoixSpectre3D", "rand");
    EXPECT_EQ(Number("ZmaxBox"), 100);
    Click(window, "SpeedButton2");
    EXPECT_EQ(Number("ZmaxBox"), 99);
}

TEST_F(VolumeWindow, MakesSpectraOfTheVolume) {
    spectre volume = Volume(3, 4, 5, [](int i, int j, int k) { return 100 * i + 10 * j + k; });
    // The planes now lie at z = 1, 3, 5, 7 and 9, so a coordinate cannot pass for an index.
    for (spectrepoint& point : volume.data()) point.z = 2 * point.z + 1;
    volume.monitor = 12;
    SaveBinary(volume, folder / "cube.3Du");
    ClickWithFile("Open3D1", "cube.3Du");
    EXPECT_EQ(Number("ltMaxProj"), 4);
    Click(window, "Button2");
    // Opening the file left the old limit. Button2 takes the new volume's last plane, 2 × 4 + 1 =
    // 9, and the middle of y = 0 to 3.
    EXPECT_EQ(Number("ltMaxProj"), 9);
    EXPECT_EQ(Number("YcutProj"), 1.5);
    for (int n = 0; n < 9; ++n) Click(window, "SpinLTUp");
    EXPECT_EQ(Number("LTcutproj"), 13);

    Choose(window, "Yprojection", "X");
    // A copy, because the check after the refusal must compare against the old content.
    const spectre before = maps.Get("ACUP");
    Click(window, "IntegrateButton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("two different axes")));
    EXPECT_TRUE(maps.Get("ACUP") == before);

    Choose(window, "Xprojection", "Y");
    Enter(window, "ltMinProj", "7");
    Click(window, "IntegrateButton");
    // With y across and x upwards, (3, 2) is i = 2, j = 3. The range from 7 to 9 holds the planes
    // k = 3 and 4, so 233 and 234 are added.
    EXPECT_EQ(maps.Get("ACUP")(3, 2).value, 233 + 234);
    EXPECT_EQ(maps.Get("ACUP").monitor, 12);
    Click(window, "ProjectButton");
    EXPECT_EQ(Shown(), "cube_p");
    // A projection takes the single plane k = 3 where the integral adds two.
    EXPECT_EQ(maps.Get("cube_p")(3, 2).value, 233);
    Click(window, "Extract3Dbutton");
    EXPECT_EQ(SizesText(volumes.Get("cube_e")), "3 × 4 × 2");
}

TEST_F(VolumeWindow, IntegrateAndExtractTakeThePlanesBetweenTheCorners) {
    // z = 0.1 k, so that z[3] is 0.30000000000000004; the value 2^k tells which planes a sum holds.
    spectre slab = Volume(2, 2, 10, [](int, int, int k) { return std::exp2(k); });
    for (spectrepoint& point : slab.data()) point.z *= 0.1;
    volumes.Store("slab", std::move(slab));
    Pick(window, "ChoixSpectre3D", "slab");
    const struct {
        const char *p1, *p2;
        // The typed 0.3 and 0.7 must also catch planes that rounding has put just above them, and
        // corners in reverse order mean the same range. For 0.35 to 0.65 the sum is 16 + 32 + 64 =
        // 112.
        std::vector<double> z;
    } cases[] = {
        {"0.35", "0.65", {0.4, 0.5, 0.6000000000000001}},
        {"0.7", "0.3", {0.30000000000000004, 0.4, 0.5, 0.6000000000000001, 0.7000000000000001}},
        {"-5", "0.05", {0}},
        {"0.9", "0.9", {0.9}},
    };
    for (const auto& [p1, p2, z] : cases) {
        Enter(window, "ltMinProj", p1);
        Enter(window, "ltMaxProj", p2);
        Click(window, "IntegrateButton");
        Click(window, "Extract3Dbutton");
        const spectre& box = volumes.Get("slab_e");
        ASSERT_EQ(SizesText(box), SizesText(2, 2, static_cast<int>(z.size()))) << p1 << ' ' << p2;
        std::vector<double> boxZ;
        double sum = 0;
        for (int k = 0; k < box.nz(); ++k) {
            boxZ.push_back(box(1, 0, k).z);
            sum += box(1, 0, k).value;
        }
        // Compared without tolerance, since an extract must keep the coordinates bit by bit.
        EXPECT_EQ(boxZ, z) << p1 << ' ' << p2;
        EXPECT_EQ(maps.Get("ACUP")(1, 0).value, sum) << p1 << ' ' << p2;
    }

    // Removes the last extract, so that finding the name below would prove that the refused one
    // was stored.
    volumes.DeleteByName("slab_e");
    const spectre before = maps.Get("ACUP");
    // The range falls between the planes at 0.3 and 0.4, and both buttons must refuse it alike.
    Enter(window, "ltMinProj", "0.31");
    Enter(window, "ltMaxProj", "0.39");
    Click(window, "IntegrateButton");
    Click(window, "Extract3Dbutton");
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre(StartsWith("No point of \"slab\" lies between z = 0.31 and 0.39"),
                            StartsWith("No point of \"slab\" lies between z = 0.31 and 0.39")));
    EXPECT_TRUE(maps.Get("ACUP") == before);
    EXPECT_FALSE(volumes.Find("slab_e"));
}

TEST_F(VolumeWindow, ItsControlsChangeThePlotThatItExports) {
    Click(window, "Button2");
    QImage before = PictureOf("PaintBox4D");
    // The steps run in this order on one plot, and each must change what the one before it left.
    for (const Handler& step : std::vector<Handler>{
             [&] { Pick(window, "CutStyleBox", "cut sector"); }, [&] { Enter(window, "XcutProj", "10"); },
             [&] { Click(window, "FlipBox"); }, [&] { Click(window, "Iso4DBox"); },
             [&] { Enter(window, "IsoValueBox", "1.5"); }}) {
        step();
        EXPECT_NE(std::exchange(before, PictureOf("PaintBox4D")), PictureOf("PaintBox4D"));
    }
    EXPECT_THAT(Export("copy to clipboard").toStdString(), testing::MatchesRegex("• -- .* B4D"));
    // The loop leaves the picture after the last step in `before`, and the clipboard must hold
    // that one.
    EXPECT_EQ(QGuiApplication::clipboard()->image(), before);
    // Takes the export's own message, which would otherwise fail the test at its end.
    dialogs.TakeMessages();
}

}  // namespace
}  // namespace korvane
