#include "base/output_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "base/error.h"
#include "base/paths.h"
#include "base/text.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferBytes = 1 << 18;
constexpr std::string_view kLineBreak = "\r\n";
constexpr mode_t kNewFileMode = 0666;
constexpr const char* kCannotWrite = "cannot be written";

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Closes in any case. On failure, errno tells of the first thing that went wrong.
bool Close(int descriptor, bool succeeded) {
    const int earlier = errno;
    const bool closed = close(descriptor) == 0;
    if (!succeeded) errno = earlier;
    return succeeded && closed;
}

/// ".korvane-" + host + "-" + process id + "-" + random token + ".tmp": the name of a file being written. The
/// token keeps apart the writers of two machines or containers whose host names and process ids agree.
constexpr std::string_view kTemporaryPrefix = ".korvane-";
constexpr std::string_view kTemporarySuffix = ".tmp";

/// How long a temporary file whose writer cannot be known gone is left alone after it last changed: its
/// writer's lock may not reach this machine, and a day outlasts any save and any usual difference of clocks.
constexpr std::chrono::seconds kPatienceForOthers = std::chrono::hours(24);
/// How long one of a writer of this machine that is gone is left alone: between making its file and locking
/// it, a writer holds no lock.
constexpr std::chrono::seconds kPatienceForOwn = std::chrono::minutes(1);
/// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

/// This machine's name, with what could not stand in a file name replaced.
const std::string& ThisHost() {
    static const std::string host = [] {
        std::array<char, 256> name{};
        if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0')
            return std::string("localhost");
        std::string text = name.data();
        std::ranges::replace_if(
            text, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
        return text;
    }();
    return host;
}

std::string NewTemporaryName() {
    static std::mutex guard;
    static std::mt19937_64 tokens{std::random_device{}()};
    const std::lock_guard lock(guard);
    // Of one length, so that a library that notes the name in its file writes files of one size.
    std::string token(16, '0');
    const std::uint64_t number = tokens();
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    token.replace(token.size() - length, length, digits.data(), length);
    return Concat(kTemporaryPrefix, ThisHost(), '-', getpid(), '-', token, kTemporarySuffix);
}

bool IsNumber(std::string_view text, int base) {
    return !text.empty() && std::ranges::all_of(text, [base](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ||
               (base == 16 && std::isxdigit(static_cast<unsigned char>(c)) && std::islower(c));
    });
}

/// Who was writing a file of that name. Names made before host names were written name no host.
struct Writer {
    std::string host;
    pid_t process;
};

std::optional<Writer> WriterOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t tokenDash = name.rfind('-');
    if (tokenDash == name.npos || !IsNumber(name.substr(tokenDash + 1), 16)) return std::nullopt;
    name = name.substr(0, tokenDash);
    const std::size_t hostDash = name.rfind('-');
    const std::string_view host = hostDash == name.npos ? "" : name.substr(0, hostDash);
    const std::string_view process = hostDash == name.npos ? name : name.substr(hostDash + 1);
    if ((hostDash != name.npos && host.empty()) || !IsNumber(process, 10)) return std::nullopt;
    long number = 0;
    std::from_chars(process.data(), process.data() + process.size(), number);
    if (number <= 0 || number > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return Writer{std::string(host), static_cast<pid_t>(number)};
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Whether a writer holds the file's lock; nothing when the file system keeps no locks.
std::optional<bool> IsLocked(int descriptor) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_SETLK, &lock) == 0) return false;
    if (errno == EAGAIN || errno == EACCES) return true;
    return std::nullopt;
}

/// A writer holds this lock until its file has taken the place of its target or is removed. Where the file
/// system keeps no locks, the save goes on without one.
void Lock(int descriptor) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    std::ignore = fcntl(descriptor, F_OFD_SETLK, &lock);
}

std::chrono::seconds SinceLastChange(const struct stat& status) {
    return std::chrono::seconds(std::time(nullptr) - status.st_mtim.tv_sec);
}

/// Whether the file is what a killed save left: no writer holds its lock, and its writer ran on this machine
/// and is gone, or it has not changed for a day. Links, folders and anything else but a plain file stay.
bool IsLeftover(const Writer& writer, const struct stat& named, int descriptor) {
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !SameFile(named, opened)) return false;
    const std::optional<bool> locked = IsLocked(descriptor);
    if (locked == true) return false;
    const std::chrono::seconds unchanged = SinceLastChange(opened);
    // A process of this machine answers or refuses the signal 0, also one of another user.
    const bool gone = writer.host == ThisHost() && kill(writer.process, 0) != 0 && errno == ESRCH;
    return (locked == false && gone && unchanged > kPatienceForOwn) || unchanged > kPatienceForOthers;
}

void RemoveIfLeftover(const fs::path& path, const Writer& writer) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    // The lock taken to look is held until the file is gone.
    struct stat still {};
    if (IsLeftover(writer, named, descriptor) && lstat(path.c_str(), &still) == 0 && SameFile(named, still))
        unlink(path.c_str());
    close(descriptor);
}

