/*
 * Tests the importers that store their results in a spectlist, mostly through the fixture's
 * Import, which writes the bytes to file.dat, runs one importer and returns what it stored. The
 * samples use values that reveal their own position, so a single point shows whether axes, order
 * and offsets are right. Refused files are checked by their message and, in places, by the list
 * staying as it was. ValuesOf lists y fastest, so its figures often stand in another order than
 * the lines of the file.
 */
#include "formats/importers.h"

#include <cmath>
#include <filesystem>

#include "base/text.h"
#include "formats/ascii_format.h"
#include "sample_files.h"
#include "spectra/points.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

struct Importers : testing::Test {
    // Stores under "s"; the suffix picks one of the results of an importer that makes several. The
    // reference leads into the list, so a test that needs the old spectrum after another import
    // must copy it.
    const spectre& Import(void (*importer)(spectlist&, const std::string&, const std::string&),
                          const std::string& bytes, const std::string& suffix = "") {
        importer(list, WriteBytes("file.dat", bytes), "s");
        return list.Get("s" + suffix);
    }

    ScratchFolder folder;
    spectlist list{"2D"};
};

TEST_F(Importers, LampValuesFollowTheirMarkerWithXFastest) {
    const spectre& image = Import(ImportLampD17, LampFile());
    ASSERT_EQ(SizesText(image), "286 × 500");
    // Pixels are numbered from 0 with x fastest: 2 · 286 + 3 = 575, and the last is 286 · 500 − 1
    // = 142999.
    EXPECT_THAT(image(3, 2), FieldsAre(1, 3, 2, 0, 575));
    EXPECT_EQ(image(285, 499).value, 142999);
    EXPECT_EQ(image.typX + image.typY, "rawraw");

    // The 500 counts after the pixels are not used, but a file that lacks them has been cut short.
    const std::string full = LampFile();
    std::size_t end = 0;
    for (int line = 0; line < 3 + 14300; ++line) end = full.find('\n', end) + 1;
    EXPECT_THAT([&] { Import(ImportLampD17, full.substr(0, end)); }, FailsWith("line 14304: the file ends"));
}

TEST_F(Importers, KsfKeepsTheLastPixelOfEachBlockWithYDecreasing) {
    WriteBytes("a.image", KsfFile());
    // x runs from 1 to 10 and y from 1189 to 1200 in blocks of 4. x gives the blocks 1–4 and 5–8,
    // and the incomplete 9–10 is dropped; y gives three. A point has the coordinates of its
    // block's first pixel and the value of its last: the block at (1, 1189) takes the pixel (4,
    // 1192), worth 50 · 4 + 1192. Row 0 holds the highest y.
    ReadKsfImage(list, "a.image", "s", {1, 10, 1189, 1200, 4, 1200});
    const spectre& image = list.Get("s");
    ASSERT_EQ(SizesText(image), "2 × 3");
    EXPECT_THAT(image(0, 2), FieldsAre(1, 1, 1189, 0, 50 * 4 + 1192));
    EXPECT_THAT(image(1, 0), FieldsAre(1, 5, 1197, 0, 50 * 8 + 1200));

    // Size 1000 is refused as such, whereas 1600 is an accepted size that this file is too short
    // for. The last case has a block of 11 pixels in a window of 10.
    const std::pair<KsfOptions, const char*> refused[] = {
        {{1, 10, 1, 10, 1, 1000}, "does not have a standard size"},
        {{1, 10, 1, 10, 1, 1600}, "too short"},
        {{0, 10, 1, 10, 1, 1200}, "X from 0"},
        {{1, 10, 1, 1201, 1, 1200}, "Y from 1 to 1201"},
        {{9, 8, 1, 10, 1, 1200}, "X from 9"},
        {{1, 10, 1, 10, 0, 1200}, "sampling"},
        {{1, 10, 1, 10, 11, 1200}, "sampling"},
    };
    for (const auto& [options, text] : refused)
        EXPECT_THAT([&] { ReadKsfImage(list, "a.image", "s", options); }, FailsWith(text));
}

