/*
 * Exercises the 2D image window: cursors and the cuts they make, the colour scale, zoom,
 * projections of volumes, arithmetic, masks, files and printing. The window shows one map from the
 * 2D list, and a click on the image writes cuts and sums into the 1D list, from which the curve
 * windows draw. Most tests put a small map with easily recognised values into the list, act on the
 * window, and read the results back from the lists, the number boxes or the bitmap. Dialog answers
 * are set before the command that asks for them, and TakeMessages empties the collected messages,
 * so each check covers what happened since the last one.
 */
#include <QClipboard>

#include "formats/binary_format.h"
#include "platform/printing.h"
#include "support/workbench_test.h"
#include "windows/curves/graph1d_form.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/image/graph2d_form.h"

namespace korvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Pixel (column, row) holds column + 300 × row, and the monitor is 2500.
std::string DetectorFile(int side) {
    // The header is 256 characters, and the monitor fills the eight that start at offset 30.
    std::string bytes = std::string(256, ' ').replace(30, 8, "    2500");
    for (int row = 0; row < side; ++row) {
        for (int count = 300 * row; count < 300 * row + side; ++count) {
            // Two bytes for a count, high byte first: 300 gives 1 and 44. For a side of 128 the
            // last count is 38227, above 32767, so a reader that took the counts as signed would
            // get it wrong.
            bytes += {static_cast<char>(count / 256), static_cast<char>(count % 256)};
        }
    }
    return bytes;
}

class ImageWindow : public WorkbenchTest {
protected:
    // Returns the map held by the list, not a copy. A test that keeps the reference sees later
    // changes, and one that copies it keeps the original values.
    spectre& Show(const std::string& name, spectre map) {
        spectre& stored = maps.Store(name, std::move(map));
        Pick(window, "ChoixSpectre", QString::fromStdString(name));
        return stored;
    }

    // The offset of 0.4 gives point i whether the view rounds down or to the nearest, and leaves
    // room for the rounding to whole pixels.
    void ClickPoint(Qt::MouseButton button, int i, int j) {
        QTest::mouseClick(view.viewport(), button, {}, view.PixelAt(QPointF(i + 0.4, j + 0.4)).toPoint());
    }

    void ClickWithFile(const QString& item, const std::string& file) {
        dialogs.WillChooseFile(folder / file);
        Click(window, item);
    }

    // The value held by the box, which can be finer than the text it shows.
    double Number(const QString& box) { return Find<TEditReal>(window, box).GetValue(); }
    QString Shown() { return Find<QComboBox>(window, "ChoixSpectre").currentText(); }

    Tgraph2DForm& window = Open<Tgraph2DForm>();
    ImageView& view = Find<ImageView>(window, "ImgView");
    spectlist& maps = workbench().spectra2D();
    spectlist& curves = workbench().spectra1D();
};

TEST_F(ImageWindow, StartsOnACUPWithTheFirstCursorsCutsOnly) {
    EXPECT_EQ(view.Bitmap().size(), QSize(128, 128));
    EXPECT_EQ(Number("ZmaxBox"), 100);
    EXPECT_EQ(curves.Get("C1H").nx(), 128);
    // The second cursor has made no cut yet, so C2H still has the size it starts with and not the
    // 128 points of the image.
    EXPECT_EQ(curves.Get("C2H").nx(), 512);
    EXPECT_LE(window.minimumSizeHint().height(), 660);
}

