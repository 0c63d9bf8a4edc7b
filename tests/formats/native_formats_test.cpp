/*
 * Pins down the program's own file formats by building the expected bytes by hand, comparing them
 * with what the savers write, and loading them back. Sample supplies a small spectrum whose fields
 * differ from their defaults, so that the tests show which fields a format stores and which the
 * loaded spectrum retains. Other tests cover saving a whole list: free file names, failures of
 * single spectra and a logbook that cannot be written. The files go by bare names into the
 * fixture's scratch folder, whose entries some tests compare in full.
 */
#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "formats/old_format.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// Writes a text as one length byte followed by its characters. It replaces as many bytes as it
// writes, so later offsets hold as long as the slot lies wholly inside the string.
void PutText(std::string& bytes, std::size_t offset, const std::string& text) {
    bytes.replace(offset, text.size() + 1, static_cast<char>(text.size()) + text);
}

// Writing at the current size makes the string grow by one double per number.
void Append(std::string& bytes, std::initializer_list<double> numbers) {
    for (const double number : numbers) Put(bytes, bytes.size(), number);
}

/// 2 × 3 points with x = i + 0.5, y = 10 j, mon 2 and the values 1 to 6.
spectre Sample(const std::string& typX) {
    // The second index runs fastest in the stored order, so 3 i + j + 1 numbers the points 1 to 6
    // in just the order in which the files hold them.
    spectre sample = Image(2, 3, [](int i, int j) { return 3 * i + j + 1; });
    for (spectrepoint& point : sample.data()) point = {2, point.x + 0.5, 10 * point.y, 0, point.value};
    sample.header() = {.name = "run", .comment = "été", .typX = typX, .typY = "double", .curI = 7, .curJ = 2};
    return sample;
}

// The part that both old formats share, up to byte 152; the rest of the given size stays zero.
// Texts are stored with one byte per accented letter, as in \xE9, and a unit has room for its
// length byte and six characters, which "double" fills exactly.
std::string OldHeader(std::size_t size, const std::string& typX) {
    std::string bytes(size, '\0');
    Put(bytes, 0, 2);
    Put(bytes, 4, 3);
    PutText(bytes, 8, "run");
    PutText(bytes, 29, "\xE9t\xE9");
    PutText(bytes, 130, typX);
    PutText(bytes, 137, "double");
    Put(bytes, 144, 7);
    Put(bytes, 148, 2);
    return bytes;
}

class NativeFormats : public testing::Test {
protected:
    ScratchFolder folder;
    RecordingUser user;
    spectre loaded;
};

TEST_F(NativeFormats, SpeHoldsWholePoints) {
    std::string bytes = OldHeader(8000, "q");
    // The header takes up 8000 / 40 = 200 records of the size of a point, five doubles. Those from
    // the fourth on, which hold no header fields, have mon 1 and zeros elsewhere.
    for (std::size_t record = 4; record < 200; ++record) Put(bytes, 40 * record, 1.0);
    Append(bytes, {2, 0.5, 0, 0, 1, 2, 0.5, 10, 0, 2, 2, 0.5, 20, 0, 3});
    Append(bytes, {2, 1.5, 0, 0, 4, 2, 1.5, 10, 0, 5, 2, 1.5, 20, 0, 6});

    // The second layer that Resized adds does not reach the file: the expected bytes hold just the
    // six points of the first.
    SaveOldFormat(Sample("q").Resized(2, 3, 2), "run", user);
    EXPECT_EQ(ReadBytes("run.spe"), bytes);
    EXPECT_THAT(user.lines, ElementsAre("sauvegarde sous run.spe"));

    loaded.name = "run";
    // The file name ends in .raw although the bytes hold whole points, so the load must go by the
    // contents and not by the extension.
    LoadOldFormat(loaded, WriteBytes("any.raw", bytes));
    EXPECT_EQ(loaded, Sample("q"));
}

TEST_F(NativeFormats, RawHoldsValuesAndLeavesTheRestOfTheSpectrum) {
    std::string bytes = OldHeader(1600, "raw");
    Append(bytes, {1, 2, 3, 4, 5, 6});

    SaveOldFormat(Sample("raw"), "run", user);
    EXPECT_EQ(ReadBytes("run.raw"), bytes);
    EXPECT_THAT(user.lines, testing::IsEmpty());

    // The single old point keeps its mon 7 and x 42 and takes just the value 1 from the file.
    // Points beyond it get mon 1 and their indices as x and y. In the header, name and monitor
    // survive while the parameters are dropped.
    loaded = Curve({0}, {42});
    loaded.header() = {.name = "kept", .monitor = 9, .params = {{"gone", 1}}};
    LoadOldFormat(loaded, "run.raw");
    EXPECT_EQ(loaded.header(), (SpectrumHeader{"kept", "été", "raw", "double", "", 9, 7, 2}));
    EXPECT_EQ(loaded(0, 0), (spectrepoint{7, 42, 0, 0, 1}));
    EXPECT_EQ(loaded(1, 2), (spectrepoint{1, 1, 2, 0, 6}));
}