TEST_F(Importers, HadasImagesRawAndSmoothed) {
    ImportHadasPsd(list, WriteBytes("run.7.psd", Lines(65536, [](int n) { return Concat(n + 0.5); })));
    EXPECT_THAT(list.Get("run.7")(3, 255), FieldsAre(1, 3, 255, 0, 65283.5));

    WriteBytes("file.x", "0.1\n0.2\n0.3\n");
    WriteBytes("file.y", "5\n6\n");
    WriteBytes("file.logz", "0\n1\n2\n3\n4\n5\n");
    const spectre& image = Import(ImportHadasGlatt, "");
    // The file holds decimal logarithms with x fastest: 0, 1, 2 become 1, 10, 100 along the first
    // row, and 3, 4, 5 become 1e3, 1e4, 1e5 along the second.
    EXPECT_THAT(ValuesOf(image), ElementsAre(1, 1e3, 10, 1e4, 100, 1e5));
    EXPECT_THAT(image(2, 0), FieldsAre(1, 0.3, 5, 0, 100));
}

TEST_F(Importers, HadasSmoothedFilesReplaceAnExtensionOfThreeLettersAndFollowAnyOtherName) {
    // Each pair is the name given and the stem that .x, .y and .logz are added to. In run.a/b
    // three characters follow the dot, but one is a slash, so the dot belongs to the folder and
    // the name is kept whole.
    const std::pair<const char*, const char*> names[] = {
        {"glatt.dat", "glatt"}, {"run1.out", "run1"}, {"glatt", "glatt"},    {"glatt.d", "glatt.d"},
        {"m.logz", "m.logz"},   {"run.12", "run.12"}, {"run.a/b", "run.a/b"}};
    std::filesystem::create_directory("run.a");
    for (const auto& [given, base] : names) {
        const std::string stem = base;
        for (const char* extension : {".x", ".y", ".logz"}) WriteBytes(stem + extension, "1\n");
        EXPECT_NO_THROW(ImportHadasGlatt(list, given, "s")) << given;
        // Files left behind could satisfy a later case that looks under the wrong stem; glatt.dat
        // and glatt even share theirs.
        for (const char* extension : {".x", ".y", ".logz"}) std::filesystem::remove(stem + extension);
    }
}

TEST_F(Importers, TarnelCountsAreUnsigned) {
    std::string bytes(1920000, '\0');
    // 4000000000 lies above 2147483647, so a signed 32-bit reading would give −294967296. The
    // offset is that of pixel (7, 599), four bytes each with x fastest.
    Put<std::uint32_t>(bytes, 4 * (599 * 800 + 7), 4000000000);
    const spectre& image = Import(ReadTarnelDat, bytes);
    ASSERT_EQ(SizesText(image), "800 × 600");
    EXPECT_THAT(image(7, 599), FieldsAre(1, 7, 599, 0, 4e9));
}