TEST_F(ImageWindow, TwoClicksOnADetectorFileShowItsCutsInEveryCurveWindow) {
    Click(frame(), "N1D1");
    QWidget& extra = *workbench().forms().back();
    // These take the first two places of the extra window, so C2H and C2V stay visible in both
    // windows and can be checked in each.
    Pick(extra, "cocourbe1", "PH");
    Pick(extra, "cocourbe2", "PV");

    ClickWithFile("ReadfromVELM1", WriteBytes("run42.dat", DetectorFile(128)));
    EXPECT_EQ(Shown(), "run42");
    EXPECT_EQ(Number("ZmaxBox"), 127 + 300 * 127);
    // The image has to fill the view before the clicks, which are aimed at points by their
    // position on the screen.
    Click(window, "StretchButton");
    ClickPoint(Qt::LeftButton, 10, 30);
    ClickPoint(Qt::RightButton, 20, 40);

    // Each curve is a straight line, so its last point tells which rows or columns it comes from.
    const auto end = [](const QWidget& curveWindow, const std::string& name) {
        for (const ChartSeries& series : Find<TChart1D>(curveWindow, "Chart1").model().series) {
            // Asking for 128 points as well as the name rules out a curve left from before the
            // clicks.
            if (series.data.name == name && series.data.points.size() == 128)
                return series.data.points.back().y;
        }
        return -1.0;
    };
    for (const QWidget* curveWindow : {static_cast<QWidget*>(&workbench().form<Tgraph1dform>()), &extra}) {
        EXPECT_EQ(end(*curveWindow, "C2H"), 127 + 300 * 40);
        EXPECT_EQ(end(*curveWindow, "C2V"), 20 + 300 * 127);
    }
    EXPECT_EQ(end(workbench().form<Tgraph1dform>(), "C1H"), 127 + 300 * 30);
    EXPECT_EQ(end(workbench().form<Tgraph1dform>(), "C1V"), 10 + 300 * 127);
    // PH adds the 11 rows from 30 to 40, whose mean is 35, and the last column is 127.
    EXPECT_EQ(end(extra, "PH"), 11 * (127 + 300 * 35));
    // PV adds the 11 columns from 10 to 20, whose mean is 15, and the last row is 127.
    EXPECT_EQ(end(extra, "PV"), 11 * (15 + 300 * 127));
    // The rectangle holds 11 × 11 = 121 points with a mean value of 15 + 300 × 35.
    EXPECT_EQ(Number("somme"), 121 * (15 + 300 * 35));
}

TEST_F(ImageWindow, CutsUseTheClickedPointNotTheDigitsShown) {
    spectre map = Image(8, 8, [](int i, int j) { return 10 * i + j; });
    for (spectrepoint& point : map.data()) {
        // Neighbouring columns differ by 1/300, too little for the box to show, and the rows are
        // unevenly spaced. Looking a point up again from the displayed text would therefore find
        // the wrong column.
        point.x = 1000 + point.x / 300;
        point.y = point.y * point.y / 7;
    }
    Show("fine", std::move(map));
    Click(window, "StretchButton");
    ClickPoint(Qt::LeftButton, 2, 3);
    ClickPoint(Qt::RightButton, 4, 4);

    EXPECT_EQ(Find<QLineEdit>(window, "Xpos1").text(), "1000");
    // Row 3 at column 1: 10 × 1 + 3.
    EXPECT_EQ(curves.Get("C1H")(1).value, 13);
    // Column 4 at row 1: 10 × 4 + 1.
    EXPECT_EQ(curves.Get("C2V")(1).value, 41);
    EXPECT_EQ(Number("somme"), 23 + 24 + 33 + 34 + 43 + 44);

    Click(window, "CheckBoxMasks");
    Click(window, "MaskButton");
    // The mask covers the same 3 × 2 points as the sum above.
    EXPECT_EQ(std::ranges::count(ValuesOf(maps.Get("Masque1")), 1), 6);
}

TEST_F(ImageWindow, ACursorOutsideTheImageKeepsItsCutsAndKeysMoveItBack) {
    ClickPoint(Qt::LeftButton, 127, 5);
    // Column 128 is just past the last one, 127. The cursor goes there, but the boxes and cuts
    // keep the previous position.
    ClickPoint(Qt::LeftButton, 128, 9);
    EXPECT_EQ(Number("Ypos1"), 5);
    QTest::keyClicks(&view, "jjjk");
    // j steps left and k right, starting from the cursor at 128 and not from the last cut at 127:
    // 127, 126, 125, then back to 126.
    EXPECT_EQ(Number("Xpos1"), 126);
    EXPECT_EQ(curves.Get("C1V")(3).value, maps.Get("ACUP")(126, 3).value);
}

