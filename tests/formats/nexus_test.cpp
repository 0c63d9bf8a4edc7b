/*
 * Checks NeXus and plain HDF files from both sides: the savers' output is dumped by the separate
 * hdp tool, and the loaders read files that the savers or sample writers made. Further tests cover
 * saving into existing files, full disks, files with missing or damaged parts, and the child
 * process that contains a crash or a hang. The compression setting outlives a single save, and
 * saving an image changes it, so the fixture resets it before each of its tests. The dimensions in
 * a file run the other way round from the spectrum's: y first, x last.
 */
#include <nexus/napi.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "base/text.h"
#include "formats/child_process.h"
#include "formats/nexus/utility_api.h"
#include "formats/nexus_format.h"
#include "sample_files.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using namespace NexusUtilityAPI;
using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

struct Nexus : testing::Test {
    // Without the reset, the result of a curve test would depend on whether an earlier test had
    // saved an image.
    Nexus() { NexusSetCompression(0, 0); }

    ScratchFolder folder;
};

/// What the HDF distribution's own tool prints, with each run of white space as one blank.
std::string Hdp(const std::string& arguments) {
    // A function that returns a value cannot use the ASSERT macros, hence EXPECT. The dump stays
    // behind as dump.txt, so a test that lists its folder must not call this first.
    EXPECT_EQ(std::system(("hdp " + arguments + " | tr -s '[:space:]' ' ' > dump.txt").c_str()), 0);
    return ReadBytes("dump.txt");
}

spectre SampleImage(int nx, int ny) {
    // With the value 100 j + i, the first numbers of a file show its order: 0, 1, 2, 100 means
    // that x runs fastest when nx is 3.
    spectre image = Image(nx, ny, [](int i, int j) { return 100 * j + i; });
    for (spectrepoint& point : image.data()) point.x += 0.5;
    image.typX = "q";
    return image;
}

TEST_F(Nexus, AnIndependentToolFindsTheLayoutInBothKindsOfFile) {
    // Unequal sizes make the order of the dimensions visible: the tool must report 40 before 3.
    spectre image = SampleImage(3, 40);
    image.AssignParam("lambda", 6);
    image.AssignParam("delta", 0.1);
    SaveNexus(image, "a.nxs");
    SaveHdf(image, "a.hdf");

    for (const std::string path : {"a.nxs", "a.hdf"}) {
        // The image is compressed although the fixture switched compression off. The parameters
        // appear as attributes of the signal, after units and signal, which makes four.
        EXPECT_THAT(
            Hdp("dumpsds -n z " + path),
            ContainsRegex("64-bit floating point.*DEFLATE.*Rank = 2 Number of attributes = 4 .*Size = 40 .*"
                          "Size = 3 .*Name = units .*Value = raw .*Name = signal Type = 32-bit signed.*"
                          "Name = lambda .*Value = 6.0.*Name = delta .*Value = 0.1.*"
                          "Data : 0.0+ 1.0+ 2.0+ 100.0"));
        EXPECT_THAT(Hdp("dumpsds -n xaxis " + path),
                    ContainsRegex("NONE.*Rank = 1 .*Size = 3 .*Name = units .*Value = q .*Name = primary .*"
                                  "Value = 1 .*Name = axis .*Value = 1 Data : 0.50+ 1.50+ 2.5"));
        EXPECT_THAT(
            Hdp("dumpsds -n yaxis " + path),
            ContainsRegex("Rank = 1 Number of attributes = 2 .*Size = 40 .*Name = axis .*Value = 2 "));
    }
    // The two kinds of file hold the same datasets and differ in the groups around them, which the
    // plain HDF file lacks.
    EXPECT_THAT(Hdp("dumpvg -h a.nxs"),
                ContainsRegex("name = entry; class = NXentry.*name = data; class = NXdata"));
    EXPECT_THAT(Hdp("dumpvg -h a.hdf"), testing::Not(HasSubstr("NXentry")));
}

