// The input is a sequence, which is run for a while on a few small spectra.

#include <algorithm>

#include "fuzzing.h"
#include "script/commands/command_table.h"
#include "script/interpreter.h"
#include "support/spectra.h"

namespace korvane {
namespace {

// The first seed jumps back to LA without end, so only this bound stops such a run.
constexpr int kMostSteps = 20;

// Output is dropped, and WaitForEvents returns false at once instead of sleeping, so a wait in a
// sequence costs this host no time.
class AbsentUser : public SequenceHost {
    void StatementStarts(const std::string&) override {}
    void Parser1ParserError(const std::string&) override {}
    void ShowProblem(const std::string&) override {}
    void ShowAside(const std::string&) override {}
    bool WaitForEvents(std::chrono::duration<double>) override { return false; }
    void RunningChanged(bool) override {}
};

// Both names exist in the 1D, 2D and 3D lists, so a command finds a source under A or B whatever
// its dimension. The image is a pattern of 4 by 4 squares of 0 and 1.
void StoreSources(Workspace& workspace) {
    for (const char* name : {"A", "B"}) {
        workspace.spectra1D.Store(name, Curve({1, 4, 9, 16, 9, 4, 1, 0}));
        workspace.spectra2D.Store(name, Image(16, 16, [](int i, int j) { return (i / 4 + j / 4) % 2; }));
        workspace.spectra3D.NewSpectrum(name, 4, 3, 2);
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {
        "n=0;\nLA:n=n+1; remark\nif n<3 then LA;\nif n>=3 then pause;\ngoto LA;\n",
        "setString[@s,\"run \",12];\nsetTab[@t,2,10,20];\naddcomment[s$,t#1+2];\ninc=other;\n"};
    // Seeds come from the command table itself, so a command added there gets its three without a
    // change here. The argument lists differ in shape, since one list cannot suit every command.
    for (const Command& command : scriptCommands()) {
        for (const char* arguments :
             {R"([A,B,"C",4,5,6,7,8,9])", R"([A,2,1,1,8,0,1,8,"C"])", R"([2,A,B,4,1])"})
            seeds.push_back(Concat(command.name, arguments, ";\n"));
    }
    return seeds;
}

void Try(const std::string& input) {
    // Without separators in their names, the files that a sequence reads and writes stay in its folder.
    std::string sequence = input;
    std::ranges::replace_if(
        sequence, [](char c) { return c == '/' || c == '\\'; }, '-');
    // Declared before the workspace and the interpreter, and so destroyed after both.
    const ScratchFolder folder;

    RecordingUser user;
    Workspace workspace(user);
    StoreSources(workspace);
    AbsentUser host;
    Interpreter interpreter(workspace, host);
    interpreter.StartRun(Preprocess(sequence, folder.path()));
    // Ends early once the interpreter is idle. No exception is caught here, so one that escapes
    // the interpreter reaches the caller.
    for (int step = 0; step < kMostSteps && interpreter.state() != RunState::kIdle; ++step) {
        interpreter.Continue();
        interpreter.Step();
    }
}

}  // namespace korvane
