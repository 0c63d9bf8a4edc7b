#include "support/files.h"

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>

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

/// A group of this process other than that of its new files, if it has one.
std::optional<gid_t> AnotherGroup() {
    std::vector<gid_t> groups(64);
    groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const auto other = std::ranges::find_if(groups, [](gid_t group) { return group != getegid(); });
    return other == groups.end() ? std::nullopt : std::optional(*other);
}

TEST(OutputFile, AReplacedFileKeepsItsOwnerAndGroupAsFarAsTheSystemAllows) {
    const ScratchFolder folder;
    // Root may give a file to anyone; any other process may give it a group of its own.
    const bool root = geteuid() == 0;
    const std::optional<gid_t> group = root ? 65534 : AnotherGroup();
    if (!group) GTEST_SKIP() << "this process can give no file away";
    const uid_t owner = root ? 65534 : geteuid();
    ASSERT_EQ(chown(WriteBytes("colleague.txt", "earlier").c_str(), owner, *group), 0);
    ASSERT_EQ(chmod("colleague.txt", 0640), 0);

    WriteTextFile("colleague.txt", "new");

    struct stat after {};
    ASSERT_EQ(stat("colleague.txt", &after), 0);
    EXPECT_EQ(ReadBytes("colleague.txt"), "new");
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, *group);
    EXPECT_EQ(after.st_mode & 07777, 0640);
}

TEST(ReplacementFile, ACommitIfFreeLeavesANameThatAnotherProgramTookMeanwhile) {
    const ScratchFolder folder;
    for (const auto naming :
         {ReplacementFile::Naming::kNamed, ReplacementFile::Naming::kUnnamedWherePossible}) {
        {
            ReplacementFile file("free.spe", naming);
            std::ignore = write(file.descriptor(), "mine", 4);
            EXPECT_TRUE(file.CommitIfFree());
        }
        for (const bool asLink : {false, true}) {
            ReplacementFile file("taken.spe", naming);
            std::ignore = write(file.descriptor(), "mine", 4);
            // Another program saves under the name that was free when this save chose it.
            if (asLink) {
                fs::create_symlink("nowhere.spe", "taken.spe");
            } else {
                WriteBytes("taken.spe", "theirs");
            }
            EXPECT_FALSE(file.CommitIfFree());
            EXPECT_EQ(asLink ? fs::read_symlink("taken.spe").native() : ReadBytes("taken.spe"),
                      asLink ? "nowhere.spe" : "theirs");
            fs::remove("taken.spe");
        }
        EXPECT_EQ(ReadBytes("free.spe"), "mine");
        EXPECT_THAT(folder.Entries(), testing::ElementsAre("free.spe"));
        fs::remove("free.spe");
    }
}

/// A process id that no process has.
pid_t DeadProcess() {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    return dead;
}