/// Removes what saves that were killed left in the folder. Each folder is looked at once in the life of the
/// process.
void RemoveLeftovers(const fs::path& folder) {
    static std::mutex guard;
    static std::set<fs::path> cleared;
    const std::lock_guard lock(guard);
    if (!cleared.insert(folder).second) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (const std::optional<Writer> writer = WriterOf(entry.path().filename().native()))
            RemoveIfLeftover(entry.path(), *writer);
    }
}

[[noreturn]] void ThrowFileSystemError(const std::string& path, const std::error_code& error) {
    throw FileError(path, Concat(kCannotWrite, " (", error.message(), ")"));
}

/// Where a save to `path` writes: its links followed, also a last one that leads to no file yet.
fs::path TargetOf(const std::string& path) {
    const auto isLink = [](const fs::path& place) {
        std::error_code absent;
        return fs::is_symlink(fs::symlink_status(place, absent));
    };
    std::error_code error;
    fs::path target = fs::absolute(path, error);
    for (int links = 0; !error && links <= kMostLinks; ++links) {
        target = fs::weakly_canonical(target, error);
        if (error || !isLink(target)) break;
        target = target.parent_path() / fs::read_symlink(target, error);
    }
    if (!error && isLink(target)) error = {ELOOP, std::generic_category()};
    if (error) ThrowFileSystemError(path, error);
    return target;
}

void RequireWritable(const std::string& path, const std::string& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) throw FileError(path, "is not a file");
    if (access(target.c_str(), W_OK) != 0) ThrowSystemError(path, kCannotWrite);
}

/// A failure to make a file in the folder: a folder that refuses one is named as the cause.
[[noreturn]] void ThrowCannotMake(const std::string& path, const fs::path& folder) {
    if (errno != EACCES && errno != EPERM && errno != EROFS) ThrowSystemError(path, kCannotWrite);
    const std::string reason = std::generic_category().message(errno);
    throw FileError(path, Concat(kCannotWrite, ": its folder ", folder.native(),
                                 " lets no file be made in it (", reason, ")"));
}

/// A failure to put a new file in the place of `target`: a folder that lets only the owner of a file replace
/// it, as a shared folder often does, is named as the cause.
[[noreturn]] void ThrowCannotReplace(const std::string& path, const fs::path& target) {
    const int reason = errno;
    struct stat folder {};
    if (reason == EPERM && stat(target.parent_path().c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX)) {
        throw FileError(path, Concat(kCannotWrite, ": its folder ", target.parent_path().native(),
                                     " lets only a file's owner replace it (",
                                     std::generic_category().message(reason), ")"));
    }
    errno = reason;
    ThrowSystemError(path, kCannotWrite);
}

/// An unnamed file in the folder, or nothing where the file system has none.
std::optional<int> MakeUnnamed(const std::string& path, const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (descriptor >= 0) return descriptor;
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return std::nullopt;
    ThrowCannotMake(path, folder);
}

