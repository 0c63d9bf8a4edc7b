/*
 * Checks how detector images and powder curves are loaded from instrument files, and how one
 * detector format is written, byte by byte. The tests build their input as strings, alter a few
 * bytes where a case needs it, write it to a scratch folder and compare the loaded points and
 * header with numbers worked out by hand. The decimal separator is state shared by the readers, so
 * the test that changes it has to put it back.
 */
#include <cmath>

#include "base/number_text.h"
#include "formats/detector_format.h"
#include "formats/powder_formats.h"
#include "sample_files.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

struct InstrumentFormats : testing::Test {
    ScratchFolder folder;
    RecordingUser user;
};

TEST_F(InstrumentFormats, DetectorImagesFillASpectrumAndKeepWhatTheyDoNotHold) {
    // The value at (i, j) is i + 300 j, which tells a swapped or mirrored axis from a right one:
    // (2, 1) holds 302, and (5, 63) of the smaller image holds 18905.
    for (const auto& [read, side] : {std::pair{&ReadVelmDat, 128}, {&ReadVelkDat, 64}}) {
        spectre image(3, 2);
        image.typZ = "kept";
        // This point lies inside the new size too, so its mon 9 and z 6 outlive the load while x,
        // y and value are replaced. Points that the load adds start with mon 1 and z 0.
        image(2, 1) = {.mon = 9, .x = 8, .y = 7, .z = 6, .value = 5};

        EXPECT_THAT(read(image, WriteBytes("a.dat", DetectorFile(side))),
                    FieldsAre("tité 1", "latex 20 nm ", "01/02/2003", "10:20:30", "ABCDEF"));
        ASSERT_TRUE(image.HasSizesOf(spectre(side, side)));
        EXPECT_THAT(image(2, 1), FieldsAre(9, 2, 1, 6, 302));
        EXPECT_THAT(image(5, side - 1), FieldsAre(1, 5, side - 1, 0, 5 + 300 * (side - 1)));
        EXPECT_THAT(image.header(),
                    FieldsAre("", "in D2O", "raw", "raw", "kept", 1234.5, 0, 0, 0, testing::_));
    }
}

TEST_F(InstrumentFormats, ADetectorHeaderThatEndsBeforeItsMonitorIsRefused) {
    std::string bytes = DetectorFile(64);
    // The zero byte ends the header text at offset 20, short of the monitor at offset 30.
    bytes[20] = '\0';
    spectre image;
    EXPECT_THAT([&] { ReadVelkDat(image, WriteBytes("a.dat", bytes)); }, FailsWith("monitor"));
}

TEST_F(InstrumentFormats, VelmIsWrittenMirroredPaddedAndClamped) {
    // Fractions are cut off before the range is checked: 65535.5 becomes 65535 and -0.5 becomes 0
    // without counting as clamped. The three clamped pixels are 70000, -1 and infinity; NAN is
    // counted apart.
    const double values[2][4] = {{123.9, 65535.5, 258, -0.5}, {70000, -1, NAN, INFINITY}};
    WriteVelmDat(Image(4, 2, [&](int i, int j) { return values[j][i]; }), "a.dat", user);

    std::string expected = "VM0000titre MySample    0999991111111117/09/200419:41:4600855042300";
    // A header of 256 bytes and 128 rows of 128 two-byte numbers make 256 + 128 × 256 = 33024
    // bytes.
    expected.resize(33024);
    // Row j lies at row 127 - j of the file, high byte first, so 258 is 01 02. The explicit length
    // keeps the zero byte at the front from ending the string.
    expected.replace(256 + 127 * 256, 6, std::string("\x00\x7B\xFF\xFF\x01\x02", 6));
    expected.replace(256 + 126 * 256, 8, std::string("\xFF\xFF\0\0\0\0\xFF\xFF", 8));
    EXPECT_TRUE(ReadBytes("a.dat") == expected);
    EXPECT_THAT(user.messages,
                ElementsAre("a.dat: its 4 × 2 points were padded with 0 to 128 × 128; 3 pixels "
                            "were clamped to the range of the format, 0 to 65535; 1 pixel was not a "
                            "number and written as 0"));

    spectre oneNotANumber(128, 128);
    oneNotANumber(5, 6).value = NAN;
    const std::pair<spectre, std::vector<std::string>> sizes[] = {
        {spectre(128, 128), {}},
        {oneNotANumber, {"a.dat: 1 pixel was not a number and written as 0"}},
        {spectre(129, 128), {"a.dat: its 129 × 128 points were cropped to 128 × 128"}},
        {spectre(200, 3), {"a.dat: its 200 × 3 points were cropped and padded with 0 to 128 × 128"}},
        {spectre(), {"a.dat: its 0 × 0 × 0 points were padded with 0 to 128 × 128"}},
    };
    for (const auto& [spectrum, messages] : sizes) {
        user.messages.clear();
        WriteVelmDat(spectrum, "a.dat", user);
        EXPECT_EQ(user.messages, messages);
    }
}