TEST_F(NativeFormats, SaveAllNeverOverwritesNorLeavesTheFolder) {
    spectlist list("2D");
    list.Store("A", Sample("raw"));
    // The slash becomes an underscore, which keeps the file inside the folder. The unit "RAW" is
    // not "raw", so this spectrum is saved as .spe.
    list.Store("../B", Sample("RAW"));
    list.Store("C", Sample("q"));
    // A link that leads nowhere still takes its name, and a folder does too.
    std::filesystem::create_symlink("elsewhere/C.spe", "C.spe");
    std::filesystem::create_directory("C1.spe");
    SaveAll(list, user);
    // The second pass finds the names of the first taken and counts on: A1.raw beside A.raw. C has
    // to start at C2, as the link and the folder hold C and C1, and then goes to C3.
    SaveAll(list, user);
    EXPECT_THAT(folder.Entries(), ElementsAre(".._B.spe", ".._B1.spe", "A.raw", "A1.raw", "C.spe", "C1.spe",
                                              "C2.spe", "C3.spe"));
    EXPECT_TRUE(std::filesystem::is_symlink("C.spe"));
}

TEST_F(NativeFormats, ASpectrumThatCannotBeSavedStopsNoOtherAndIsNamed) {
    spectlist list("2D");
    // A name of 300 characters is longer than the 255 bytes that the usual file systems allow, so
    // creating the file fails.
    const std::string tooLong(300, 'L');
    for (const std::string& name : {std::string("A"), tooLong, std::string("C")})
        list.Store(name, Sample("q"));
    // The error comes after the whole list has been tried, which is why C.spe exists although its
    // turn came after the failure.
    EXPECT_THAT([&] { SaveAll(list, user); }, FailsWith(Concat("These spectra were not saved:\n", tooLong,
                                                               ": ", tooLong, ".spe: cannot be written")));
    EXPECT_THAT(folder.Entries(), ElementsAre("A.spe", "C.spe"));
}

TEST_F(NativeFormats, ALogbookThatCannotBeWrittenStopsNoSave) {
    // The logbook throws on the first line, yet the spectra are already on disk by then. The
    // message must say so, or the user would take the data for lost.
    struct : User {
        void AddLine(const std::string&) override { throw FileError("log.txt", "cannot be written"); }
        void ShowMessage(const std::string&) override {}
    } logbook;
    spectlist list("2D");
    for (const char* name : {"B1", "B2", "B3"}) list.Store(name, Sample("q"));
    EXPECT_THAT([&] { SaveAll(list, logbook); },
                FailsWith("Every spectrum was saved, but the logbook could not be written. log.txt: cannot"));
    EXPECT_THAT([&] { SaveOldFormat(Sample("q"), "one", logbook); },
                FailsWith("one.spe was saved, but its logbook line was not written. log.txt: cannot"));
    EXPECT_THAT(folder.Entries(), ElementsAre("B1.spe", "B2.spe", "B3.spe", "one.spe"));
}

TEST_F(NativeFormats, BinaryHoldsAxesParametersAndValues) {
    spectre sample = Sample("q");
    sample.monitor = 1e6;
    sample.typZ = "wavelength";
    sample.AssignParam("X0", 64.5);

    // The data start at byte 528 when there is one parameter. They are the axes, with 2, 3 and 1
    // numbers, and then the six values.
    std::string bytes(528, '\0');
    PutText(bytes, 0, "run");
    PutText(bytes, 21, "\xE9t\xE9");
    Put(bytes, 280, 1e6);
    // std::exchange hands out the old offset and moves it on by four bytes, the size of an int.
    for (std::size_t offset = 288; const int number : {2, 3, 1, 1})
        Put(bytes, std::exchange(offset, offset + 4), number);
    PutText(bytes, 304, "q");
    PutText(bytes, 311, "double");
    // The unit is cut to the six characters that its slot holds, and it comes back from the load
    // in that form.
    PutText(bytes, 318, "wavele");
    PutText(bytes, 448, "X0");
    Put(bytes, 472, 64.5);
    Append(bytes, {0.5, 1.5, 0, 10, 20, 0, 1, 2, 3, 4, 5, 6});

    SaveBinary(sample, "run.2Du");
    EXPECT_EQ(ReadBytes("run.2Du"), bytes);

    // The position is not part of this format: curK stays 4, and the sample's curI 7 and curJ 2 do
    // not arrive. Nor does mon, which is 1 after loading instead of 2.
    loaded.header() = {.name = "kept", .curK = 4};
    LoadBinary(loaded, "run.2Du");
    EXPECT_EQ(loaded.header(),
              (SpectrumHeader{"kept", "été", "q", "double", "wavele", 1e6, 0, 0, 4, {{"X0", 64.5}}}));
    EXPECT_EQ(loaded(1, 1), (spectrepoint{1, 1.5, 10, 0, 5}));
}