// A colour bar labelled NAN would stand over a map of one colour.
TEST_F(ImageWindow, AZRangeOfNaNOrInfinityIsRefusedAndPutBack) {
    Show("ramp", Image(2, 1, [](int i, int) { return 500 * i; }));
    const QString label = Find<QLabel>(window, "scale3").text();
    // 1e309 is beyond the largest double, so it turns into infinity although it looks like an
    // ordinary number.
    for (const char* typed : {"nan", "1e309", "-1e309"}) {
        Find(window, "ZmaxBox").setFocus();
        Enter(window, "ZmaxBox", typed);
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Z max and Z min must be finite numbers")) << typed;
        EXPECT_EQ(Number("ZmaxBox"), 500) << typed;
        EXPECT_EQ(Find<QLabel>(window, "scale3").text(), label) << typed;
    }
}

TEST_F(ImageWindow, TheRangeIsAutomaticUntilABoxIsEntered) {
    Click(window, "ZlogCheckBox");
    Show("ramp", Image(2, 1, [](int i, int) { return 500 * i; }));
    // A logarithmic scale cannot start at the map's minimum of 0, so it starts at a hundredth of
    // the maximum.
    EXPECT_EQ(Number("ZminBox"), 5);
    // Halfway on the logarithmic scale from 5 to 500: the square root of 5 × 500.
    EXPECT_EQ(Find<QLabel>(window, "scale3").text(), "50");
    EXPECT_EQ(Find<QLabel>(window, "scale2").text(), "2E2");  // 5 × 10^1.5 = 158.1, to one figure

    Find(window, "ZminBox").setFocus();
    // A negative limit cannot be used on a logarithmic scale and gives way to 5. Entering it still
    // ends the automatic range.
    Enter(window, "ZminBox", "-1");
    Pick(window, "ChoixSpectre", "ACUP");
    // ACUP alone would give 100, so 500 shows that the range now stays as it is when the spectrum
    // changes.
    EXPECT_EQ(Number("ZmaxBox"), 500);
    Click(window, "ZlogCheckBox");
    EXPECT_EQ(Number("ZminBox"), 5);
    EXPECT_EQ(Find<QLabel>(window, "scale2").text(), "4E2");  // 5 + 3/4 × 495 = 376.25

    Pick(window, "palettecombo", "Gray");
    // The centre of ACUP is 100, and (100 - 5) / 495 × 255 = 48.9, which rounds to 49. The
    // inverted palette gives 255 - 49.
    EXPECT_EQ(view.Bitmap().pixel(64, 64), qRgb(49, 49, 49));
    Click(window, "InvertCheckBox");
    EXPECT_EQ(view.Bitmap().pixel(64, 64), qRgb(206, 206, 206));
}

TEST_F(ImageWindow, TheComboMovesTheBarAndTheWheelStartsFromIt) {
    Pick(window, "ScaleCombo", "  200%");
    // The zoom passes through the bar, which moves in steps of a power of ten: log10(2) = 0.301
    // becomes 0.3, a zoom of about 1.995.
    EXPECT_DOUBLE_EQ(view.zoom(), std::pow(10, 0.3));
    // A zoom that is not a whole percent the view can show waits for Enter, then is refused with a word.
    for (const char* typed : {"0", "-5", "x", "", "2001"}) {
        Enter(window, "ScaleCombo", typed);
        EXPECT_THAT(dialogs.TakeMessages(),
                    ElementsAre(AllOf(StartsWith("The zoom is a whole percent from 1 to 2000, not \""),
                                      HasSubstr(std::string(typed) + "\": it stays at 200%"))))
            << typed;
        EXPECT_EQ(Find<QComboBox>(window, "ScaleCombo").currentText(), "200%");
        EXPECT_DOUBLE_EQ(view.zoom(), std::pow(10, 0.3));
    }

    Pick(window, "ScaleCombo", "1600%");
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent turn({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &turn);
    }
    // Two plain notches from about 16 would leave about 13. The wheel does not go above 10, so the
    // first notch lands there and the second divides by 1.1.
    EXPECT_DOUBLE_EQ(view.zoom(), 10 / 1.1);
}

