/*
 * Loads pictures into the viewer window and checks the spectra, files and property texts that come
 * out. Qt writes most of the input files, so the viewer's decoders are tested against another
 * implementation. A test schedules a file name, clicks the open button, which consumes it, and
 * then moves the picture into the 2D list to read its values. That list keeps one spectrum under
 * the name in the window's box, so each move replaces the one before.
 */
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>

#include <set>

#include "support/workbench_test.h"
#include "windows/viewer/image_view_form.h"

namespace korvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Hands each event of the objects it watches to a function, which may stop it.
class EventSpy : public QObject {
public:
    // The function's result becomes the filter's: true would keep the event from its receiver.
    explicit EventSpy(std::function<bool(QObject*, QEvent*)> spy) : spy_(std::move(spy)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return spy_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> spy_;
};

class Viewer : public WorkbenchTest {
protected:
    /// Qt's own encoders make the files. The rows are dark red, red, blue; then green three times.
    static std::string Sample(const QString& name, const char* format) {
        QImage image(3, 2, QImage::Format_RGB32);
        // Sets both rows to the faint green; the loop then overwrites the upper one.
        image.fill(qRgb(0, 1, 0));
        for (int i = 0; const QRgb colour : {qRgb(5, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)})
            image.setPixel(i++, 0, colour);
        // 11811 dots per metre × 0.0254 gives the 300 per inch that the properties dialog is
        // expected to show.
        image.setDotsPerMeterX(11811);
        EXPECT_TRUE(image.save(name, format));
        return name.toStdString();
    }

    void OpenFile(const std::string& path) {
        // Must come before the click, which opens the dialog at once.
        dialogs.WillChooseFile(path);
        Click(window, "ToolButton2");
    }

    const spectre& MoveTo() {
        Click(window, "MoveToButton");
        // The name is the text the window's box starts with. The reference leads into the list, so
        // a caller who needs the values after another move must copy them.
        return workbench().spectra2D().Get("ComboBox1");
    }

    TImageViewForm& window = Open<TImageViewForm>();
};

TEST_F(Viewer, PicturesOfAnyNameBecomeSpectra) {
    for (const char* format : {"BMP", "PNG", "PPM"}) {
        // The ending .txt says nothing about the format, so the loader has to go by the content.
        OpenFile(Sample("|odd [1] name.txt", format));
        // A pixel counts as red + 256 × green + 65536 × blue, less the smallest value in the
        // picture. Dark red is 5 and becomes 0, red gives 255 - 5 = 250, green 256 - 5 = 251 and
        // blue 16711680 - 5 = 16711675. The values come column by column, upper row first.
        EXPECT_THAT(ValuesOf(MoveTo()), ElementsAre(0, 251, 250, 251, 16711675, 251)) << format;
    }
    Click(window, "Threshold");
    // Only the pixel at the minimum stays 0.
    EXPECT_THAT(ValuesOf(workbench().spectra2D().Get("ComboBox1_t")), ElementsAre(0, 1, 1, 1, 1, 1));

    // No one could find a spectrum of a blank name again.
    const std::vector<std::string> names = workbench().spectra2D().Names();
    for (const char* blank : {"", "   "}) {
        Type(window, "ComboBox1", blank);
        Click(window, "MoveToButton");
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("not blank"))) << '"' << blank << '"';
        EXPECT_EQ(workbench().spectra2D().Names(), names);
    }
}

TEST_F(Viewer, OnlyTheFirstDroppedFileIsLoaded) {
    QMimeData files;
    // The second file does not exist, so an attempt to load it as well could not pass for the
    // first.
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder / Sample("a.jpg", "JPEG"))),
                   QUrl::fromLocalFile("/absent")});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &files, {}, {});
    QDropEvent drop({5, 5}, Qt::CopyAction, &files, {}, {});
    QCoreApplication::sendEvent(&window, &enter);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_EQ(Find<QLabel>(window, "SizePanel").text(), "3 x 2");
}

