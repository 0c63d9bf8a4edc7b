// Runs sequences, one statement at a time. Whoever owns the interpreter sets the pace by calling Step.
#pragma once

#include <chrono>
#include <utility>

#include "script/preprocess.h"
#include "script/variables.h"
#include "spectra/workspace.h"

namespace korvane {

/// What the interpreter asks of its window. While one of these waits, the user may call the interpreter
/// again.
class SequenceHost {
public:
    virtual ~SequenceHost() = default;

    /// A line of the sequence is about to run.
    virtual void StatementStarts(const std::string& line) = 0;
    /// An expression did not compile. The run has been halted, and the expression will count as 0.
    virtual void Parser1ParserError(const std::string& message) = 0;
    /// A command has met something doubtful, and goes on once the user has read it.
    virtual void ShowProblem(const std::string& text) = 0;
    /// Shows a warning without waiting for it to be read: the run goes on meanwhile.
    virtual void ShowAside(const std::string& text) = 0;
    /// Sleeps until the user has done something, or at most that long. False ends the whole wait.
    virtual bool WaitForEvents(std::chrono::duration<double> longest) = 0;
    /// Interpreter::running() has changed. Comes before the box of an error that halts the run.
    virtual void RunningChanged(bool running) = 0;
};

/// The logbook as a sequence writes to it. A line that cannot be written is lost, and the run goes on as it
/// would with a working logbook: the host hears of the first such line of each run, and of each line typed by
/// hand.
class SequenceLog : public User {
public:
    SequenceLog(User& logbook, SequenceHost& host) : logbook_(logbook), host_(host) {}

    void AddLine(const std::string& line) override;
    void ShowMessage(const std::string& text) override { logbook_.ShowMessage(text); }

    /// Starts the reports of a new run.
    void NewRun() { lossReported_ = false; }

    /// For its lifetime, the log reports as for a run of its own, such as a line typed by hand; then as the
    /// run that it may have interrupted.
    class OwnRun {
    public:
        explicit OwnRun(SequenceLog& log)
            : log_(log), interrupted_(std::exchange(log.lossReported_, false)) {}
        OwnRun(const OwnRun&) = delete;
        OwnRun& operator=(const OwnRun&) = delete;
        ~OwnRun() { log_.lossReported_ = interrupted_; }

    private:
        SequenceLog& log_;
        bool interrupted_;
    };

private:
    User& logbook_;
    SequenceHost& host_;
    bool lossReported_ = false;
};

enum class RunState {
    kIdle,
    kRunning,
    kHalted,  ///< by `pause` or an error, until Continue
};

class Interpreter {
public:
    Interpreter(Workspace& workspace, SequenceHost& host);

    RunState state() const { return state_; }
    /// Whether statements are being run: those of a run that goes on by itself, or a line typed by hand.
    bool running() const { return state_ == RunState::kRunning || typedAtWork_ > 0; }
    /// The index of the next statement.
    int programCounter() const { return programCounter_; }

    /// Replaces the sequence, running or not. Notes each label that more than one line defines.
    void StartRun(Program program);
    /// Keeps the place, for Continue.
    void Stop();
    void Halt();
    void Continue() { SetState(RunState::kRunning); }

    /// Runs the next statement, or ends the run when there is none. Does nothing unless the state is
    /// kRunning, nor while another statement is still at work. When it throws, the run is halted on that
    /// statement.
    void Step();

    /// Runs one line at once, even inside a delay. A jump is dropped; an error halts the run and is thrown.
    void RunTyped(std::string_view line);

    /// Returns after that time, or as soon as the run is stopped or replaced.
    void Delay(double seconds);

    Workspace& workspace() const { return workspace_; }
    SequenceHost& host() const { return host_; }
    /// Where the sequence's notes go.
    User& log() { return log_; }
    ScriptVariables& variables() { return variables_; }

private:
    struct Jump {
        int label;
        Statement from;
    };

    std::optional<Jump> ExecuteStatement(Statement statement);
    std::optional<Jump> Dispatch(Statement statement);
    bool Holds(std::string_view condition);
    /// left − right, or 0 when a side does not compile.
    double Difference(std::string_view left, std::string_view right);
    std::optional<Jump> Goto(const Statement& statement);
    void Assign(const Statement& statement, std::size_t equals);
    void CallCommand(const Statement& statement);
    int TargetOf(const Jump& jump);
    void NoteRepeatedLabels();
    void SetState(RunState state);
    void TellHost();

    Workspace& workspace_;
    SequenceHost& host_;
    SequenceLog log_;
    ScriptVariables variables_;
    Program program_;
    RunState state_ = RunState::kIdle;
    int programCounter_ = 0;
    int statementsAtWork_ = 0;
    int typedAtWork_ = 0;
    bool told_ = false;  // what the host last heard of running()
    // A statement that waits compares these afterwards, to learn what the user did meanwhile.
    unsigned starts_ = 0;
    unsigned stops_ = 0;
};

}  // namespace korvane