TEST_F(ImageWindow, DrawsAnyDataWithoutFault) {
    Click(window, "TicksCheckBox");
    Click(window, "ImageInterpolate");
    spectre wild = Image(3, 3, [](int i, int) { return i == 0 ? NAN : i == 1 ? INFINITY : -INFINITY; });
    // A coordinate that is not a number must do no harm either, since ticks and cursors make use
    // of the coordinates.
    wild(2, 2).x = NAN;
    const spectre hot = Image(4, 2, [](int i, int) { return i < 3 ? 1 + 4 * i : INFINITY; });
    // The columns of the picture, left to right, each of one colour: the same letter for the same colour. The
    // maps are shown on a log scale and a linear one by turns. NaN and -∞ take the lowest colour, and ∞ the
    // highest, without flattening the other points.
    const std::pair<spectre, std::string> kCases[] = {
        {wild, "aba"},       {spectre(4, 4), "aaaa"}, {spectre(1), "a"},
        {spectre(0, 5), ""}, {spectre(5, 5, 0), ""},  {hot, "abcc"},
    };
    for (const auto& [map, columns] : kCases) {
        Show("odd", map);
        Click(window, "StretchButton");
        // Toggles the scale on each pass, which gives the alternation described above.
        Click(window, "ZlogCheckBox");
        ClickPoint(Qt::RightButton, 0, 0);
        QTest::keyClicks(&view, "k");
        // Cursor lines and ticks would add colours of their own to the columns.
        view.EraseLinesAndTicks();
        if (columns.empty()) {
            // A map without points has no bitmap to give, but the view must still paint itself, as
            // plain background.
            EXPECT_THROW(view.Bitmap(), OperationError);
            QImage blank(view.viewport()->size(), QImage::Format_RGB32);
            blank.fill(view.viewport()->palette().color(view.viewport()->backgroundRole()));
            EXPECT_EQ(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), blank);
            continue;
        }
        const QImage bitmap = view.Bitmap();
        std::string pattern;
        std::vector<QRgb> seen;
        for (int i = 0; i < map.nx(); ++i) {
            // The middle of column i, clear of its neighbours: with 4 columns over 400 pixels,
            // column 1 is sampled at 150.
            const int x = (2 * i + 1) * bitmap.width() / (2 * map.nx());
            const QRgb colour = bitmap.pixel(x, 0);
            for (int y = 0; y < bitmap.height(); ++y) EXPECT_EQ(bitmap.pixel(x, y), colour) << i << ' ' << y;
            const auto known = std::ranges::find(seen, colour);
            // A colour not seen before is found at the end of the list, so it gets the next free
            // letter before it is added.
            pattern += static_cast<char>('a' + (known - seen.begin()));
            if (known == seen.end()) seen.push_back(colour);
        }
        EXPECT_EQ(pattern, columns) << map.nx();
    }
    // A constant image is of one colour, and a ramp is not.
    Click(window, "TicksCheckBox");
    const auto coloursOf = [&](const spectre& map) {
        Show("odd", map);
        view.EraseLinesAndTicks();
        const QImage bitmap = view.Bitmap();
        std::set<QRgb> colours;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) colours.insert(bitmap.pixel(x, y));
        }
        return colours.size();
    };
    EXPECT_EQ(coloursOf(Image(8, 8, [](int, int) { return 3; })), 1U);
    EXPECT_GT(coloursOf(Image(8, 8, [](int i, int j) { return i + 8 * j; })), 8U);
}

