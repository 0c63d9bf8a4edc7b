// The "Parser" window, which edits sequences and runs them at one statement a tick.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "script/interpreter.h"
#include "widgets/controls.h"
#include "widgets/multimemo.h"
#include "windows/child_window.h"

namespace korvane {

class Tinterpreteurform : public ChildWindow, private SequenceHost {
public:
    explicit Tinterpreteurform(Workbench& workbench);

private:
    void AddMenus();

    void StartRun(const std::string& source);
    void ScriptExecuteButtonClick() { StartRun(mem1->Text()); }
    void ScriptExecuteSelectionButtonClick() { StartRun(mem1->SelectedText()); }
    void ScriptStopButtonClick();
    void ContinueButtonClick();
    void Timer1Timer();
    void Edit1KeyDown();
    void suividevariable1Click();
    void variables1Click();
    void fonctions1Click();

    /// Lets the interpreter work, then shows how it stands, also when it fails.
    void Drive(const Handler& work);
    void ListVariables();

    void StatementStarts(const std::string& line) override;
    void Parser1ParserError(const std::string& message) override;
    void ShowProblem(const std::string& text) override;
    void ShowAside(const std::string& text) override;
    bool WaitForEvents(std::chrono::duration<double> longest) override;
    void RunningChanged(bool running) override;

    Interpreter interpreter_;
    QLabel* ScriptStatus;
    QLineEdit* Edit1;
    tmultimemo* mem1;
    QTimer* Timer1;
};

}  // namespace korvane
