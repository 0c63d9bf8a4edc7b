// The fixture of the sequence tests: an interpreter that runs without waiting, in a scratch folder.
#pragma once

#include "script/interpreter.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {

/// A logbook whose file can be made unwritable.
struct BreakableLogbook : RecordingUser {
    void AddLine(const std::string& line) override {
        if (unwritable) throw FileError("logFile.txt", "cannot be written");
        RecordingUser::AddLine(line);
    }

    bool unwritable = false;
};

/// A parser error or a problem that the test does not clear fails it.
class SequenceTest : public testing::Test, public SequenceHost {
protected:
    using Texts = std::vector<std::string>;

    ~SequenceTest() override { EXPECT_THAT(boxes, testing::IsEmpty()); }

    /// Runs until the end or a halt, and returns what was written to the logbook.
    Texts Run(const std::string& sequence) {
        user.lines.clear();
        interpreter.StartRun(Preprocess(sequence, folder.path()));
        return Steps();
    }

    /// Steps on from where the run stands, and returns what is written to the logbook.
    Texts Finish() {
        user.lines.clear();
        return Steps();
    }

    /// Runs a sequence that must write nothing to the logbook.
    void Do(const std::string& sequence) { EXPECT_THAT(Run(sequence), testing::IsEmpty()) << sequence; }

    double Variable(const char* name) { return interpreter.variables().Parser1.GetVariable(name); }

    void StatementStarts(const std::string& line) override { started.push_back(line); }
    void Parser1ParserError(const std::string& message) override { boxes.push_back(message); }
    void ShowProblem(const std::string& text) override { boxes.push_back(text); }
    void ShowAside(const std::string& text) override { boxes.push_back(text); }
    bool WaitForEvents(std::chrono::duration<double>) override {
        if (whileWaiting) whileWaiting();
        return whileWaiting != nullptr;
    }
    void RunningChanged(bool) override {}

    ScratchFolder folder;
    BreakableLogbook user;
    Workspace workspace{user};
    spectlist& curves = workspace.spectra1D;
    spectlist& images = workspace.spectra2D;
    spectlist& volumes = workspace.spectra3D;
    Interpreter interpreter{workspace, *this};

    Texts started;
    Texts boxes;
    std::function<void()> whileWaiting;  ///< without it, a delay ends at once

private:
    Texts Steps() {
        constexpr int kMostSteps = 10000;
        for (int step = 0; step < kMostSteps && interpreter.state() == RunState::kRunning; ++step)
            interpreter.Step();
        EXPECT_NE(interpreter.state(), RunState::kRunning) << "the sequence does not end";
        return user.lines;
    }
};

inline std::vector<double> XOf(const spectre& spectrum) {
    return FieldOf(spectrum, &spectrepoint::x);
}

inline std::vector<double> YOf(const spectre& spectrum) {
    return FieldOf(spectrum, &spectrepoint::y);
}

/// Matches these numbers, but for rounding.
inline auto Near(const std::vector<double>& expected, double tolerance = 1e-12) {
    return testing::Pointwise(testing::NanSensitiveDoubleNear(tolerance), expected);
}

}  // namespace korvane