TEST_F(Nexus, ACurveIsTwoDatasetsOfRankOneInsideTheEntrysDataGroup) {
    // A second size of 1 makes this a curve, which is stored with rank 1 and without a y axis.
    // Unlike an image, it follows the compression setting, here none.
    spectre curve = Image(100, 1, [](int i, int) { return 2 * i; });
    curve.typX = "deg";
    curve.AssignParam("lambda", 6);
    curve.AssignParam("delta", 0.1);
    SaveNexus(curve, "a.nxs");
    SaveHdf(curve, "a.hdf");

    for (const std::string path : {"a.nxs", "a.hdf"}) {
        const std::string datasets = Hdp("dumpsds -h " + path);
        EXPECT_THAT(datasets, ContainsRegex("Variable Name = xaxis .*Variable Name = z "));
        EXPECT_THAT(datasets, testing::Not(HasSubstr("yaxis")));
        EXPECT_THAT(Hdp("dumpsds -n xaxis " + path),
                    ContainsRegex("Type= 64-bit floating point .*Compression method = NONE Rank = 1 "
                                  "Number of attributes = 3 .*Size = 100 .*"
                                  "Name = units Type = 8-bit signed char Count= 3 Value = deg "
                                  "Attr1: Name = primary Type = 32-bit signed integer Count= 1 Value = 1 "
                                  "Attr2: Name = axis Type = 32-bit signed integer Count= 1 Value = 1 "
                                  "Data : 0.0+ 1.0+ 2.0+ "));
        EXPECT_THAT(Hdp("dumpsds -n z " + path),
                    ContainsRegex("Type= 64-bit floating point .*Compression method = NONE Rank = 1 "
                                  "Number of attributes = 4 .*Size = 100 .*"
                                  "Name = units Type = 8-bit signed char Count= 3 Value = raw "
                                  "Attr1: Name = signal Type = 32-bit signed integer Count= 1 Value = 1 "
                                  "Attr2: Name = lambda Type = 64-bit floating point Count= 1 Value = 6.0+ "
                                  "Attr3: Name = delta Type = 64-bit floating point Count= 1 Value = 0.10+ "
                                  "Data : 0.0+ 2.0+ 4.0+ "));
    }
    // The entry holds only the data group, and that only the two datasets.
    EXPECT_THAT(Hdp("dumpvg a.nxs"),
                ContainsRegex("name = entry; class = NXentry; number of entries = 1;.*"
                              "vg0 -- vg1 -- Numeric Data Group -- Numeric Data Group vg1 "));
    EXPECT_THAT(Hdp("dumpvg a.hdf"), testing::Not(ContainsRegex("class = NX")));

    // The library lists at the root the name that it knows the file by.
    SaveNexus(curve, "a.nxs");
    for (const std::string path : {"a.nxs", "a.hdf"}) {
        const std::string groups = Hdp("dumpvg -h " + path);
        EXPECT_THAT(groups, HasSubstr(Concat("name = ", path, "; class = CDF0.0;")));
        EXPECT_THAT(groups, testing::Not(HasSubstr(".tmp")));
    }
}

TEST_F(Nexus, EveryCompressionCodeReachesTheFile) {
    // With 101 points the curve lies just above the limit of 100 that is set below, so the chosen
    // method must be applied.
    const spectre curve = Image(101, 1, [](int i, int) { return i % 7; });
    // Code 2 is missing because it is refused as invalid.
    const std::pair<int, const char*> codes[] = {{0, "NONE"}, {1, "RLE"}, {3, "SKPHUFF"}, {4, "DEFLATE"}};
    for (const auto& [code, method] : codes) {
        NexusSetCompression(code, 100);
        for (const std::string path : {"a.nxs", "a.hdf"}) {
            // The file has to be made anew for each code: plain HDF refuses a file that already
            // holds the data, and the method is to be seen on a fresh dataset.
            std::filesystem::remove(path);
            (path == "a.nxs" ? SaveNexus : SaveHdf)(curve, path);
            EXPECT_THAT(Hdp("dumpsds -h -n z " + path),
                        HasSubstr(Concat("Compression method = ", method, " ")))
                << path;
        }
        spectre loaded;
        LoadNexus(loaded, "a.nxs");
        EXPECT_EQ(ValuesOf(loaded), ValuesOf(curve)) << method;
    }
}

