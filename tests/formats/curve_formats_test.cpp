/*
 * Tests the readers of one-dimensional curves and the XY writer on small files given as byte
 * strings: what a good file yields, which complaint a faulty one raises, and the exact bytes
 * written. Each test works in its own ScratchFolder.
 */
#include "formats/curve_formats.h"

#include "base/number_text.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(CurveFormats, ReadersMakeCurvesNamedAfterTheirFiles) {
    const ScratchFolder folder;
    // The literal is split after \xB0 because the C would otherwise be read as another hex digit.
    // That byte is the Latin-1 degree sign, expected back as UTF-8. Only the last extension leaves
    // the name, and text after the two announced rows is ignored.
    const spectre ascii = ReadAscii1D(WriteBytes("run.1.txt",
                                                 "D2O, 20 \xB0"
                                                 "C\r\n2\r\n0.5\t10\r\n1E-5\t-3\r\nrest"));
    EXPECT_EQ(ascii.header(), (SpectrumHeader{"run.1", "D2O, 20 °C"}));
    EXPECT_THAT(ascii.data(), ElementsAre(spectrepoint{1, 0.5, 0, 0, 10}, spectrepoint{1, 1e-5, 0, 0, -3}));

    EXPECT_THAT(ValuesOf(Read00(WriteBytes("a.00", "q I\n1 7 x\n2,8\n\n"))), ElementsAre(7, 8));
    EXPECT_EQ(Read00(WriteBytes("a.00", "q I\n")).nx(), 0);

    const spectre scan = ReadMcStasScan(WriteBytes(
        "scan.log", "I=3 PSD_counter_N=12.5\" a\nPSD_counter_N=4\"\nOutput file: 'mcstas.sci'\nmore"));
    EXPECT_THAT(scan.data(), ElementsAre(spectrepoint{1, 0, 0, 0, 12.5}, spectrepoint{1, 1, 0, 0, 4}));
}

TEST(CurveFormats, FaultyFilesAreRefusedWithTheirLine) {
    const ScratchFolder folder;
    const std::tuple<spectre (*)(const std::string&), const char*, const char*> faults[] = {
        {ReadAscii1D, "c\nmany\n", "bad, line 2"},
        {ReadAscii1D, "c\n-1\n", "negative"},
        {ReadAscii1D, "c\n90000000\n1 2\n", "too short"},
        {ReadAscii1D, "c\n2\n1 2\n", "bad, line 4"},
        {Read00, "", "bad, line 1"},
        {Read00, "h\n1 2\n3\n", "bad, line 3"},
        {ReadMcStasScan, "PSD_counter_N=1\"\n", "mcstas.sci"},
        {ReadMcStasScan, "\"PSD_counter_N=1\"\n", "bad, line 1"},
    };
    for (const auto& [read, text, complaint] : faults) {
        WriteBytes("bad", text);
        EXPECT_THAT([reader = read] { reader("bad"); }, FailsWith<FileError>(complaint)) << text;
    }
}

TEST(CurveFormats, XYHasTheCountingErrorAndTheUsersSeparator) {
    const ScratchFolder folder;
    SetDecimalSeparator(',');
    SaveXY(Curve({6.25, -1}, {0.5, 1}), "a.XY");
    // The separator outlives the test, so it is set back before anything else formats or reads
    // numbers.
    SetDecimalSeparator('.');
    // The third column is the square root of the value: 2.5 for 6.25, and NAN for −1.
    EXPECT_EQ(ReadBytes("a.XY"), "0,5 6,25 2,5\r\n1 -1 NAN\r\n");
}

}  // namespace
}  // namespace korvane
