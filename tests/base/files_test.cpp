#include "support/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include "base/line_reader.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(LineReader, ReadsWholeLinesOfEitherEndingAndEncoding) {
    const ScratchFolder folder;
    const std::string longLine(200000, 'x');
    LineReader file(WriteBytes("a.txt", "\xEF\xBB\xBFé\r\n\xE9\n\n" + longLine + "\r\nlast"));
    for (const std::string& line : std::vector<std::string>{"é", "é", "", longLine, "last"}) {
        EXPECT_EQ(file.NextLine(), line);
    }
    EXPECT_THAT([&] { file.NextLine(); }, FailsWith<FileError>("a.txt, line 6"));
}

TEST(OutputFile, AFullDiskIsAnErrorAndLeavesTheEarlierFile) {
    const ScratchFolder folder;
    WriteBytes("a.txt", "earlier");
    {
        const FullDisk disk(20);
        EXPECT_THAT([] { WriteTextFile("a.txt", std::string(50, 'x')); }, FailsWith<FileError>("a.txt"));
        EXPECT_THAT([] { AppendToTextFile("a.txt", std::string(50, 'x')); }, FailsWith<FileError>("a.txt"));
    }
    EXPECT_EQ(ReadBytes("a.txt"), "earlier");
    EXPECT_THAT(folder.Entries(), testing::ElementsAre("a.txt"));
}

TEST(OutputFile, ReplacingKeepsLinksAndPermissions) {
    const ScratchFolder folder;
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(WriteBytes("real.txt", "earlier"), ownerOnly);
    fs::create_symlink("real.txt", "link.txt");

    WriteTextFile("link.txt", "a\nb\r\n");

    EXPECT_EQ(ReadBytes("real.txt"), "a\r\nb\r\n");
    EXPECT_EQ(fs::status("real.txt").permissions(), ownerOnly);
}

TEST(OutputFile, RemovesWhatKilledSavesLeftAndNoOtherFile) {
    const ScratchFolder folder;
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string own = Concat(".korvane-", getpid(), "-7.tmp");
    for (const std::string& name :
         {Concat(".korvane-", dead, "-0.tmp"), Concat(".korvane-", dead, "-12.tmp"), own,
          Concat(".korvane-", dead, "-x.tmp"), Concat("korvane-", dead, "-0.tmp")})
        WriteBytes(name, "left");
    WriteTextFile("a.txt", "new");
    EXPECT_THAT(folder.Entries(), testing::UnorderedElementsAre(Concat(".korvane-", dead, "-x.tmp"), own,
                                                                "a.txt", Concat("korvane-", dead, "-0.tmp")));
    EXPECT_THAT([] { WriteTextFile("", "x"); }, FailsWith<FileError>("(no file name): cannot be written"));
}

TEST(Paths, AReadOnlyFileExistsAndAFolderDoesNot) {
    const ScratchFolder folder;
    fs::permissions(WriteBytes("raw.dat", ""), fs::perms::owner_read);
    EXPECT_TRUE(TestFileExists("raw.dat"));
    EXPECT_FALSE(TestFileExists(folder.path()));
    EXPECT_FALSE(TestFileExists(""));
}

}  // namespace
}  // namespace korvane