TEST_F(Nexus, CurvesOfMoreThan100PointsAreCompressedOnceAnImageHasBeenSaved) {
    // The second size of 1 makes it a curve, and the removal makes its dataset new, so the answer
    // reflects the setting of the moment.
    const auto isCompressed = [](int points) {
        std::filesystem::remove("curve.nxs");
        SaveNexus(SampleImage(points, 1), "curve.nxs");
        return Hdp("dumpsds -h -n z curve.nxs").find("DEFLATE") != std::string::npos;
    };
    EXPECT_FALSE(isCompressed(500));
    // Even an image of four points, saved as plain HDF, switches later curves to DEFLATE above 100
    // points.
    SaveHdf(SampleImage(2, 2), "image.hdf");
    // The refused code must leave the setting as it was; the next check would fail if it had been
    // cleared.
    EXPECT_THAT([] { NexusSetCompression(2, 0); }, FailsWith("Invalid compression option"));
    EXPECT_TRUE(isCompressed(101));
    EXPECT_FALSE(isCompressed(100));
}

TEST_F(Nexus, SavedSpectraReadBackWhateverTheirSize) {
    // The sizes cover a single point, a curve, an image one point wide, which must not come back
    // as a curve, and 2.1 million points.
    for (const auto& [nx, ny] : {std::pair{1, 1}, {7, 1}, {1, 5}, {1500, 1400}}) {
        const spectre saved = SampleImage(nx, ny);
        std::filesystem::remove("a.nxs");
        // The file is removed beforehand because an existing one takes only data of its own shape.
        SaveNexus(saved, "a.nxs");
        spectre loaded;
        LoadNexus(loaded, "a.nxs");
        EXPECT_TRUE(loaded == saved) << nx << " × " << ny;
    }
}

TEST_F(Nexus, FilesMayLieDeepInTheFolders) {
    const spectre saved = SampleImage(3, 2);
    // The path is not plain ASCII and grows by 101 bytes a step, to more than 600 in the end, so a
    // fixed buffer for file names would overflow or cut it.
    std::string deep = "données";
    for (int depth = 0; depth < 6; ++depth) {
        deep += "/" + std::string(100, 'a');
        std::filesystem::create_directories(deep);
        SaveHdf(saved, deep + "/a.hdf");
        SaveNexus(saved, deep + "/a.nxs");
        // The second save takes the other route, into an existing file, which has to cope with the
        // long path as well.
        SaveNexus(saved, deep + "/a.nxs");
        spectre loaded;
        LoadNexus(loaded, deep + "/a.nxs");
        EXPECT_EQ(loaded, saved);
    }
}

