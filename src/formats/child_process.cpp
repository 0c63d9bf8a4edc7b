/*
 * Forks a copy of the process, runs the work there and passes the result back through a pipe.
 * RunAsChild is the child's half and ends in _exit; Child is the parent's half, which reads
 * against a single deadline and kills and reaps the process when it goes out of scope. The Send
 * functions and the Receive functions are the two ends of one protocol and must change together.
 */
#include "formats/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>

#include "base/error.h"
#include "base/memory.h"
#include "base/rounding.h"

namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* kCannotStart = "cannot be worked on: no process could be started";
constexpr const char* kCrashed = "is damaged: the file library crashed on it";

/// The pipe carries an outcome and a count of pieces, then each piece's length and bytes.
enum Outcome : std::uint64_t { kReply, kError };

void Send(int pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(pipe, bytes.data(), bytes.size());
        // After EINTR the write is repeated. After another failure the child just ends, and the
        // parent finds the pipe closed too early.
        if (written < 0 && errno != EINTR) _exit(EXIT_FAILURE);
        // A write may take only part of the bytes; the -1 of an interrupted one counts as none.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

void Send(int pipe, std::uint64_t number) {
    Send(pipe, {reinterpret_cast<const char*>(&number), sizeof number});
}

// A reply of the single piece "ab" becomes the numbers 0, 1 and 2, of 8 bytes each, and then the
// two letters: 26 bytes.
void Send(int pipe, Outcome outcome, const ChildReply& pieces) {
    Send(pipe, outcome);
    Send(pipe, pieces.size());
    for (const std::string& piece : pieces) {
        Send(pipe, piece.size());
        Send(pipe, piece);
    }
}

/// Ends with _exit: the destructors, exit handlers and unwritten buffers are the parent's.
[[noreturn]] void RunAsChild(int pipe, const std::string& path,
                             const std::function<ChildReply()>& work) noexcept {
    // The kernel kills the child if the thread that forked it ends first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_SET_DUMPABLE, 0);
    // Handlers are inherited across fork. With the defaults back, a fault ends the child, which
    // closes the pipe.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(fault, SIG_DFL);
    const int nowhere = open("/dev/null", O_WRONLY);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        // The pipe itself can have the number 1 or 2 if the program runs with that stream closed.
        if (stream != pipe) dup2(nowhere, stream);
    }

    try {
        // An exception not derived from std::exception meets the noexcept and aborts the child,
        // which the parent reports as a crash.
        Send(pipe, kReply, work());
    } catch (const std::exception& error) {
        std::string problem = error.what();
        // The parent puts the file's name back.
        if (const std::string prefix = FileError(path, "").what(); problem.starts_with(prefix))
            problem.erase(0, prefix.size());
        Send(pipe, kError, {problem});
    }
    _exit(EXIT_SUCCESS);
}

/// The parent's side. The child does not outlive this object.
class Child {
public:
    Child(const std::string& path, Seconds patience, const std::function<ChildReply()>& work)
        : path_(path), patience_(patience) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) ThrowSystemError(path, kCannotStart);
        pipe_ = ends[0];
        id_ = fork();
        if (id_ == 0) RunAsChild(ends[1], path, work);
        // While the parent held a writing end, read would not report the end of the pipe after the
        // child's death.
        close(ends[1]);
        if (id_ > 0) return;
        // The destructor does not run when the constructor throws, so the pipe is closed here.
        close(pipe_);
        ThrowSystemError(path, kCannotStart);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        kill(id_, SIGKILL);
        while (waitpid(id_, nullptr, 0) < 0 && errno == EINTR) {
        }
        close(pipe_);
    }

    std::uint64_t ReceiveNumber() {
        std::uint64_t number = 0;
        Receive(reinterpret_cast<char*>(&number), sizeof number);
        return number;
    }

    std::string ReceivePiece() {
        const std::uint64_t size = ReceiveNumber();
        // Checked before the allocation: a length beyond the memory limit is taken as the sign of
        // a crash.
        if (static_cast<double>(size) > MemoryLimitBytes()) throw FileError(path_, kCrashed);
        std::string piece(size, '\0');
        Receive(piece.data(), size);
        return piece;
    }

private:
    void Receive(char* bytes, std::size_t size) {
        while (size > 0) {
            WaitForBytes();
            const ssize_t count = read(pipe_, bytes, size);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) throw FileError(path_, kCrashed);
            bytes += count;
            size -= count;
        }
    }

    void WaitForBytes() const {
        pollfd watched{.fd = pipe_, .events = POLLIN, .revents = 0};
        int ready = 0;
        do {
            const std::chrono::duration<double, std::milli> left = patience_ - (Clock::now() - start_);
            // The patience covers the whole reply, not each read: 4 s into a patience of 10 s,
            // this waits 6000 ms at most. The floor of 0 matters because poll takes a negative
            // timeout as no limit.
            ready = poll(&watched, 1, TruncateToInt(MaxOf(left.count(), 0)));
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0)
            throw FileError(path_, "may be damaged: the file library did not finish with it in time");
    }

    std::string path_;
    Seconds patience_;
    Clock::time_point start_ = Clock::now();
    int pipe_ = -1;
    pid_t id_ = -1;
};

}  // namespace

ChildReply RunInChildProcess(const std::string& path, Seconds patience,
                             const std::function<ChildReply()>& work) {
    Child child(path, patience, work);
    const std::uint64_t outcome = child.ReceiveNumber();
    const std::uint64_t count = child.ReceiveNumber();
    if (outcome != kReply) throw FileError(path, child.ReceivePiece());
    ChildReply reply;
    while (reply.size() < count) reply.push_back(child.ReceivePiece());
    return reply;
}

}  // namespace korvane