TEST_F(NativeFormats, BinaryDataStartFollowsTheParameterCount) {
    spectre sample(1);
    // Entry n is the number of extra doubles before the data when there are n parameters. The
    // steps are uneven, 3 or 4, so a plain multiple of n would miss the start. With none, the size
    // is 8 × (62 + 0 + 4) = 528 bytes, where the 4 are three axis numbers and one value.
    for (const int extra :
         {0, 4, 7, 11, 15, 18, 22, 26, 30, 33, 37, 41, 44, 48, 52, 56, 59, 63, 67, 70, 74, 78}) {
        SaveBinary(sample, "a.1D");
        EXPECT_EQ(ReadBytes("a.1D").size(), 8U * (62 + extra + 4));
        LoadBinary(loaded, "a.1D");
        EXPECT_EQ(loaded, sample);
        // The parameter is added after the check, so pass n sees n parameters, and the distinct
        // entries give distinct names. After the last pass there are 22, one too many.
        sample.AssignParam(std::to_string(extra), extra);
    }
    EXPECT_THAT([&] { SaveBinary(sample, "a.1D"); }, FailsWith("at most 21 parameters"));
}

TEST_F(NativeFormats, BinaryRoundTripsLargeAndEmptyVolumes) {
    for (spectre volume : {spectre(70, 50, 30), spectre(0), spectre(3, 0)}) {
        // Counting up gives each point its own value, so a change of order among the 105000 points
        // would show.
        for (double value = 0; spectrepoint & point : volume.data()) point.value = ++value;
        SaveBinary(volume, "a.3Du");
        LoadBinary(loaded, "a.3Du");
        EXPECT_EQ(loaded, volume);
    }
}

TEST_F(NativeFormats, TextsAreWrittenWithAPointWhateverTheLocale) {
    spectre sample = Sample("q").Resized(2, 2);
    sample.comment = "two\nlines";
    sample(1, 1).value = 1e-7 / 3;
    // The separator is set for reading and display; files must still be written with a point, or
    // other programs could not read them.
    SetDecimalSeparator(',');
    SaveAscii1D(sample, "1");
    SaveAscii2D(sample, "2");
    SaveAscii3D(sample.Resized(1, 1, 2), "3");
    SaveMask(sample.Resized(1, 2), "m");
    SetDecimalSeparator('.');

    EXPECT_EQ(ReadBytes("1"), "two lines\r\n2\r\n0.5\t1\r\n1.5\t4\r\n");
    // The line break in the comment becomes a blank because the sizes are expected on the lines
    // after it. Numbers carry up to 15 significant digits.
    EXPECT_EQ(
        ReadBytes("2"),
        "two lines\r\n2\r\n2\r\n0.5\t0\t1\r\n0.5\t10\t2\r\n1.5\t0\t4\r\n1.5\t10\t3.33333333333333E-8\r\n");
    // The point that Resized adds has z 1, its index, and the value 0.
    EXPECT_EQ(ReadBytes("3"), "two lines\r\n1\r\n1\r\n2\r\n0.5\t0\t0\t1\r\n0\t0\t1\t0\r\n");
    EXPECT_EQ(ReadBytes("m"), "two lines\r\n1\r\n2\r\n0.5\t0\t1\t2\r\n0.5\t10\t2\t2\r\n");
}

TEST_F(NativeFormats, AMaskIsNamedAfterItsFileAndABadOneChangesNothing) {
    loaded.comment = "kept";
    // The columns are x, y, value and mon. A comma separates numbers here, so "1,0" is y = 1 and
    // value = 0.
    LoadMask(loaded, WriteBytes(folder / "stop.msk", "skipped\n1\n2\n0.5 1,0\t1\n0.5 2 1 3\n"));
    EXPECT_EQ(loaded.header(), (SpectrumHeader{"stop", "kept"}));
    EXPECT_THAT(loaded.data(), ElementsAre(spectrepoint{1, 0.5, 1, 0, 0}, spectrepoint{3, 0.5, 2, 0, 1}));

    const spectre before = loaded;
    // The faults are a size that is no number, a row with three numbers instead of four, and 81
    // million announced points in a file of a few bytes.
    const std::pair<const char*, const char*> faults[] = {{"c\n1\nx\n", "line 3"},
                                                          {"c\n1\n2\n1 2 3 4\n1 2 3\n", "line 5"},
                                                          {"c\n9000\n9000\n1 2 3 4\n", "too short"}};
    for (const auto& [text, complaint] : faults) {
        WriteBytes("bad.msk", text);
        EXPECT_THAT([&] { LoadMask(loaded, "bad.msk"); }, FailsWith<FileError>(complaint));
        // Not even the name may have changed to "bad", so a load must not touch the spectrum
        // before the whole file has been read.
        EXPECT_EQ(loaded, before);
    }
}

}  // namespace
}  // namespace korvane