TEST_F(Importers, VrpxAndMatlabSquaresRunInOppositeOrdersAndRefuseTheOther) {
    // Both texts describe the same 2 × 2 square and mix spaces, commas and tabs. The VRPX reader
    // raises 10 to the third column, while the Matlab reader keeps it as it is.
    const std::string xFastest = "1 5 0\n2,5,1\n1\t6\t2\n2 6 3\n\n";
    const std::string yFastest = "1 5 0\n1,6,1\n2\t5\t2\n2 6 3\n\n";
    EXPECT_THAT(ValuesOf(Import(ReadVrpxCalculation, xFastest)), ElementsAre(1, 100, 10, 1000));
    EXPECT_THAT(list.Get("s")(1, 0), FieldsAre(1, 2, 5, 0, 10));
    EXPECT_THAT(ValuesOf(Import(ReadMatlabAscii, yFastest)), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(list.Get("s")(1, 0), FieldsAre(1, 2, 5, 0, 2));

    // Read in the other order, one axis stands still; an axis that turns back is no axis either.
    const spectre kept = list.Get("s");
    const struct {
        void (*read)(spectlist&, const std::string&, const std::string&);
        std::string text;
        const char* message;
    } refused[] = {
        {ReadMatlabAscii, xFastest, "file.dat, line 3: x goes from 1 at line 1 to 1 here"},
        {ReadVrpxCalculation, yFastest, "file.dat, line 2: x goes from 1 at line 1 to 1 here"},
        {ReadVrpxCalculation, "1 5 0\n2 5 0\n3 5 0\n1 6 0\n2 6 0\n3 6 0\n1 7 0\n2 7 0\n1.5 7 0\n",
         "file.dat, line 9: x goes from 2 at line 8 to 1.5 here"},
        {ReadMatlabAscii, "1 5 0\n1 6 0\n1 7 0\n2 5 0\n2 6 0\n2 5 0\n3 5 0\n3 6 0\n3 7 0\n",
         "file.dat, line 6: y goes from 6 at line 5 to 5 here"},
        {ReadMatlabAscii, "1 5 0\n1 6 0\n1 7 0\n2 5 0\nnan 6 0\n2 7 0\n3 5 0\n3 6 0\n3 7 0\n",
         "file.dat, line 5: x goes from 1 at line 2 to NAN here, where it must rise at every point, as from "
         "line 1 "
         "to line 4"},
        // A column listed the other way round from the first is refused, and the message says which way is
        // due.
        {ReadMatlabAscii, "1 10 0\n1 20 0\n2 20 0\n2 10 0\n",
         "file.dat, line 4: y goes from 20 at line 3 to 10 here, where it must rise at every point, as from "
         "line 1 "
         "to line 2"},
        {ReadMatlabAscii, xFastest,
         "file.dat, line 3: x goes from 1 at line 1 to 1 here, where it must rise or fall "
         "at every point: a Matlab file lists y varying fastest"},
    };
    for (const auto& [read, text, message] : refused) {
        EXPECT_THAT([&] { Import(read, text); },
                    testing::ThrowsMessage<FileError>(testing::StartsWith(message)));
        // A refused import leaves the earlier spectrum under the same name. kept is a copy, as a
        // reference would only be compared with itself.
        EXPECT_EQ(list.Get("s"), kept);
    }
}

TEST_F(Importers, FreePointsLandOnTheNearestCell) {
    const std::string header = "free\n0 0.5 2\n10 5 15\n";
    // The heading gives x from 0 to 2 in steps of 0.5 and y from 10 to 15 in steps of 5, so 5 × 2
    // cells. 2.00000001 still counts as the edge, but 2.1 is left out. The last two points both
    // fall in cell (1, 1), since 0.6 / 0.5 and 4 / 5 round to 1; the later one wins and brings its
    // own coordinates. Cells without a point keep the grid's coordinates and the value 0.
    const spectre& grid = Import(ReadFreeXYZ, header + "2.00000001 10 1\n2.1 15 2\n\n0.5 15 3\n0.6 14 4\n");
    EXPECT_THAT(ValuesOf(grid), ElementsAre(0, 0, 0, 4, 0, 0, 0, 0, 1, 0));
    EXPECT_THAT(grid(1, 1), FieldsAre(1, 0.6, 14, 0, 4));
    EXPECT_THAT(grid(3, 1), FieldsAre(1, 1.5, 15, 0, 0));
    EXPECT_EQ(grid.comment, "free");

    EXPECT_THAT([&] { Import(ReadFreeXYZ, header + "1 10 one\n"); }, FailsWith("line 4: field 3"));
    EXPECT_THAT([&] { Import(ReadFreeXYZ, "free\n0 0 2\n0 1 2\n"); }, FailsWith("step is 0"));
}

TEST_F(Importers, ThreeColumnsReadInEitherOrderEvenOnATiltedGrid) {
    for (const auto& [nx, ny] : {std::pair{3, 2},
                                 {2, 3},
                                 {4, 4},
                                 {12, 4},
                                 {4, 12},
                                 {1, 3},
                                 {3, 1},
                                 {40, 40},
                                 {50, 37},
                                 {37, 50},
                                 {20, 60},
                                 {60, 20}}) {
        for (const double tilt : {0.0, 0.125}) {
            // The value 100i + j tells the points apart. Comment and name are set to what the
            // import will give, because whole spectra are compared.
            spectre image = Image(nx, ny, [](int i, int j) { return 100 * i + j; });
            image.comment = "grid";
            image.name = "s";
            ForEachPoint(image, [&](spectrepoint& point, int i, int j, int) {
                // Tilts of 0 and 1/8 and the division by 64 are exact in binary, so rounding does
                // not disturb the comparison. With a tilt both coordinates change at every step,
                // and y falls as j rises.
                point.x = (i + tilt * j) / 64;
                point.y = 1000 * (tilt * i - j);
            });
            SaveAscii2D(image, "export.txt");
            EXPECT_EQ(Import(ReadThreeColumns, ReadBytes("export.txt")), image) << "y fastest, tilt " << tilt;

            // The same points listed the other way round: with nx = 3, n = 4 is the point (1, 1).
            const std::string xFastest = Lines(nx * ny, [&](int n) {
                const spectrepoint& point = image(n % image.nx(), n / image.nx());
                return Concat(point.x, " ", point.y, " ", point.value);
            });
            EXPECT_EQ(Import(ReadThreeColumns, Concat("grid\n", nx, "\n", ny, "\n", xFastest)), image)
                << tilt;
        }
    }
    // Coinciding points give no hint of the order, and the file is then taken as x fastest.
    EXPECT_THAT(ValuesOf(Import(ReadThreeColumns, "\n2\n2\n0 0 1\n0 0 2\n0 0 3\n0 0 4\n")),
                ElementsAre(1, 3, 2, 4));
}

TEST_F(Importers, SurferRowsSpanLinesAndEndAtAnEmptyOne) {
    // The 99 after the tenth number and the one after the twelfth are both skipped, so the
    // eleventh value is 11. The empty line closes the first row; the second holds only 21, 22 and
    // 23, and whatever the file does not supply stays 0. x rises by 22 / 11 = 2 and y by 0.5.
    const spectre& grid = Import(
        ReadSurferGrid, "DSAA\n12 3\n0 22\n5 6\n0 0\n1 2 3 4 5 6 7 8 9 10 99\n11 12 99\n\n21 22 \n23\n");
    ASSERT_EQ(SizesText(grid), "12 × 3");
    EXPECT_THAT(grid(10, 0), FieldsAre(1, 20, 5, 0, 11));
    EXPECT_THAT(grid(2, 1), FieldsAre(1, 4, 5.5, 0, 23));
    EXPECT_THAT(grid(0, 2), FieldsAre(1, 0, 6, 0, 0));
    EXPECT_THAT(Import(ReadSurferGrid, "DSAA\n1 1\n3 3\n4 4\n0 0\n7\n")(0), FieldsAre(1, 3, 4, 0, 7));
}

TEST_F(Importers, IsGisaxsGivesThreeSpectra) {
    // Sizes written as 3.4 and 2.5 give 3 × 2 points. With y fastest, (2, 0) is number 4 and (1,
    // 1) number 3; the second spectrum adds 10 to that number and the third 20.
    const spectre& sas = Import(ReadIsGisaxsOut, IsGisaxsFile("3.4", "2.5"), "_SAS");
    ASSERT_EQ(SizesText(sas), "3 × 2");
    EXPECT_THAT(sas(2, 0), FieldsAre(1, 2, 0.5, 0, 4));
    EXPECT_THAT(list.Get("s_IF")(2, 0), FieldsAre(1, 2, 0.5, 0, 14));
    EXPECT_THAT(list.Get("s_SF")(1, 1), FieldsAre(1, 1, 1.5, 0, 23));
}

TEST_F(Importers, OvfGivesTheComponentsAndTheirNorm) {
    const spectre& layer = Import(ReadOvf2D, OvfFile("3"), "_M");
    ASSERT_EQ(SizesText(layer), "3 × 2");
    // The norm of 4, 8 and −8 is 12: cell (1, 1) is number 4 with x fastest, and the components
    // are n, 2n and −2n, as the volume shows at cell 8.
    EXPECT_THAT(layer(1, 1), FieldsAre(1, DoubleEq(6), DoubleEq(10), 0, 12));

    const spectre& volume = Import(ReadOvf3D, OvfFile("3"), "_Mx");
    ASSERT_EQ(SizesText(volume), "3 × 2 × 2");
    EXPECT_THAT(volume(2, 0, 1), FieldsAre(1, DoubleEq(12.5), DoubleEq(1), DoubleEq(6), 8));
    EXPECT_EQ(list.Get("s_My")(2, 0, 1).value, 16);
    EXPECT_EQ(list.Get("s_Mz")(2, 0, 1).value, -16);

    EXPECT_THAT([&] { Import(ReadOvf2D, "# Begin: Data Text\n"); }, FailsWith("no line \"# xmin\""));
}

TEST_F(Importers, SeveralResultsAreStoredAllOrNone) {
    // Leaves two slots free, fewer than either import needs. The final count shows that not even
    // the results that would have fitted were stored.
    for (int n = 0; n < spectlist::kSlots - 2; ++n) list.NewSpectrum(Concat(n), 1);
    EXPECT_THROW(Import(ReadOvf2D, OvfFile("3")), OperationError);
    EXPECT_THROW(Import(ReadIsGisaxsOut, IsGisaxsFile("3", "2")), OperationError);
    EXPECT_EQ(list.Names().size(), spectlist::kSlots - 2);
}

}  // namespace
}  // namespace korvane
