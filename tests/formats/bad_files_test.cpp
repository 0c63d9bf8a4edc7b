// Every reader against files that are absent, empty, cut short, of another format, or absurd.

#include "all_readers.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

/// Whether the file was read. If not, the error must name it and the list must be as it was.
bool Reads(const Reader& reader) {
    spectlist list("2D");
    const spectre before = list.Store("input", Curve({1, 2, 3}));
    try {
        reader.read(list, kReaderInput, "input");
        return true;
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(kReaderInput));
        EXPECT_THAT(list.Names(), testing::ElementsAre("input"));
        EXPECT_EQ(list.Get("input"), before);
        return false;
    }
}

bool Reads(const Reader& reader, const std::string& bytes) {
    WriteBytes(kReaderInput, bytes);
    return Reads(reader);
}

TEST(BadFiles, GiveAnErrorThatNamesThemAndChangeNothing) {
    const ScratchFolder folder;
    const std::vector<Reader> readers = AllReaders();
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        std::filesystem::remove(kReaderInput);
        EXPECT_FALSE(Reads(reader));
        EXPECT_TRUE(Reads(reader, reader.good));
        EXPECT_FALSE(Reads(reader, ""));
        EXPECT_FALSE(Reads(reader, reader.absurd));

        // Some of these are valid files.
        const std::size_t size = reader.good.size();
        for (const std::size_t kept : {size / 7, size / 2, size - 3})
            Reads(reader, reader.good.substr(0, kept));
        for (const Reader& other : readers) Reads(reader, other.good);
    }
}

}  // namespace
}  // namespace korvane
