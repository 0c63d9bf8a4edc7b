/*
 * Runs file commands of the sequence language and checks what they leave behind: spectra in the
 * stores for curves, images and volumes, lines in the logbook, and files on disk. The tests write
 * their own input under relative names, hand the commands to the fixture as text, and compare the
 * results with values worked out here. Some failures are noted in the logbook and the run goes on,
 * while others throw FileError and halt it.
 */
#include <cmath>
#include <map>
#include <sstream>

#include "formats/binary_format.h"
#include "formats/old_format.h"
#include "sequence_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FileCommands = SequenceTest;

// The header is 256 bytes, blank but for the monitor text at offset 30, which needs exactly eight
// characters or the counts behind it shift. Counts follow with x running fastest, high byte first:
// 300 becomes 1 and 44, so a count must lie within 0 to 65535.
void WriteVelm(const std::string& path, const std::string& monitor,
               const std::function<int(int, int)>& counts) {
    std::string bytes(256, ' ');
    bytes.replace(30, 8, monitor);
    for (int pixel = 0; pixel < 128 * 128; ++pixel) {
        const int count = counts(pixel % 128, pixel / 128);
        bytes += {static_cast<char>(count / 256), static_cast<char>(count % 256)};
    }
    WriteBytes(path, bytes);
}