TEST_F(ImageWindow, SlicesAndProjectionsReplaceTheShownSpectrum) {
    spectre& volume = workbench().spectra3D().NewSpectrum("tof", 2, 3, 4);
    volume.monitor = 9;
    // The new point is built in full from the old one before it is assigned, so value uses the
    // index z and not z / 3. The fields left out, x among them, go back to their defaults.
    for (spectrepoint& point : volume.data()) point = {.y = point.y, .z = point.z / 3, .value = point.z + 1};
    Pick(window, "ChoixSpectre3D", "tof");
    // The projection along z adds the four planes: 1 + 2 + 3 + 4.
    EXPECT_EQ(ValuesOf(maps.Get("ACUP")), std::vector<double>(6, 10));
    Find<QSpinBox>(window, "SliceNumber").setValue(2);
    // Slices are numbered from 1, so number 2 is the plane that holds 2.
    EXPECT_EQ(ValuesOf(maps.Get("ACUP")), std::vector<double>(6, 2));
    EXPECT_EQ(Number("moniteur"), 9);

    // The planes lie at z = 0, 1/3, 2/3 and 1 and hold 1, 2, 3 and 4: bounds given high first take the last
    // two, and a range between planes is refused and keeps the image.
    Type(window, "ltMinProj", "1");
    Type(window, "ltMaxProj", "0.5");
    Click(window, "ReplotButton");
    // The planes at 2/3 and 1: 3 + 4.
    EXPECT_EQ(ValuesOf(maps.Get("ACUP")), std::vector<double>(6, 7));
    Type(window, "ltMinProj", "0.4");
    Type(window, "ltMaxProj", "0.6");
    Click(window, "ReplotButton");
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre(HasSubstr("No point of \"tof\" lies between z = 0.4 and 0.6")));
    EXPECT_EQ(ValuesOf(maps.Get("ACUP")), std::vector<double>(6, 7));

    // Marks the present image. A projection that went through would bring back the volume's
    // monitor of 9.
    maps.Get("ACUP").monitor = 1;
    Choose(window, "Xprojection", "Y");
    Click(window, "ReplotButton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("two different axes")));
    EXPECT_EQ(maps.Get("ACUP").monitor, 1);
}

TEST_F(ImageWindow, DividesByTheMonitorOnceAndNeverByZero) {
    const spectre& map = Show("counts", Image(1, 2, [](int, int j) { return 10 + j; }));
    Click(window, "surmoniteur");
    // The map was made without a monitor, so it starts at 0.
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("monitor of 0")));
    // 10 / 1e-320 and 11 / 1e-320 lie beyond the largest number.
    Type(window, "moniteur", "1e-320");
    Click(window, "surmoniteur");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("would be NaN or infinite")));
    EXPECT_THAT(ValuesOf(map), ElementsAre(10, 11));
    Type(window, "moniteur", "4");
    Click(window, "surmoniteur");
    Click(window, "surmoniteur");
    // The first click divides by 4 and sets the monitor to 1, which makes the second click
    // harmless.
    EXPECT_THAT(ValuesOf(map), ElementsAre(2.5, 2.75));
    EXPECT_EQ(map.monitor, 1);
}

TEST_F(ImageWindow, LeavingTheCentreSumsAroundItAsTypedAsTheButtonDoes) {
    Show("spot", Image(9, 9, [](int i, int j) { return i == 4 && j == 4; }));
    // Typed first, so that both coordinates are in place when the focus leaves Xcen and starts the
    // sum.
    Type(window, "Ycen", "4");
    Find(window, "Xcen").setFocus();
    Type(window, "Xcen", "3.5");
    view.setFocus();
    // Points (3, 4) and (4, 4) are both 0.5 from the centre and hold 0 and 1. A centre rounded to
    // a whole point would give 0 or 1.
    EXPECT_EQ(curves.Get("SC")(0).value, 0.5);
    // Removed so that the next check cannot pass on the result of the first sum.
    curves.DeleteByName("SC");
    Click(window, "CalculateCircularSumButton");
    EXPECT_EQ(curves.Get("SC")(0).value, 0.5);
}