std::string HostName() {
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

/// The file seems to have last changed that long ago.
void Age(const std::string& path, std::chrono::seconds age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

/// Runs a child process, which reports through its exit status, and gives that status.
int InChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 1;
        try {
            status = work();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kNoNamespace = 77;

/// Runs `work` in a new pid namespace, as a container or a sandbox does: there, no process of this namespace
/// is seen. Gives its exit status, or kNoNamespace when the system makes no namespace for us.
int InAnotherPidNamespace(const std::function<int()>& work) {
    return InChild([&] {
        if (unshare(CLONE_NEWPID) != 0) {
            // Without privileges, the namespace comes with a user namespace that maps our own ids.
            const std::string user = Concat(getuid(), ' ', getuid(), " 1");
            const std::string group = Concat(getgid(), ' ', getgid(), " 1");
            if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return kNoNamespace;
            WriteBytes("/proc/self/setgroups", "deny");
            WriteBytes("/proc/self/uid_map", user);
            WriteBytes("/proc/self/gid_map", group);
        }
        return InChild(work);
    });
}

/// One end of a pipe for each way between a test and a child.
struct Channel {
    Channel() {
        EXPECT_EQ(pipe(toChild.data()), 0);
        EXPECT_EQ(pipe(toParent.data()), 0);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        for (const int end : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(end);
    }
    std::string Read(int descriptor) const {
        std::array<char, 4096> bytes{};
        const ssize_t size = read(descriptor, bytes.data(), bytes.size());
        return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
    }
    std::array<int, 2> toChild{};
    std::array<int, 2> toParent{};
};

TEST(OutputFile, ALiveWritersFileIsKeptByASaveFromAnotherPidNamespace) {
    const ScratchFolder folder;
    WriteBytes("w.txt", "earlier");
    const std::string leftover = Concat(".korvane-", HostName(), "-", DeadProcess(), "-0.tmp");
    Age(WriteBytes(leftover, "left"), std::chrono::minutes(2));

    // A writer that is half way through its file when the other save comes.
    const Channel channel;
    const pid_t writer = fork();
    if (writer == 0) {
        ReplacementFile file("w.txt");
        std::ignore = write(file.descriptor(), "first half, ", 12);
        std::ignore = write(channel.toParent[1], file.temporaryPath().data(), file.temporaryPath().size());
        channel.Read(channel.toChild[0]);
        std::ignore = write(file.descriptor(), "second half", 11);
        try {
            file.Commit();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    const std::string temporary = channel.Read(channel.toParent[0]);
    ASSERT_THAT(temporary, testing::HasSubstr(".korvane-"));

    const int other = InAnotherPidNamespace([] {
        WriteTextFile("other.txt", "made in a container");
        return getpid() == 1 ? 0 : 2;
    });
    if (other == kNoNamespace) {
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        GTEST_SKIP() << "this system makes no pid namespace";
    }
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(fs::exists(temporary));
    // The other save did clear the folder: it removed what a killed save of this machine left.
    EXPECT_FALSE(fs::exists(leftover));

    std::ignore = write(channel.toChild[1], "go", 2);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes("w.txt"), "first half, second half");
    EXPECT_THAT(folder.Entries(), testing::ElementsAre("other.txt", "w.txt"));
}

TEST(OutputFile, RemovesOnlyWhatNoWriterHoldsAndNoWriterCanStillWrite) {
    const ScratchFolder folder;
    const std::string host = HostName();
    const pid_t dead = DeadProcess();
    const auto name = [](const auto&... pieces) { return Concat(".korvane-", pieces..., ".tmp"); };
    const auto minute = std::chrono::minutes(1);
    const auto day = std::chrono::hours(24);

    // A live writer, whose file other machines and containers see under names of their own. It writes into a
    // folder of its own, so that the save below is the first into this one.
    fs::create_directory("elsewhere");
    const ReplacementFile live("elsewhere/live.txt");
    fs::create_hard_link(live.temporaryPath(), name("beamline-pc-", dead, "-ab"));
    fs::create_hard_link(live.temporaryPath(), name(host, "-", dead, "-cd"));
    Age(live.temporaryPath(), 2 * day);

    struct Case {
        std::string name;
        std::chrono::seconds age;
        bool removed;
    };
    const std::vector<Case> cases = {
        {name(host, "-", dead, "-0"), 2 * minute, true},                  // killed on this machine
        {name(host, "-", dead, "-1f"), std::chrono::seconds(10), false},  // not yet locked, maybe
        {name(host, "-", getpid(), "-2"), 2 * day, true},                 // old enough, whoever wrote it
        {name(host, "-", getpid(), "-3"), 2 * minute, false},             // this process runs
        {name("beamline-pc-", dead, "-4"), 23 * std::chrono::hours(1), false},  // its lock may not reach here
        {name("beamline-pc-", dead, "-5"), 2 * day, true},
        {name(dead, "-6"), 2 * minute, false},  // named before names had hosts
        {name(dead, "-12"), 2 * day, true},
        {name(host, "-", dead, "-x"), 2 * day, false},  // near misses
        {name(host, "-", dead, "-"), 2 * day, false},
        {name("-", dead, "-7"), 2 * day, false},
        {Concat("korvane-", dead, "-8.tmp"), 2 * day, false},
        {name(host, "-", dead, "-9") + "~", 2 * day, false},
    };
    for (const Case& each : cases) Age(WriteBytes(each.name, "left"), each.age);
    // What only looks like a leftover: a link, a link to nothing, a folder and a fifo.
    Age(WriteBytes("kept.txt", "kept"), 2 * day);
    fs::create_symlink("kept.txt", name(host, "-", dead, "-a"));
    fs::create_symlink("nowhere.txt", name(host, "-", dead, "-b"));
    fs::create_directory(name(host, "-", dead, "-c"));
    mkfifo(name(host, "-", dead, "-d").c_str(), 0600);

    WriteTextFile("a.txt", "new");

    std::vector<std::string> expected = {"a.txt", "elsewhere", "kept.txt", name("beamline-pc-", dead, "-ab"),
                                         name(host, "-", dead, "-cd")};
    for (const char* lookalike : {"-a", "-b", "-c", "-d"})
        expected.push_back(name(host, "-", dead, lookalike));
    for (const Case& each : cases)
        if (!each.removed) expected.push_back(each.name);
    EXPECT_THAT(folder.Entries(), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(ReadBytes("kept.txt"), "kept");
    EXPECT_THAT([] { WriteTextFile("", "x"); }, FailsWith<FileError>("(no file name): cannot be written"));
}

TEST(ReplacementFile, ACommitRefusesATemporaryFileThatIsNoLongerItsOwn) {
    const ScratchFolder folder;
    WriteBytes("a.txt", "earlier");
    {
        ReplacementFile file("a.txt");
        std::ignore = write(file.descriptor(), "mine", 4);
        fs::remove(file.temporaryPath());
        WriteBytes(file.temporaryPath(), "another program's");
        EXPECT_THAT([&] { file.Commit(); },
                    FailsWith<FileError>("a.txt: cannot be written: another program"));
    }
    {
        ReplacementFile file("a.txt");
        fs::remove(file.temporaryPath());
        EXPECT_THAT([&] { file.Commit(); }, FailsWith<FileError>("a.txt: cannot be written"));
    }
    EXPECT_EQ(ReadBytes("a.txt"), "earlier");
    // The other program's file is not this save's to remove.
    ASSERT_EQ(folder.Entries().size(), 2);
    EXPECT_EQ(ReadBytes(folder.Entries()[0]), "another program's");
}

TEST(OutputFile, AKilledSaveLeavesNothingBehind) {
    const ScratchFolder folder;
    WriteBytes("a.txt", "earlier");
    EXPECT_EQ(InChild([] {
                  OutputFile file("a.txt");
                  file.WriteBytes(std::string(1 << 20, 'x'));
                  kill(getpid(), SIGKILL);
                  return 0;
              }),
              -1);
    EXPECT_THAT(folder.Entries(), testing::ElementsAre("a.txt"));
    EXPECT_EQ(ReadBytes("a.txt"), "earlier");
}

TEST(OutputFile, ALinkToNoFileIsWrittenThroughAndStaysALink) {
    const ScratchFolder folder;
    fs::create_directory("data");
    fs::create_symlink("data/run.txt", "link.txt");
    fs::create_symlink("link.txt", "chain.txt");
    fs::create_symlink("loop.txt", "loop.txt");

    WriteTextFile("chain.txt", "through");

    EXPECT_EQ(ReadBytes("data/run.txt"), "through");
    EXPECT_TRUE(fs::is_symlink("link.txt") && fs::is_symlink("chain.txt"));
    EXPECT_THAT([] { WriteTextFile("loop.txt", "x"); }, FailsWith<FileError>("loop.txt: cannot be written"));
}

TEST(OutputFile, AFolderThatTakesNoFileIsNamedAsTheCause) {
    const ScratchFolder folder;
    fs::create_directory("shared");
    WriteBytes("shared/mine.2D", "earlier");
    const uid_t someone = 65534;  // root may write anywhere, so the save is made as another user
    if (geteuid() == 0) {
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
        std::ignore = chown("shared", someone, someone);
        std::ignore = chown("shared/mine.2D", someone, someone);
    }
    fs::permissions("shared", fs::perms::owner_read | fs::perms::owner_exec);
    Channel channel;
    InChild([&] {
        if (geteuid() == 0 && (setgid(someone) != 0 || setuid(someone) != 0)) return 1;
        // Replacing a file and adding to a new one, which a logbook does.
        using Save = void (*)(const std::string&, std::string_view);
        for (const auto& [save, path] : {std::pair<Save, const char*>{WriteTextFile, "shared/mine.2D"},
                                         std::pair<Save, const char*>{AppendToTextFile, "shared/new.log"}}) {
            try {
                save(path, "new");
            } catch (const FileError& error) {
                const std::string line = Concat(error.what(), '\n');
                std::ignore = write(channel.toParent[1], line.data(), line.size());
            }
        }
        return 0;
    });
    // Once the child has gone, the pipe ends where it wrote nothing more.
    close(std::exchange(channel.toParent[1], -1));
    const std::string cause = Concat(": cannot be written: its folder ", folder / "shared",
                                     " lets no file be made in it (Permission denied)\n");
    EXPECT_EQ(channel.Read(channel.toParent[0]), Concat("shared/mine.2D", cause, "shared/new.log", cause));
    fs::permissions("shared", fs::perms::owner_all);
    EXPECT_EQ(ReadBytes("shared/mine.2D"), "earlier");
}

TEST(OutputFile, AFolderThatLetsOnlyTheOwnerReplaceAFileIsNamedAsTheCause) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    const ScratchFolder folder;
    fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(WriteBytes("theirs.txt", "earlier"), fs::perms::all);
    Channel channel;
    InChild([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0) return 1;
        try {
            WriteTextFile("theirs.txt", "new");
        } catch (const FileError& error) {
            std::ignore = write(channel.toParent[1], error.what(), std::strlen(error.what()));
        }
        return 0;
    });
    close(std::exchange(channel.toParent[1], -1));
    EXPECT_EQ(channel.Read(channel.toParent[0]),
              Concat("theirs.txt: cannot be written: its folder ", folder.path(),
                     " lets only a file's owner replace it (Operation not permitted)"));
    EXPECT_EQ(ReadBytes("theirs.txt"), "earlier");
    EXPECT_THAT(folder.Entries(), testing::ElementsAre("theirs.txt"));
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