TEST_F(Viewer, ShowsItsProgressWhileItDecodes) {
    // Many rows give the decoder occasion to report progress between 0 and 100.
    QImage tall(4, 400, QImage::Format_RGB32);
    tall.fill(Qt::red);
    const QString path = QString::fromStdString(folder / "tall.bmp");
    ASSERT_TRUE(tall.save(path, "BMP"));

    // What the screen showed of the bar, each time it was painted halfway through.
    std::vector<std::pair<int, QString>> seen;
    QProgressBar& bar = Find<QProgressBar>(window, "ProgressBar");
    const auto spy = [&](QObject*, QEvent* event) {
        // Setting a value is not enough: only a paint event proves that the bar reached the screen
        // during the work.
        if (event->type() == QEvent::Paint && bar.value() > 0 && bar.value() < 100)
            seen.emplace_back(bar.width(), Find<QLabel>(window, "TimePanel").text());
        return false;
    };
    EventSpy filter(spy);
    // The filter is a local object and must stay alive until the file has been opened.
    bar.installEventFilter(&filter);
    OpenFile(path.toStdString());
    // Stops the test here if nothing was seen, as front() of an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.front().first, 10);
    EXPECT_EQ(seen.front().second, "Loading...");
    EXPECT_TRUE(bar.isHidden());
}

TEST_F(Viewer, ResamplesInProportionWithEveryFilter) {
    std::set<std::vector<double>> results;
    for (const QString& filter : ResamplingFilters()) {
        // Reopened for each filter, so that none works on a picture another has already resampled.
        OpenFile(Sample("a.png", "PNG"));
        Pick(window, "FilterBox", filter);
        Find(window, "WidthEdit").setFocus();
        Enter(window, "WidthEdit", "12");
        // Only the width is typed; the height follows as 2 × 12 / 3 = 8.
        EXPECT_EQ(SizesText(MoveTo()), "12 × 8");
        results.insert(ValuesOf(MoveTo()));
    }
    // A set drops duplicates, so seven entries mean that seven filters gave different pixels.
    EXPECT_EQ(results.size(), 7U);
}

TEST_F(Viewer, SavesTrueColourTarga) {
    OpenFile(Sample("a.png", "PNG"));
    // A copy, not a reference: the later move stores under the same name, and a reference would
    // compare the new spectrum with itself.
    const spectre before = MoveTo();
    dialogs.WillChooseFile("out");
    Click(window, "TruevisionTarga1");

    const std::string bytes = ReadBytes("out.tga");
    EXPECT_EQ(bytes[2], 2);
    // Width 3 and height 2, low byte first, then 24 bits per pixel. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(12, 5), "\3\0\2\0\x18"s);
    // Targa stores blue, green, red: dark red is 0 0 5, red 0 0 FF and blue FF 0 0.
    EXPECT_THAT(bytes, HasSubstr("\0\0\5\0\0\xFF\xFF\0\0"s));
    OpenFile("out.tga");
    EXPECT_EQ(MoveTo(), before);
}