TEST_F(ImageWindow, OperationsStoreTheirResultsUnderDerivedNames) {
    ClickPoint(Qt::LeftButton, 30, 20);
    ClickPoint(Qt::RightButton, 10, 45);
    Click(window, "Extractselection1");
    Pick(window, "ChoixSpectre", "ACUP_e");
    // The corners were clicked at 30 then 10 in x, but in the extracted map the first cursor
    // stands at the lower end, 10, and the second at the upper end.
    EXPECT_EQ(Number("Xpos1"), 10);
    EXPECT_EQ(Number("Ypos2"), 45);
    // The cursors now enclose the whole extracted map, so both sums cover the same points.
    EXPECT_EQ(Number("somme"), Number("sommetotal"));

    Type(window, "RotationAngleBox", "90");
    Click(window, "Rotation1");
    // A quarter turn exchanges the axes: the 21 columns from 10 to 30 become the rows.
    EXPECT_EQ(maps.Get("ACUP_e_r").ny(), 21);

    Click(window, "Soustraction2");
    EXPECT_EQ(Find<QComboBox>(workbench().form<Tdialogscaladdform>(), "operation").currentText(), "-");
    Enter(window, "MiniParserBox", "MyData=2*ACUP+50");
    // The centre of ACUP is 100, so 2 × 100 + 50.
    EXPECT_EQ(maps.Get("MyData")(64, 64).value, 250);

    Click(window, "CheckBoxMasks");
    Pick(window, "TypeMaskCombo", "sector");
    EXPECT_EQ(Find<QLabel>(window, "ParamLabel4").text(), "Opening (°)");
    Choose(window, "SymmetryBox", "4");
    Type(window, "ParamBox4", "350");
    Click(window, "MaskButton");
    // Four sectors of 350° set 90° apart overlap almost everywhere, and a mask counts how many of
    // them cover a point instead of stopping at 1.
    EXPECT_EQ(maps.Get("Masque1").MinMaxValue().max, 4);
}

TEST_F(ImageWindow, DeletingATypedNameMovesOnToAnotherSpectrum) {
    // Typed in lower case for the spectrum listed as RAND: the command finds it whatever the case.
    Type(window, "ChoixSpectre", "rand");
    Click(window, "Supprimer2D");
    EXPECT_THAT(maps.Names(), ElementsAre("ACUP", "ACDOWN"));
    EXPECT_EQ(Shown(), "ACDOWN");

    // Deleting a volume moves the slice limit on, and leaves the shown image alone.
    Show("USER", Image(2, 3, [](int i, int j) { return i + 10 * j; }));
    Type(window, "ChoixSpectre3D", "DATA3D");
    const spectre before = maps.Get("USER");
    Click(window, "Supprimer3D");
    EXPECT_EQ(Find<QComboBox>(window, "ChoixSpectre3D").currentText(), "rand");
    // The limit belongs to the volume that the combo has moved on to.
    EXPECT_EQ(Find<QSpinBox>(window, "SliceNumber").maximum(), 16);
    EXPECT_EQ(maps.Get("USER"), before);
}

TEST_F(ImageWindow, CommandsOnAnAbsentSpectrumSaySo) {
    Type(window, "ChoixSpectre", "nothing");
    // The click must raise no message, or the first check in the loop would find two.
    ClickPoint(Qt::LeftButton, 3, 3);
    for (const char* command : {"MaskButton", "Rotation1", "Extractselection1", "Circularsum1", "surmoniteur",
                                "ReplotButton", "save2D", "SaveToBinarysigned32bits1"}) {
        Click(window, command);
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("named \"nothing\""))) << command;
    }
}