TEST_F(InstrumentFormats, UxdTakesTheCountsThatItsHeaderAnnounces) {
    spectre curve;
    curve.comment = "kept";
    // Four counts are announced, so reading stops after "8." and the text behind it does no harm.
    // The blank line is skipped and 7.9 is cut to 7.
    LoadUxd(curve, WriteBytes("a.uxd", UxdFile("4", "  12.  1234.\n\n7.9 8. 9. surplus\n")));
    EXPECT_THAT(ValuesOf(curve), ElementsAre(12, 1234, 7, 8));
    // The start 10.5 and the step 0.25 give 10.5 + 3 × 0.25 = 11.25.
    EXPECT_THAT(curve(3), FieldsAre(1, 11.25, 0, 0, 8));
    EXPECT_EQ(curve.typX + curve.comment, "degkept");

    EXPECT_THAT([&] { LoadUxd(curve, WriteBytes("a.uxd", UxdFile("2", "12. 12"))); },
                FailsWith("a.uxd, line 33"));
    // Each setting needs its key: a bare number is no setting.
    std::string bare = UxdFile("2", "12. 13.\n");
    // The twelve characters are the key, its equals sign and two blanks, so the line stays in
    // place without its key.
    bare.replace(bare.find("_STEPSIZE=  "), 12, "");
    EXPECT_THAT([&] { LoadUxd(curve, WriteBytes("a.uxd", bare)); }, FailsWith("a.uxd, line 17"));
}

TEST_F(InstrumentFormats, H83StopsOneStepShortOfItsEndAngle) {
    spectre curve;
    const std::string values = Lines(900, [](int n) { return std::to_string(n) + ".5  -1"; });
    LoadH83Dat(curve, WriteBytes("a.dat", "powder\n\n\n\n 2 0.05  90\n" + values));
    // From 2 to 90 in steps of 0.05 there are 88 / 0.05 = 1760 steps, and the point at 90 itself
    // is left out.
    ASSERT_EQ(curve.size(), 1760);
    EXPECT_DOUBLE_EQ(curve(1759).x, 89.95);
    EXPECT_EQ(curve(1758).value, 879.5);
    EXPECT_EQ(curve.typX + curve.comment, "degpowder");
}

TEST_F(InstrumentFormats, NumbersTakeTheUsersSeparatorAsWellAsThePoint) {
    // The destructor restores the point even when a loader throws, so that later tests do not
    // inherit the comma.
    struct CommaSeparator {
        CommaSeparator() { SetDecimalSeparator(','); }
        ~CommaSeparator() { SetDecimalSeparator('.'); }
    } comma;

    std::string detector = DetectorFile(64);
    detector.replace(30, 8, "  1234,5");
    spectre image;
    ReadVelkDat(image, WriteBytes("a.dat", detector));
    EXPECT_EQ(image.monitor, 1234.5);

    std::string uxd = UxdFile("3", "12. 13. 14.\n");
    uxd.replace(uxd.find("0.25"), 4, "0,25");
    spectre curve;
    LoadUxd(curve, WriteBytes("a.uxd", uxd));
    EXPECT_THAT(FieldOf(curve, &spectrepoint::x), ElementsAre(10.5, 10.75, 11));
    EXPECT_THAT(ValuesOf(curve), ElementsAre(12, 13, 14));

    // Commas and points are mixed within a line on purpose. The range 2.5 to 4 in steps of 0.5
    // again omits its end and gives three points, whose values may be spread over several lines.
    LoadH83Dat(curve, WriteBytes("a.dat", "powder\n\n\n\n2,5 0.5 4\n1,25 -2.5\n3e2\n"));
    EXPECT_THAT(FieldOf(curve, &spectrepoint::x), ElementsAre(2.5, 3, 3.5));
    EXPECT_THAT(ValuesOf(curve), ElementsAre(1.25, -2.5, 300));
}

}  // namespace
}  // namespace korvane