TEST_F(FileCommands, AWholeSmallAngleReduction) {
    // For 1000 monitor counts, run n scatters n × signal above the background.
    const auto signal = [](int i, int j) { return 2000 / (1 + std::abs(i - 64) + 2 * std::abs(j - 60)); };
    const auto background = [](int i, int j) { return 5 + (i + j) % 7; };
    std::filesystem::create_directory("data");
    // 4000 monitor counts carry four times the background, and 2000 carry twice the sample. Scaled
    // to 1000 both stand on one scale, so the subtraction leaves run * signal.
    WriteVelm("data/VM0008.dat", "00004000", [&](int i, int j) { return 4 * background(i, j); });
    for (const int run : {9, 11})
        WriteVelm(run == 9 ? "data/VM0009.dat" : "data/VM0011.dat", "00002000",
                  [&](int i, int j) { return 2 * (run * signal(i, j) + background(i, j)); });

    EXPECT_THAT(Run(R"(openVELM["data\",8,"cell"];
NormMoniSpectre2D[1000,cell,cell];
MasqueSecteur[cell,64,60,90,50,"mask"];
run=9;
LA:del2D["raw"];
openVELM["data\",run,"raw"];
NormMoniSpectre2D[1000,"raw","raw"];
sub2D["raw",cell,"raw"];
SANSsum["raw","Iq",mask,64,60,40,6,0.5,300];
setString[@file,"run",run,".txt"];
if run<>10 then saveToASCII1D[Iq,file$,"run ",run];
run=run+1;
if run<=11 then LA;)"),
                testing::Contains("!! echec ouverture : data\\VM0010.dat n existe pas"));

    const auto q = [](int i, int j) {
        return 4 * M_PI / 6 * std::sin(std::atan(0.5 * std::hypot(i - 64, j - 60) / 300) / 2);
    };
    // Pixel (0, 127) lies farthest from the centre (64, 60), so the 40 steps reach the corner of
    // the detector. Bins are centred on multiples of this width, hence the lround below.
    const double binWidth = q(0, 127) / 40;
    std::map<long, std::pair<double, int>> bins;
    // The sector opens 50° around +x, 25° to either side. Ten columns from the centre the limit is
    // 10 * tan(25°) = 4.66, so j = 64 is in and j = 65 is out.
    for (int i = 65; i < 128; ++i) {
        for (int j = 0; j < 128; ++j) {
            if (std::abs(j - 60) > (i - 64) * std::tan(25 * M_PI / 180)) continue;
            auto& [sum, count] = bins[std::lround(q(i, j) / binWidth)];
            sum += signal(i, j);
            ++count;
        }
    }
    for (const int run : {9, 11}) {
        std::istringstream file(ReadBytes(Concat("run", run, ".txt")));
        std::string comment;
        int points = 0;
        std::getline(file, comment) >> points;
        EXPECT_EQ(comment, Concat("run ", run, '\r'));
        ASSERT_EQ(points, bins.rbegin()->first + 1);
        for (int bin = 0; bin < points; ++bin) {
            double x = NAN;
            double intensity = NAN;
            file >> x >> intensity;
            EXPECT_NEAR(x, bin * binWidth, 1e-12);
            // bins[bin] adds a zero entry where no pixel fell, and the max turns 0 / 0 into the
            // expected 0. Such entries stay below the last key, so the point count checked for the
            // next run still holds.
            EXPECT_NEAR(intensity, run * bins[bin].first / std::max(bins[bin].second, 1), 1e-9);
        }
    }
}

TEST_F(FileCommands, ASeriesOfCurvesWithGaps) {
    curves.Store("A", Curve({1, 2}));
    curves.Store("r14.1D", Curve({3}));
    // A file of the series that holds a map is left out, and said to hold one.
    SaveBinary(Image(2, 3, [](int i, int j) { return 7 + i + j; }), "r16.1D");
    EXPECT_THAT(Run(R"(SaveSpectre1D[A,"r12.1D"]
SaveSpectre[1.4,"r14.1D",".\r14.1D"]
concat1D[".\","r",10,2,16,".1D","M"]
openspectre[2.5,"r12.1D","B"])"),
                ElementsAre("** echec ouverture : .\\r10.1D n'existe pas", HasSubstr("r14.1D has 1 points"),
                            "** .\\r16.1D holds a map of 2 × 3 points, not a curve"));
    // Files 10, 12, 14 and 16 give two points each: r10 is absent and stays 0, r12 gives 1 and 2,
    // r14 has one point and is filled up with 0, and r16 is refused as a map.
    EXPECT_THAT(ValuesOf(images.Get("M")), ElementsAre(0, 0, 1, 2, 3, 0, 0, 0));
    EXPECT_THAT(XOf(images.Get("M")), ElementsAre(0, 0, 2, 2, 4, 4, 6, 6));
    EXPECT_THAT(ValuesOf(images.Get("B")), ElementsAre(1, 2));
    EXPECT_TRUE(curves.Find("r14.1D"));
}

TEST_F(FileCommands, AFailedFileHaltsTheRunAndChangesNothing) {
    spectre& image = images.Store("M", Curve({1, 2}));
    image.comment = "kept";
    const spectre before = image;
    WriteBytes("bad", "1 x\n");
    for (const char* call :
         {R"(openspectre[2,"bad",M])", R"(openNeXuS[2,"bad",M])", R"(openNeXuSQVD[2,"bad",M])",
          R"(readspectre2D["bad",M])", R"(Read_SPN["bad",M])", R"(readHADASglatt["none.dat",M])",
          R"(Remap_HKL_K27["bad",0,1,0,1,0,1,1,0,M])", R"(saveToASCII2D[M,"none/file","lost"])"}) {
        EXPECT_THROW(Run(call), FileError) << call;
        EXPECT_EQ(interpreter.state(), RunState::kHalted);
        EXPECT_EQ(images.Get("M"), before) << call;
    }
}

TEST_F(FileCommands, AListTakesNoSpectrumOfMoreDimensionsThanItsOwn) {
    SaveBinary(Image(2, 3, [](int i, int j) { return i + j; }), "map.2Du");
    SaveBinary(Volume(2, 1, 2, [](int i, int, int k) { return i + k; }), "cube.3Du");
    EXPECT_THAT(Run(R"(openspectre[1,"map.2Du","M"]
openspectre[1,"cube.3Du","V"]
openspectre[2,"cube.3Du","V"]
openspectre[2,"map.2Du","M"]
openspectre[3,"cube.3Du","V"])"),
                ElementsAre("!! openspectre : map.2Du holds a map of 2 × 3 points, not a curve",
                            "!! openspectre : cube.3Du holds a volume of 2 × 1 × 2 points, not a curve",
                            "!! openspectre : cube.3Du holds a volume of 2 × 1 × 2 points, not a map"));
    // A refused file leaves no empty spectrum behind under the name it was to have.
    EXPECT_FALSE(curves.Find("M") || curves.Find("V") || images.Find("V"));
    EXPECT_EQ(images.Get("M").ny(), 3);
    EXPECT_EQ(volumes.Get("V").nz(), 2);
}

TEST_F(FileCommands, TheOldFormatIsReadIntoTheSpectrumAsItIs) {
    const std::string file = SaveOldFormat(Curve({1, 2}), "old", user);
    images.NewSpectrum("M", 5).monitor = 7;
    EXPECT_THAT(Run("readspectre2D[\"" + file + "\",M]"),
                ElementsAre("ouverture de : " + file + " dans : M"));
    EXPECT_THAT(ValuesOf(images.Get("M")), ElementsAre(1, 2));
    EXPECT_EQ(images.Get("M").monitor, 7);
}

TEST_F(FileCommands, PsdStepsAreAppended) {
    curves.Store("P", Curve({4, 9}));
    Do("appendPSDdata[P,\"log.txt\",5,10,0.5]\nappendPSDdata[P,\"log.txt\",6,0,1]");
    // The second column is a + (b - n) * c for point n: 5 + (10 - 1) * 0.5 = 9.5 in the first call
    // and 6 + (0 - 1) * 1 = 5 in the second. The last column is the square root of the value.
    EXPECT_EQ(ReadBytes("log.txt"), "5\t10\t4\t2\r\n5\t9.5\t9\t3\r\n6\t6\t4\t2\r\n6\t5\t9\t3\r\n");
}

TEST_F(FileCommands, ReflectionsAreBinnedAndSmoothed) {
    WriteBytes("hkl", "0 1 2 2\n\n0.1 1 2 4\n9 beyond the range\n1 2 2.5 10\n");
    Do("Remap_HKL_K27[\"hkl\",0,1,1,2,2,2.5,0.5,1,\"M\"]");
    const spectre& means = volumes.Get("M");
    const spectre& sums = volumes.Get("Mr");
    ASSERT_EQ(SizesText(means), "3 × 3 × 2");
    EXPECT_EQ(means(0, 0, 0), (spectrepoint{.mon = 2, .x = 0, .y = 1, .z = 2, .value = 3}));
    EXPECT_TRUE(std::isnan(means(1, 1, 1).value));
    // A mean passes whole to its diagonal neighbour in the same layer, divided by √3 to the one in
    // the next layer, and not at all two cells away. Cell (1, 1, 0) so gets 3 from (0, 0, 0) and
    // 10 / √3 from (2, 2, 1).
    EXPECT_THAT(
        (std::vector{sums(0, 0, 0).value, sums(1, 1, 0).value, sums(1, 1, 1).value, sums(0, 2, 0).value}),
        Near({3, 3 + 10 / std::sqrt(3), 3 / std::sqrt(3) + 10, 0}));
}

TEST_F(FileCommands, AnSpnLineStartsAtTheHighestY) {
    std::string text = "header\nheader\n";
    // A line holds the 256 values of one x, so n = 0 belongs at y = 255 and n = 1 at y = 254.
    for (int n = 0; n < 2048 * 256; ++n) text += std::to_string(n) + (n % 256 == 255 ? '\n' : ' ');
    WriteBytes("spn", text);
    Do("Read_SPN[\"spn\",\"M\"]");
    EXPECT_EQ(images.Get("M")(0, 254).value, 1);
    EXPECT_EQ(images.Get("M")(2047, 0).value, 2048 * 256 - 1);
}

}  // namespace
}  // namespace korvane