TEST_F(Viewer, ShowsTheFilesOwnProperties) {
    // A big-endian TIFF of 8 × 1 black-and-white pixels, white being 0.
    std::string tiff = "MM\0*\0\0\0\x0A\xF0\0\0\7"s;
    // Adds one directory entry of 12 bytes per pair. The tags must rise, and their number must
    // match the 7 that ends the header above.
    for (const auto& [tag, value] : {std::pair(0, 8), {1, 1}, {2, 1}, {3, 1}, {6, 0}, {0x11, 8}, {0x17, 1}}) {
        tiff += "\1"s + static_cast<char>(tag) + "\0\3\0\0\0\1\0"s + static_cast<char>(value) + "\0\0"s;
    }
    const std::pair<std::string, QString> cases[] = {
        {Sample("a.bmp", "BMP"), "Image properties|BGR|24 bit true color|No compression|300|0|3 x 2"},
        {Sample("a.jpg", "JPEG"), "JPEG Image|RGB|24 bit true color|JPEG (JPEG DCT)|300|0|3 x 2"},
        {Sample("a.png", "PNG"),
         "Portable Network Graphics|RGB|24 bit true color|Deflate (LZ77)|300|0|3 x 2"},
        {WriteBytes("a.tif", tiff + "\0\0\0\0"s),
         "Tagged Image File Format|Gray|2 gray levels|No compression|0|1|8 x 1"},
    };
    const auto shown = [&] {
        QStringList texts;
        // The callback fills a local list by reference, which works because the click below
        // returns only after the dialog has been answered.
        dialogs.WillAnswer([&](QDialog& dialog) {
            texts = {dialog.windowTitle(),
                     Find<QComboBox>(dialog, "SchemeBox").currentText(),
                     Find<QLabel>(dialog, "DescriptionLabel").text(),
                     Find<QComboBox>(dialog, "CompressionBox").currentText(),
                     Find<QSpinBox>(dialog, "XResEdit").text(),
                     QString::number(Find<QCheckBox>(dialog, "MinIsWhiteBox").isChecked()),
                     Find<QSpinBox>(dialog, "WidthEdit").text() + " x " +
                         Find<QSpinBox>(dialog, "HeightEdit").text()};
        });
        Click(window, "PropertyItem");
        return texts.join('|');
    };
    for (const auto& [path, expected] : cases) {
        OpenFile(path);
        EXPECT_EQ(shown(), expected);
    }

    // A bitmap of 8 bits per pixel is resampled at 24, and then says so. A PNG goes on describing its file.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // The full table is what makes the file count as one of 256 palette colours.
    indexed.setColorCount(256);
    indexed.fill(0);
    indexed.setDotsPerMeterX(11811);
    ASSERT_TRUE(indexed.save(QString::fromStdString(folder / "i.bmp"), "BMP"));
    const std::pair<std::string, std::array<QString, 2>> scaled[] = {
        {"i.bmp",
         {"Image properties|Indexed|256 palette colors|No compression|300|0|3 x 2",
          "Image properties|BGR|24 bit true color|No compression|300|0|6 x 4"}},
        {"a.png",
         {"Portable Network Graphics|RGB|24 bit true color|Deflate (LZ77)|300|0|3 x 2",
          "Portable Network Graphics|RGB|24 bit true color|Deflate (LZ77)|300|0|3 x 2"}},
    };
    for (const auto& [path, expected] : scaled) {
        OpenFile(path);
        EXPECT_EQ(shown(), expected[0]);
        // Typing a width of 6 makes the height 4, as in the resampling test.
        Enter(window, "WidthEdit", "6");
        Click(window, "ScaleButton");
        EXPECT_EQ(shown(), expected[1]) << path;
    }
}

TEST_F(Viewer, RefusesWhatIsNotASensibleRasterAndKeepsTheSpectrum) {
    const std::string secret = folder / Sample("secret.png", "PNG");
    // The first two refer to an existing picture by its full path, so their refusal cannot be put
    // down to a missing file. The fourth announces 30000 × 30000 pixels, about 2.7 GB, and brings
    // three bytes. The fifth is a PNG cut off after 40 bytes.
    const std::string files[] = {
        "<?xml version=\"1.0\"?><svg width=\"3\" height=\"2\"><image xlink:href=\"" + secret + "\"/></svg>",
        "push graphic-context\nviewbox 0 0 3 2\nimage over 0,0 0,0 '" + secret + "'\npop graphic-context\n",
        "%!PS-Adobe-3.0\nshowpage\n",
        "P6\n30000 30000\n255\nabc",
        ReadBytes(secret).substr(0, 40),
        "",
    };
    for (const std::string& bytes : files) {
        // Both endings are tried, as a name may lead to a different decoder.
        for (const char* name : {"bad.png", "bad.tga"}) {
            OpenFile(WriteBytes(name, bytes));
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(name))) << bytes;
        }
    }
    // A spectrum of 4 × 4 under the name that a move would write to. Still finding 4 columns
    // afterwards shows that no refused file left a picture behind to replace it.
    workbench().spectra2D().NewSpectrum("ComboBox1", 4, 4);
    EXPECT_EQ(MoveTo().nx(), 4);
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("no picture")));
}

}  // namespace
}  // namespace korvane