TEST_F(Nexus, AnExistingFileTakesOnlyDatasetsOfItsShape) {
    SaveNexus(SampleImage(30, 20), "a.nxs");
    // Since i stays below 31, the divisors differ from point to point. Such fractions compress
    // badly and the blank spectrum well, so the stored data must shrink and grow again in the same
    // file.
    spectre second = Image(30, 20, [](int i, int j) { return 1.0 / (1 + i + 31 * j); });
    second.typX = "other";
    for (const spectre& next : {second, spectre(30, 20)}) SaveNexus(next, "a.nxs");
    SaveNexus(second, "a.nxs");
    spectre loaded;
    LoadNexus(loaded, "a.nxs");
    EXPECT_EQ(ValuesOf(loaded), ValuesOf(second));
    // Saving into an existing dataset replaces the numbers but leaves its units, so "other" does
    // not arrive.
    EXPECT_EQ(loaded.typX, "q");

    SaveHdf(second, "a.hdf");
    // The contents of both files are kept here to show that none of the refused saves below
    // changes a byte.
    const std::string before = ReadBytes("a.nxs") + ReadBytes("a.hdf");
    EXPECT_THAT([] { SaveNexus(SampleImage(30, 21), "a.nxs"); }, FailsWith("too large for existing item"));
    EXPECT_THAT([] { SaveNexus(SampleImage(30, 19), "a.nxs"); }, FailsWith("too small"));
    EXPECT_THAT([] { SaveNexus(SampleImage(30, 1), "a.nxs"); }, FailsWith("Rank of existing data item"));
    EXPECT_THAT([] { SaveNexus(spectre(), "a.nxs"); }, FailsWith("no points"));
    EXPECT_THAT([&] { SaveNexus(second, "a.hdf"); }, FailsWith("a.hdf: the group \"entry\""));
    EXPECT_THAT([&] { SaveHdf(second, "a.hdf"); }, FailsWith("already holds"));
    // The signal dataset carries its own mark under this name, and parameters are stored as
    // attributes beside it, so the two would collide.
    second.AssignParam("signal", 3);
    EXPECT_THAT([&] { SaveNexus(second, "a.nxs"); }, FailsWith("parameter \"signal\""));
    EXPECT_TRUE(ReadBytes("a.nxs") + ReadBytes("a.hdf") == before);
    // No temporary file may be left over from the failed saves either.
    EXPECT_THAT(folder.Entries(), ElementsAre("a.hdf", "a.nxs"));
}

TEST_F(Nexus, ADiskThatFillsUpAnywhereInTheFileIsAnError) {
    for (const auto save : {SaveNexus, SaveHdf}) {
        const spectre image = SampleImage(30, 20);
        // A first save without a limit tells how large the complete file is, from which the limits
        // below are derived.
        save(image, "a");
        const auto size = std::filesystem::file_size("a");
        std::filesystem::remove("a");
        // The last byte is the library's padding.
        for (rlim_t missing = 2; missing < size; missing += 1 + missing / 2) {
            // The limit lasts for one pass, as the object goes out of scope at its end.
            const FullDisk disk(size - missing);
            EXPECT_THROW(save(image, "a"), FileError) << missing << " bytes missing";
            // remove returns false when there was nothing to remove, so this shows that the failed
            // save left no partial file.
            EXPECT_FALSE(std::filesystem::remove("a"));
        }
    }
}

TEST_F(Nexus, TheGenericReaderFollowsTheMarksAndConvertsTheNumbers) {
    spectre image(1);
    // The old point keeps its mon 5, while added points get 1. The monitor 77 must also survive,
    // because this reader does not set it.
    image(0).mon = 5;
    image.monitor = 77;
    LoadNexus(image, WriteNexusImage("a.nxs"));
    // The file holds the rows 1 2 3 and 4 5 6. In the spectrum y runs fastest, hence 1, 4, 2, 5,
    // 3, 6.
    EXPECT_THAT(ValuesOf(image), ElementsAre(1, 4, 2, 5, 3, 6));
    EXPECT_THAT(image(0, 0), FieldsAre(5, 10, 7, 0, 1));
    EXPECT_THAT(image(2, 1), FieldsAre(1, 30, 200, 0, 6));
    EXPECT_THAT(std::tie(image.typX, image.typY, image.monitor), FieldsAre("degree", "", 77));
}