TEST_F(ImageWindow, WhatIsSavedReadsBack) {
    // A copy, so that the comparisons below do not depend on what the reads do to the list.
    const spectre map = Show("small", Image(3, 2, [](int i, int j) { return 10 * i + j; }));
    const struct {
        const char *save, *typed, *read, *file;
    } cases[] = {
        {"save2D", "a", "open", "a.2D"},
        {"SavetoNeXuS1", "b", "ReadfromNeXus1", "b.nxs"},
        {"SavetoASCII1", "c", "Read3columnsfileXYI1", "c.txt"},
        {"Sauverlespectreoldversion1", "d.x", "Lireunspectreoldversion1", "d.x.spe"},
        // Typed with the extension that the writer adds, the name does not get it twice.
        {"Sauverlespectreoldversion1", "e.SPE", "Lireunspectreoldversion1", "e.spe"},
    };
    for (const auto& [save, typed, read, file] : cases) {
        // Saves the spectrum shown, which after the first pass is the one just read back. An error
        // in one format would thus carry over into the following cases.
        ClickWithFile(save, typed);
        ClickWithFile(read, file);
        EXPECT_THAT(file, StartsWith(Shown().toStdString()));
        EXPECT_EQ(ValuesOf(maps.Get(Shown().toStdString())), ValuesOf(map)) << file;
    }

    ClickWithFile("SavetoNeXuS1", "b.nxs");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("The file already exists"));

    ClickWithFile("save3D", "volume");
    ClickWithFile("open", "volume.3D");
    EXPECT_EQ(workbench().spectra3D().Get("volume").nz(), 64);
    // The open command sorts by the kind of file: a volume goes to the 3D list and leaves no map
    // of that name.
    EXPECT_EQ(maps.Find("volume"), nullptr);
}

TEST_F(ImageWindow, AFileThatHoldsAVolumeIsRefusedAsAMapWithItsSizes) {
    // The extension is that of a map while the contents are a volume, so the refusal has to come
    // from the sizes in the file.
    SaveBinary(Volume(2, 3, 2, [](int i, int j, int k) { return 1 + i + 2 * j + 6 * k; }), "cube.2Du");
    const spectre kept = Show("cube", Image(2, 2, [](int i, int j) { return i + j; }));
    ClickWithFile("open", "cube.2Du");
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre(HasSubstr("cube.2Du holds a volume of 2 × 3 × 2 points, not a map")));
    EXPECT_EQ(maps.Get("cube"), kept);
}

TEST_F(ImageWindow, AnOldVersionFileReadsBackOnItsPointIndices) {
    spectre map = Image(3, 2, [](int i, int j) { return 10 * i + j; });
    for (spectrepoint& point : map.data())
        std::tie(point.x, point.y) = std::pair(100 + 2 * point.x, 9 - point.y);
    map.typX = "qx";
    Show("far", std::move(map));
    ClickWithFile("Sauverlespectreoldversion1", "far");
    ClickWithFile("Lireunspectreoldversion1", "far.spe");

    const spectre& read = maps.Get("far");
    // The coordinates were 104 and 8 when the map was saved. They come back as the indices 2 and
    // 1, while the value and the axis type survive.
    EXPECT_EQ(read(2, 1), (spectrepoint{.mon = 1, .x = 2, .y = 1, .z = 0, .value = 21}));
    EXPECT_EQ(read.typX, "qx");
}

TEST_F(ImageWindow, TheCommentChangesOnlyWhenTheExportIsWritten) {
    // Cancelled for want of a file name, and so without a message.
    Click(window, "SavetoASCII1");
    {
        // Lasts for this block only, so the export after it finds room again.
        const FullDisk full(100);
        ClickWithFile("SavetoASCII1", "a.txt");
    }
    // The one message comes from the failed write.
    EXPECT_EQ(dialogs.TakeMessages().size(), 1U);
    EXPECT_EQ(maps.Get("ACUP").comment, "spectre upup");
    ClickWithFile("SavetoASCII1", "a.txt");
    EXPECT_EQ(maps.Get("ACUP").comment, "ACUP");
}