/// Gives the unnamed file a new temporary name in the folder.
std::string Name(int descriptor, const std::string& path, const fs::path& folder) {
    const std::string opened = Concat("/proc/self/fd/", descriptor);
    for (;;) {
        std::string temporary = folder / NewTemporaryName();
        if (linkat(descriptor, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0 ||
            linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return temporary;
        if (errno != EEXIST) ThrowCannotMake(path, folder);
    }
}

int MakeNamed(const std::string& path, const fs::path& folder, std::string& temporary) {
    for (;;) {
        temporary = folder / NewTemporaryName();
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) {
            temporary.clear();
            ThrowCannotMake(path, folder);
        }
    }
}

/// Gives the new file the owner, group and permissions of the file it replaces, as far as the system lets
/// this process: a colleague's file in a shared folder stays theirs and stays readable by their group.
void KeepOwnersAndMode(int descriptor, const struct stat& earlier) {
    // Only a privileged process may give a file away; any process may give it a group that it belongs to.
    if (fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0)
        std::ignore = fchown(descriptor, static_cast<uid_t>(-1), earlier.st_gid);
    // After the change of owner, which clears the set-id bits.
    std::ignore = fchmod(descriptor, earlier.st_mode & 07777);
}

/// Gives the file `temporary` the name `target` only if nothing bears that name, also against another
/// program that takes it at the same moment: false, with errno EEXIST, when something does.
bool PlaceIfFree(const std::string& temporary, const std::string& target) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Where the file system cannot rename without replacing, a second name, which is never given over an
    // existing one, does the same.
    if (link(temporary.c_str(), target.c_str()) == 0) {
        unlink(temporary.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
    // A file system with neither, as on some memory cards, leaves only a look just before the rename.
    if (struct stat taken{}; lstat(target.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(temporary.c_str(), target.c_str()) == 0;
}

std::string WithCarriageReturns(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n' && !converted.ends_with('\r')) converted += '\r';
        converted += c;
    }
    return converted;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path, Naming naming) : path_(std::move(path)) {
    if (path_.empty()) throw FileError("(no file name)", kCannotWrite);
    const fs::path target = TargetOf(path_);
    target_ = target;
    RequireWritable(path_, target_);
    const fs::path folder = target.parent_path();
    RemoveLeftovers(folder);

    // Made unnamed where the system allows it, a file has its lock before it has a name.
    const std::optional<int> unnamed = MakeUnnamed(path_, folder);
    descriptor_ = unnamed ? *unnamed : MakeNamed(path_, folder, temporaryPath_);
    Lock(descriptor_);
    try {
        if (unnamed && naming == Naming::kNamed) temporaryPath_ = Name(descriptor_, path_, folder);
    } catch (const FileError&) {
        close(descriptor_);
        throw;
    }
}

ReplacementFile::~ReplacementFile() {
    if (!temporaryPath_.empty() && StillOwnsName()) unlink(temporaryPath_.c_str());
    if (descriptor_ >= 0) close(descriptor_);
}

bool ReplacementFile::StillOwnsName() const {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor_, &opened) == 0 && lstat(temporaryPath_.c_str(), &named) == 0 &&
           SameFile(opened, named);
}

void ReplacementFile::Commit() {
    if (struct stat earlier{}; stat(target_.c_str(), &earlier) == 0) KeepOwnersAndMode(descriptor_, earlier);
    Place(Placement::kReplacing);
}

bool ReplacementFile::CommitIfFree() {
    return Place(Placement::kOnlyIfFree);
}

bool ReplacementFile::Place(Placement placement) {
    if (fsync(descriptor_) != 0) ThrowSystemError(path_, kCannotWrite);
    if (temporaryPath_.empty()) temporaryPath_ = Name(descriptor_, path_, fs::path(target_).parent_path());
    if (!StillOwnsName()) {
        throw FileError(path_,
                        Concat(kCannotWrite, ": another program removed or replaced its temporary file ",
                               temporaryPath_));
    }
    if (placement == Placement::kReplacing) {
        if (rename(temporaryPath_.c_str(), target_.c_str()) != 0) ThrowCannotReplace(path_, target_);
    } else if (!PlaceIfFree(temporaryPath_, target_)) {
        if (errno == EEXIST) return false;
        ThrowSystemError(path_, kCannotWrite);
    }
    temporaryPath_.clear();
    // The file is on disk already, so closing it cannot fail the save any more. Only now is the lock let go.
    close(std::exchange(descriptor_, -1));
    return true;
}

OutputFile::OutputFile(std::string path)
    : file_(std::move(path), ReplacementFile::Naming::kUnnamedWherePossible) {}

void OutputFile::WriteBytes(std::string_view bytes) {
    if (bytes.size() < kBufferBytes) {
        buffer_ += bytes;
        return FlushIfFull();
    }
    Flush();
    if (!WriteAll(file_.descriptor(), bytes)) ThrowSystemError(file_.path(), kCannotWrite);
}

void OutputFile::WriteLine(std::string_view line) {
    for (const char c : line) buffer_ += c == '\r' || c == '\n' ? ' ' : c;
    WriteBytes(kLineBreak);
}

void OutputFile::WriteNumbers(std::initializer_list<double> numbers, char separator) {
    for (const double& number : numbers) {
        if (&number != numbers.begin()) buffer_ += separator;
        AppendGeneral(buffer_, number);
    }
    WriteBytes(kLineBreak);
}

void OutputFile::Commit() {
    Flush();
    file_.Commit();
}

bool OutputFile::CommitIfFree() {
    Flush();
    return file_.CommitIfFree();
}

void OutputFile::FlushIfFull() {
    if (buffer_.size() >= kBufferBytes) Flush();
}

void OutputFile::Flush() {
    if (!WriteAll(file_.descriptor(), buffer_)) ThrowSystemError(file_.path(), kCannotWrite);
    buffer_.clear();
}

void WriteTextFile(const std::string& path, std::string_view text) {
    OutputFile file(path);
    file.WriteBytes(WithCarriageReturns(text));
    file.Commit();
}

void AppendToTextFile(const std::string& path, std::string_view text) {
    RequireWritable(path, path);
    const std::string bytes = WithCarriageReturns(text);
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
        const int reason = errno;
        if (reason == EACCES && !TestFileExists(path)) {
            const fs::path folder = TargetOf(path).parent_path();
            errno = reason;
            ThrowCannotMake(path, folder);
        }
        errno = reason;
        ThrowSystemError(path, kCannotWrite);
    }

    const off_t earlierSize = lseek(descriptor, 0, SEEK_END);
    const bool written = WriteAll(descriptor, bytes);
    if (!written) std::ignore = ftruncate(descriptor, earlierSize);
    if (!Close(descriptor, written)) ThrowSystemError(path, kCannotWrite);
}

}  // namespace korvane