TEST_F(Nexus, TheLaboratoryLayoutGivesImagesCurvesAndTheMonitor) {
    spectre spectrum;
    LoadNexusQvd(spectrum, WriteNexusImage("a.nex"));
    EXPECT_THAT(spectrum(2, 0), FieldsAre(1, 2.5, -1, 0, 3));
    EXPECT_THAT(std::tie(spectrum.typX, spectrum.typY, spectrum.monitor), FieldsAre("raw", "raw", 4321));

    const float x[] = {4, 5, 6};
    const float counts[] = {7, 8, 9};
    // Counts of 1 × 3 are a single row, which must become a curve of three points and replace the
    // image loaded before. The axis is stored as a 1 × 3 row as well.
    LoadNexusQvd(spectrum, WriteNexusSample("b.nex", {{"counts", NX_FLOAT32, {1, 3}, counts, {{"signal", 1}}},
                                                      {"x_axis", NX_FLOAT32, {1, 3}, x}}));
    EXPECT_THAT(ValuesOf(spectrum), ElementsAre(7, 8, 9));
    EXPECT_EQ(spectrum(2).x, 6);
}

TEST_F(Nexus, TheLaboratoryLayoutOfFloatRowsReadsUntransposed) {
    const float counts[] = {1, 2, 3, 4, 5, 6};
    const float x[] = {0.5, 1.5, 2.5};
    const float y[] = {-1, -2};
    WriteNexusSample("a.nex", {{"counts", NX_FLOAT32, {2, 3}, counts, {{"signal", 1}}},
                               {"x_axis", NX_FLOAT32, {1, 3}, x},
                               {"y_axis", NX_FLOAT32, {1, 2}, y}});
    // The sample is the layout that the laboratory's instruments write.
    EXPECT_THAT(Hdp("dumpvg a.nex"),
                ContainsRegex("class = NXentry; number of entries = 2;.*class = NXmonitor.*class = NXdata"));
    EXPECT_THAT(
        Hdp("dumpsds -h a.nex"),
        ContainsRegex("Name = monitor .*Type= 32-bit signed integer .*Rank = 1 .*Size = 1 .*"
                      "Name = counts .*Type= 32-bit floating point .*Rank = 2 .*Size = 2 .*Size = 3 "
                      ".*Name = signal .*Value = 1 .*"
                      "Name = x_axis .*Type= 32-bit floating point .*Rank = 2 .*Size = 1 .*Size = 3 .*"
                      "Name = y_axis .*Type= 32-bit floating point .*Rank = 2 .*Size = 1 .*Size = 2 "));

    spectre image;
    LoadNexusQvd(image, "a.nex");
    // Two rows of three become 3 × 2 points. The sizes are asserted first because the checks below
    // index the last point.
    ASSERT_TRUE(image.HasSizesOf(spectre(3, 2)));
    EXPECT_THAT(ValuesOf(image), ElementsAre(1, 4, 2, 5, 3, 6));
    EXPECT_THAT(image(2, 1), FieldsAre(1, 2.5, -2, 0, 6));
    EXPECT_EQ(image.monitor, 4321);
}

TEST_F(Nexus, AFileThatLacksSomethingSaysWhat) {
    // Eight numbers are enough for the largest dataset below, 2 × 2 × 2.
    const double numbers[8] = {};
    const SampleDataset x{"x", NX_FLOAT64, {3}, numbers, {{"axis", 1}, {"primary", 1}}};
    const SampleDataset y{"y", NX_FLOAT64, {2}, numbers, {{"axis", 2}, {"primary", 1}}};
    // Makes the dataset marked as the signal, so that the cases differ just in its dimensions and
    // type.
    const auto signal = [&](std::vector<int> dimensions, int type = NX_FLOAT64) {
        return SampleDataset{"z", type, dimensions, numbers, {{"signal", 1}}};
    };
    // With x of 3 and y of 2 points, the signal has to be 2 × 3, y first. So 3 × 2 is too small in
    // its second dimension and 1 × 3 in its first, although 3 × 2 has the right number of values.
    const std::pair<std::vector<SampleDataset>, const char*> cases[] = {
        {{x}, "marked as the signal"},
        {{x, signal({2, 3})}, "primary axis 2"},
        {{x, signal({2})}, "smaller than its axes"},
        {{x, y, signal({3, 2})}, "smaller than its axes"},
        {{x, y, signal({1, 3})}, "smaller than its axes"},
        {{x, signal({2, 2, 2})}, "rank 3"},
        {{x, signal({3}, NX_CHAR)}, "Types do not match"},
    };
    spectre spectrum;
    for (const auto& [datasets, text] : cases)
        EXPECT_THAT([&] { LoadNexus(spectrum, WriteNexusSample("a.nxs", datasets)); }, FailsWith(text));
    EXPECT_THAT([&] { LoadNexusQvd(spectrum, "absent.nex"); }, FailsWith("File does not exist"));
}