TEST_F(ImageWindow, TheBitmapGoesToAFileAndToTheClipboard) {
    Find<QSlider>(window, "ScaleSx").setValue(200);
    ClickWithFile("SavetoBitmap1", "picture");
    const QImage saved("picture.bmp");
    // 200 stretches the width alone, from 128 to 256.
    EXPECT_EQ(saved.size(), QSize(256, 128));

    Click(window, "EraseCursorsButton");
    Click(window, "CopyBitmapToClipboard1");
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.pixel(9, 9), saved.pixel(9, 9));
    // The saved picture has a line drawn through column 0, which the copy made after erasing
    // lacks. The pixel at (9, 9) is clear of the lines in both.
    EXPECT_NE(copied.pixel(0, 9), saved.pixel(0, 9));
}

TEST_F(ImageWindow, PrintsItselfOnceTheDialogIsConfirmed) {
    SharedPrinter().setOutputFileName(QString::fromStdString(folder / "window.pdf"));
    Click(window, "PrintForm");
    // The first click leaves the dialog without confirmation, so no PDF may appear beside the data
    // folder.
    EXPECT_THAT(folder.Entries(), ElementsAre("MyData"));
    dialogs.WillAnswer([](QDialog& dialog) { dialog.accept(); });
    Click(window, "PrintForm");
    // The window is printed as a picture of itself, hence an image object in the PDF.
    EXPECT_THAT(ReadBytes("window.pdf"), HasSubstr("/Subtype /Image"));
}

TEST_F(ImageWindow, GetTrustsTheTypeButton) {
    Click(window, "GetFileButton");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(StartsWith("File not Found.")));

    // Raw detector data under the extension nxs: the monitor of 2500 comes out only if the format
    // follows the type button. The other file is empty and would fail if it were taken.
    WriteBytes("MyData/a18888.nxs", DetectorFile(128));
    WriteBytes("MyData/b8888.dat", "");
    for (int click = 0; click < 3; ++click) Click(window, "FileTypeButton");
    Click(window, "GetFileButton");
    EXPECT_EQ(Shown(), "a18888");
    EXPECT_EQ(Number("moniteur"), 2500);
}

TEST_F(ImageWindow, AFileGivesItsSizeToTheSpectrumOfItsNameUnlessItIsCutShort) {
    // A side of 64 gives 256 + 8192 bytes, where 128 × 128 counts would need 256 + 32768.
    WriteBytes("acup.dat", DetectorFile(64));
    ClickWithFile("ReadfromVELM1", "acup.dat");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("acup.dat")));
    // The failed read left the stored map as it was, still 128 points wide.
    EXPECT_EQ(maps.Get("ACUP")(64, 64).value, 100);

    ClickWithFile("ReadfromVELK1", "acup.dat");
    // The name acup matches ACUP whatever the case, so the file replaces the map on view, and the
    // image takes its size.
    EXPECT_EQ(view.Bitmap().size(), QSize(64, 64));
}

TEST_F(ImageWindow, AnExtraWindowHasItsOwnChoiceAndCanBeDeleted) {
    Pick(window, "ChoixSpectre", "RAND");
    Click(frame(), "N1D2");
    // A QPointer turns null when its widget is destroyed, which lets the last line see the
    // deletion without touching a dead object.
    const QPointer<QWidget> extra = workbench().forms().back();
    EXPECT_TRUE(extra->isMinimized());
    extra->showNormal();
    EXPECT_EQ(Find<QComboBox>(*extra, "ChoixSpectre").currentText(), "ACUP");

    // With the focus in one of its boxes, the window must also cope with losing it while being
    // deleted.
    Find(*extra, "ZminBox").setFocus();
    Click(frame(), "supprimer2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(extra, nullptr);
}

}  // namespace
}  // namespace korvane
