/*
 * Writes small files and compares the bytes, messages and points that come back with values worked
 * out by hand, for a writer of 32-bit integers and a reader of four-column text.
 */
#include "formats/raw_formats.h"

#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Signed32, RoundsHalvesToEvenAndClampsWhatDoesNotFit) {
    ScratchFolder folder;
    RecordingUser user;
    const double values[2][4] = {{1.5, 2.5, -0.5, -3}, {2147483647, 3e9, -INFINITY, NAN}};
    SaveSigned32(Image(2, 4, [&](int i, int j) { return values[i][j]; }), "a.bin", user);

    std::string expected;
    // The second index runs fastest in the file. Both 1.5 and 2.5 give 2, and -0.5 gives 0. The
    // two clamped values are 3e9 and -INFINITY; 2147483647 just fits and is not counted.
    for (const std::int32_t count : {2, 2, 0, -3, INT32_MAX, INT32_MAX, INT32_MIN, 0}) {
        Put(expected, expected.size(), count);
    }
    EXPECT_EQ(ReadBytes("a.bin"), expected);
    SaveSigned32(Curve({-5e9}), "b.bin", user);
    EXPECT_THAT(user.messages, ElementsAre("a.bin: 2 values were clamped to the range of 32-bit integers; 1 "
                                           "value was not a number and written as 0",
                                           "b.bin: 1 value was clamped to the range of 32-bit integers"));
}

TEST(FourColumns, FillTheLastIndexFirstAndMustBeComplete) {
    ScratchFolder folder;
    const std::string text = "run 4\n2\n1\n2\n0 5 0.1 1\n0 5 0.2 2\n1,5,0.1,3\n";
    const spectre volume = ReadFourColumns(WriteBytes("a.txt", text + "1\t5\t0.2\t4\n"));
    EXPECT_EQ(volume.comment, "run 4");
    EXPECT_EQ(volume(1, 0, 0), (spectrepoint{.mon = 1, .x = 1, .y = 5, .z = 0.1, .value = 3}));
    EXPECT_THAT(ValuesOf(volume), ElementsAre(1, 2, 3, 4));

    // Three rows where 2 × 1 × 2 need four, a last row without its value, and 900 × 900 × 9 points
    // announced with no row at all.
    for (const std::string& bad : {text, text + "1 5 0.2\n", std::string("\n900\n900\n9\n")}) {
        EXPECT_THROW(ReadFourColumns(WriteBytes("a.txt", bad)), FileError);
    }
}

}  // namespace
}  // namespace korvane
