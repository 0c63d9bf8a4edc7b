/*
 * Runs a preprocessed sequence one statement per Step, and lets a typed line cut in while a
 * statement waits. Dispatch strips labels and conditions, then jumps, assigns or calls a command;
 * a jump travels back as a value, which Step alone turns into a line. The counts of work in
 * progress keep Step from nesting, and starts_ and stops_ show a statement that waited whether the
 * run changed meanwhile. An exception from a statement halts the run before the caller sees it.
 */
#include "script/interpreter.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "script/call.h"
#include "script/commands/command_table.h"

namespace korvane {
namespace {

/// The index that errors report for a line typed by hand.
constexpr int kTypedIndex = 1;

constexpr std::string_view kIf = "if";
constexpr std::string_view kThen = "then";
constexpr std::string_view kGoto = "goto";
constexpr std::size_t kLabelPrefixLength = 3;

struct Comparison {
    std::string_view sign;
    bool (*holds)(double difference);
};

/// In the order in which they are sought. A difference that is NaN satisfies the three that are negations.
constexpr Comparison kComparisons[] = {
    {">=", [](double d) { return d >= 0; }},   {"<>", [](double d) { return d < 0 || d > 0; }},
    {"<=", [](double d) { return !(d > 0); }}, {"=", [](double d) { return !(d < 0 || d > 0); }},
    {"<", [](double d) { return !(d >= 0); }}, {">", [](double d) { return d > 0; }},
};

/// What follows the keyword at `position` and the blank after it.
std::string_view After(std::string_view text, std::string_view keyword, std::size_t position = 0) {
    // The limit keeps substr from throwing when the keyword ends the text: for "goto" alone, 5 is
    // cut to 4 and nothing remains.
    return text.substr(std::min(position + keyword.size() + 1, text.size()));
}

/// What stands between "if " and " then".
std::string_view ConditionOf(std::string_view text, std::size_t then) {
    // The text starts with "if", so `then` is at least 2 and the subtraction cannot wrap. In "if
    // X>3 then LA;" it is 7, which leaves "X>3".
    return After(text.substr(0, then - 1), kIf);
}

/// "3", "3 and 8", "3, 8 and 12".
std::string ListOf(const std::vector<int>& lines) {
    std::string list;
    for (std::size_t n = 0; n < lines.size(); ++n)
        list += Concat(n == 0 ? "" : n + 1 == lines.size() ? " and " : ", ", lines[n]);
    return list;
}

/// Counts one more while it lives, and calls `counted` after each change of the count.
class AtWork {
public:
    explicit AtWork(
        int& count, std::function<void()> counted = [] {})
        : count_(count), counted_(std::move(counted)) {
        ++count_;
        counted_();
    }
    AtWork(const AtWork&) = delete;
    AtWork& operator=(const AtWork&) = delete;
    // Runs during unwinding too. Without that, one statement that throws would leave the count
    // raised, and Step would do nothing from then on.
    ~AtWork() {
        --count_;
        counted_();
    }

private:
    int& count_;
    std::function<void()> counted_;
};

}  // namespace

void SequenceLog::AddLine(const std::string& line) {
    try {
        logbook_.AddLine(line);
    } catch (const Error& error) {
        // The flag is set before the host is called, so another note lost during ShowAside is not
        // reported again.
        if (std::exchange(lossReported_, true)) return;
        host_.ShowAside(Concat(
            "The logbook cannot take the notes of this sequence, which goes on without them: ", error.what(),
            "\nThe first note lost: ", line));
    }
}

Interpreter::Interpreter(Workspace& workspace, SequenceHost& host)
    : workspace_(workspace), host_(host), log_(workspace.user, host) {
    // The callback keeps `this`, so the interpreter must not move while its parser is in use. It
    // halts first, so the host already finds the run halted when it shows the error.
    variables_.Parser1.OnParserError = [this](TCustomParser2&, const EMathParserError& error) {
        Halt();
        host_.Parser1ParserError(error.what());
    };
}

void Interpreter::StartRun(Program program) {
    program_ = std::move(program);
    programCounter_ = 0;
    // Ends a Delay of the earlier run, and tells a Step still under way to leave the new program
    // counter alone.
    ++starts_;
    log_.NewRun();
    SetState(RunState::kRunning);
    NoteRepeatedLabels();
}

void Interpreter::Stop() {
    SetState(RunState::kIdle);
    // Halt does not count here, so a Delay under way outlasts a halt but not a stop.
    ++stops_;
}

void Interpreter::Halt() {
    if (state_ == RunState::kRunning) SetState(RunState::kHalted);
}

void Interpreter::SetState(RunState state) {
    state_ = state;
    TellHost();
}

void Interpreter::TellHost() {
    // told_ is assigned before the host is entered, so a host that calls back finds it up to date.
    if (running() != told_) host_.RunningChanged(told_ = running());
}

void Interpreter::Step() {
    if (state_ != RunState::kRunning || statementsAtWork_ > 0) return;
    // The skip below stops at the last line even if it is a comment, which keeps the index valid;
    // Dispatch then does nothing with it.
    const auto size = std::ssize(program_.lines);
    if (programCounter_ >= size) return Stop();
    while (programCounter_ < size - 1 && IsComment(program_.lines[programCounter_])) ++programCounter_;

    const std::string line = program_.lines[programCounter_];  // The program may be replaced meanwhile.
    const unsigned run = starts_;
    host_.StatementStarts(line);
    const std::optional<Jump> jump = ExecuteStatement({line, programCounter_});
    // If the statement led to a new run, its counter must stand and the jump belongs to the old
    // program. After a mere Stop the counter still advances, so Continue resumes at the next
    // statement.
    if (run == starts_) programCounter_ = jump ? TargetOf(*jump) : programCounter_ + 1;
}

void Interpreter::RunTyped(std::string_view line) {
    // Counted down also when the line throws, so that the host hears of it before it shows the error.
    const AtWork typed(typedAtWork_, [this] { TellHost(); });
    // The typed line reports a lost note of its own, and the run it may interrupt still reports its own.
    const SequenceLog::OwnRun ownReport(log_);
    ExecuteStatement({StatementOf(line), kTypedIndex});
}

void Interpreter::Delay(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Worked out anew for each wait, since events end a wait early: 2 seconds into a delay of 5,
    // the next wait lasts at most 3.
    const auto remaining = [&] { return std::chrono::duration<double>(seconds) - (Clock::now() - start); };
    const unsigned interruptions = starts_ + stops_;
    while (interruptions == starts_ + stops_ && remaining().count() > 0) {
        if (!host_.WaitForEvents(remaining())) return;
    }
}

std::optional<Interpreter::Jump> Interpreter::ExecuteStatement(Statement statement) {
    const AtWork working(statementsAtWork_);
    try {
        return Dispatch(statement);
    } catch (...) {
        // Done here and not in Step, so that an error in a typed line also halts the run it
        // interrupted.
        Halt();
        throw;
    }
}

std::optional<Interpreter::Jump> Interpreter::Dispatch(Statement statement) {
    std::string_view& text = statement.text;
    // Each turn removes a label or a condition that holds. With X at 10, "LA:if X>3 then if X<20
    // then X=1;" is reduced to "X=1;" in two turns.
    while (true) {
        if (IsComment(text)) return std::nullopt;
        if (LeadingLabel(text, ':')) text.remove_prefix(kLabelPrefixLength);
        if (!text.starts_with(kIf)) break;

        const std::size_t then = FindUnquoted(text, kThen);
        if (then == text.npos) statement.Fail("if sans then");
        if (!Holds(ConditionOf(text, then))) return std::nullopt;
        const std::string_view consequence = After(text, kThen, then);
        if (const auto label = LeadingLabel(consequence, ';')) return Jump{*label, statement};
        text = consequence;
    }

    if (text.starts_with(kGoto)) return Goto(statement);
    // An "=" outside quotes makes the statement an assignment, so a command can have one only
    // within a quoted argument.
    if (const std::size_t equals = FindUnquoted(text, "="); equals != text.npos) {
        Assign(statement, equals);
    } else {
        CallCommand(statement);
    }
    return std::nullopt;
}

// The first sign of the table found in the text wins. The longer signs come first: otherwise
// "X<=3" would be split at "=", with "X<" on its left. A condition without a sign does not hold.
bool Interpreter::Holds(std::string_view condition) {
    for (const auto& [sign, holds] : kComparisons) {
        const std::size_t at = condition.find(sign);
        if (at == condition.npos) continue;
        return holds(Difference(condition.substr(0, at), condition.substr(at + sign.size())));
    }
    return false;
}

double Interpreter::Difference(std::string_view left, std::string_view right) {
    const std::optional<double> a = variables_.Value(std::string(left));
    // In brackets, as in left-(right): an empty right side does not compile.
    const std::optional<double> b = a ? variables_.Value(Concat('(', right, ')')) : std::nullopt;
    // With 0, a condition that does not compile holds for ">=", "<=" and "=", and fails for the
    // other three.
    if (!a || !b) return 0;
    // Equal infinities are equal, although their difference is NaN.
    return *a == *b ? 0 : *a - *b;
}

std::optional<Interpreter::Jump> Interpreter::Goto(const Statement& statement) {
    if (const auto label = LeadingLabel(After(statement.text, kGoto))) return Jump{*label, statement};
    log_.AddLine(Concat("!! ", statement.text, " goes nowhere: the labels are LA to LZ"));
    return std::nullopt;
}

int Interpreter::TargetOf(const Jump& jump) {
    if (const std::vector<int>& lines = program_.labelLines[jump.label]; !lines.empty()) return lines.back();
    // Step calls this outside ExecuteStatement, so the halt has to be made here before the error
    // leaves.
    Halt();
    jump.from.Fail(Concat("The label ", LabelName(jump.label), " is defined nowhere, at line "));
}

void Interpreter::NoteRepeatedLabels() {
    // Like a statement's notes: no tick may run a statement while the logbook reports a failure.
    const AtWork noting(statementsAtWork_);
    for (int label = 0; label < kLabelCount; ++label) {
        const std::vector<int>& lines = program_.labelLines[label];
        if (lines.size() < 2) continue;
        log_.AddLine(Concat("!! The label ", LabelName(label), " is defined at lines ", ListOf(lines),
                            ": every jump to it goes to line ", lines.back()));
    }
}

void Interpreter::Assign(const Statement& statement, std::size_t equals) {
    if (equals == 0) statement.Fail(kInvalidVariable);
    const std::string_view rest = statement.text.substr(equals + 1);
    // Evaluated before the variable is written: with X at 10, "X=X+1;" stores 11. An expression
    // that does not compile halts the run, and 0 is stored all the same.
    const double value = variables_.Evaluate(std::string(rest.substr(0, rest.find(';'))));
    variables_.Assign(statement.text.substr(0, equals), value, statement);
}

void Interpreter::CallCommand(const Statement& statement) {
    const std::string_view name = statement.text.substr(0, statement.text.find_first_of("[;"));
    const Command* command = FindCommand(name);
    if (!command) statement.Fail("fonction non valide à la ligne ");

    Call call(*this, statement, statement.text.substr(name.size()));
    try {
        call.CheckNumbers(command->arguments);
        call.CheckCoordinates(*command);
        // Taken before the handler runs, because a command may store over its own source, as
        // appendRow does.
        const SourceCounts sources = call.Sources(command->arguments);
        StoredResults results(workspace_);
        command->handler(call);
        call.NoteResults(*command, results, sources);
    } catch (const OperationError& error) {
        call.Log(Concat("!! ", command->name, " : ", error.what()));
    }
}

}  // namespace korvane