TEST_F(Nexus, SearchesTellGroupsFromDatasets) {
    NexusFile file(WriteNexusImage("a.nxs"), NexusFile::Access::kReadWrite, "a.nxs");
    NexusOpenGroup(file, "run7", "NXentry");
    // The entry has one group of this class so far, so asking for the second yields nothing
    // instead of an error.
    EXPECT_EQ(NexusFindClass(file, "NXdata", 2), std::nullopt);
    NexusMakeGroup(file, "second", "NXdata");
    // Making a group also enters it; closing it leads back to the entry, where the search must now
    // find the second one.
    NexusCloseGroup(file);
    EXPECT_EQ(NexusFindClass(file, "NXdata", 2), "second");
    EXPECT_THAT([&] { NexusMakeGroup(file, "second", "NXdata"); }, FailsWith("cannot be made"));
    // The name belongs to a group, so a dataset of that name can be neither written nor made.
    EXPECT_THAT([&] { NexusWriteDouble1D(file, "second", {1}, ""); }, FailsWith("Not a data item"));
    NexusOpenGroup(file, "detector", "NXdata");
    EXPECT_THAT(
        [&] {
            NexusWriteDouble1D(file, "tube", {1, 2}, "");
        },
        FailsWith("Type of existing data item"));
    EXPECT_THAT([&] { NexusReadDouble1D(file, "counts"); }, FailsWith("Ranks do not match"));
}

TEST_F(Nexus, DamagedFilesNeitherCrashTheProgramNorPrint) {
    const std::string whole = ReadBytes(WriteNexusImage("a.nxs"));
    // The fixed seed makes the sequence the same on every run, so a failing trial can be repeated.
    std::mt19937 random(2);
    testing::internal::CaptureStdout();
    // Both streams are captured for the whole loop, as the library might report trouble by
    // printing instead of through its result.
    testing::internal::CaptureStderr();
    std::vector<std::string> errors;
    for (int trial = 0; trial < 100; ++trial) {
        std::string bytes = whole;
        // Up to four bytes change per trial. Some changes hit nothing that matters, so a load that
        // succeeds is no failure.
        for (int n = 0; n < 4; ++n) bytes[random() % bytes.size()] = static_cast<char>(random());
        try {
            spectre spectrum;
            LoadNexus(spectrum, WriteBytes("damaged.nxs", bytes));
        } catch (const Error& error) {
            errors.emplace_back(error.what());
        }
    }
    // The capture ends before the next check, so that its own report can reach the terminal.
    EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(errors, testing::Each(testing::StartsWith("damaged.nxs: ")));
}

TEST(ChildProcess, ItsDeathOrHangIsAnErrorThatNamesTheFile) {
    // The reply is there for the return type: the signal ends the child before one can be sent,
    // and pause likewise does not return by itself.
    const auto crash = [] { return ChildReply(std::raise(SIGSEGV)); };
    const auto hang = [] { return ChildReply(pause()); };
    // The long limit makes sure that the death itself is noticed and not the timeout. The two
    // messages differ because a hang is no proof of damage, and the file is just a name here, as
    // neither job opens it.
    EXPECT_THAT([&] { RunInChildProcess("a.nxs", 60s, crash); }, FailsWith("a.nxs: is damaged"));
    EXPECT_THAT([&] { RunInChildProcess("a.nxs", 50ms, hang); }, FailsWith("a.nxs: may be damaged"));
}

}  // namespace
}  // namespace korvane
