#include "base/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include "base/error.h"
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

void RequireWritable(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) throw FileError(path, "is not a file");
    if (access(path.c_str(), W_OK) != 0) ThrowSystemError(path, kCannotWrite);
}

/// ".korvane-" + process id + "-" + attempt + ".tmp": the name of a file that is being written.
constexpr std::string_view kTemporaryPrefix = ".korvane-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string TemporaryName(pid_t process, int attempt) {
    return Concat(kTemporaryPrefix, process, '-', attempt, kTemporarySuffix);
}

/// The process that was writing a file of that name, if it is one.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dash = name.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == name.npos || !digits(name.substr(0, dash)) || !digits(name.substr(dash + 1)))
        return std::nullopt;
    long process = 0;
    std::from_chars(name.data(), name.data() + dash, process);
    return process > 0 && process <= std::numeric_limits<pid_t>::max()
               ? std::optional(static_cast<pid_t>(process))
               : std::nullopt;
}

/// Removes what saves of processes that no longer run left in the folder when they were killed. Each folder
/// is looked at once in the life of the process.
void RemoveLeftovers(const fs::path& folder) {
    static std::mutex guard;
    static std::set<fs::path> cleared;
    const std::lock_guard lock(guard);
    if (!cleared.insert(folder).second) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().native());
        // A process that runs, also one of another user, answers or refuses the signal 0.
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH && entry.is_regular_file(error))
            fs::remove(entry.path(), error);
    }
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

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) throw FileError("(no file name)", kCannotWrite);
    RequireWritable(path_);
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(path_, error), error);
    if (error) throw FileError(path_, Concat(kCannotWrite, " (", error.message(), ")"));
    target_ = target;
    RemoveLeftovers(target.parent_path());

    for (int attempt = 0;; ++attempt) {
        temporaryPath_ = target.parent_path() / TemporaryName(getpid(), attempt);
        const int descriptor =
            open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (descriptor >= 0) {
            close(descriptor);
            return;
        }
        if (errno != EEXIST) ThrowSystemError(path_, kCannotWrite);
    }
}

ReplacementFile::~ReplacementFile() {
    if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

void ReplacementFile::Commit() {
    const int descriptor = open(temporaryPath_.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) ThrowSystemError(path_, kCannotWrite);
    if (struct stat earlier{}; stat(target_.c_str(), &earlier) == 0) fchmod(descriptor, earlier.st_mode);

    const bool onDisk = Close(descriptor, fsync(descriptor) == 0);
    if (!onDisk || rename(temporaryPath_.c_str(), target_.c_str()) != 0)
        ThrowSystemError(path_, kCannotWrite);
    temporaryPath_.clear();
}

OutputFile::OutputFile(std::string path)
    : file_(std::move(path)), descriptor_(open(file_.temporaryPath().c_str(), O_WRONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) ThrowSystemError(file_.path(), kCannotWrite);
}

OutputFile::~OutputFile() {
    close(descriptor_);
}

void OutputFile::WriteBytes(std::string_view bytes) {
    if (bytes.size() < kBufferBytes) {
        buffer_ += bytes;
        return FlushIfFull();
    }
    Flush();
    if (!WriteAll(descriptor_, bytes)) ThrowSystemError(file_.path(), kCannotWrite);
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

void OutputFile::FlushIfFull() {
    if (buffer_.size() >= kBufferBytes) Flush();
}

void OutputFile::Flush() {
    if (!WriteAll(descriptor_, buffer_)) ThrowSystemError(file_.path(), kCannotWrite);
    buffer_.clear();
}

void WriteTextFile(const std::string& path, std::string_view text) {
    OutputFile file(path);
    file.WriteBytes(WithCarriageReturns(text));
    file.Commit();
}

void AppendToTextFile(const std::string& path, std::string_view text) {
    RequireWritable(path);
    const std::string bytes = WithCarriageReturns(text);
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) ThrowSystemError(path, kCannotWrite);

    const off_t earlierSize = lseek(descriptor, 0, SEEK_END);
    const bool written = WriteAll(descriptor, bytes);
    if (!written) std::ignore = ftruncate(descriptor, earlierSize);
    if (!Close(descriptor, written)) ThrowSystemError(path, kCannotWrite);
}

}  // namespace korvane
