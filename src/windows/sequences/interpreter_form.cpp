/*
 * Runs the text of the sequence editor, or a command typed in the box, through one interpreter.
 * Execute preprocesses the text, hands it to the interpreter and starts a timer, and each tick
 * asks for one Step. Ticks and typed commands both go through Drive, which contains errors, stops
 * the timer when the interpreter is not running and refreshes the list of variables. The
 * interpreter calls back through SequenceHost for the title, the status, messages and waiting.
 */
#include "windows/sequences/interpreter_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTextDocument>

#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/sequences/list_forms.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kTick = 200ms;
/// A longer delay is slept in pieces, since a timer cannot hold just any time.
constexpr std::chrono::duration<double> kLongestSleep = 1h;
constexpr int kPages = 10;
constexpr int kStatusPixels = 19;

QString SequenceFolder() {
#ifdef Q_OS_WIN
    const QString standard = "c:\\sequences\\";
#else
    const QString standard = QDir::home().filePath("sequences");
#endif
    // Read from the settings at each call, so a changed folder counts for the next run, while the
    // editor keeps the one it got in the constructor.
    return QSettings().value("SequenceFolder", standard).toString();
}

QLabel* StatusLabel() {
    QLabel* label = Label("ScriptStatus", "Paused");
    QFont font = label->font();
    font.setPixelSize(kStatusPixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    // So that the command box stays where it is.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Running... "));
    return label;
}

}  // namespace

// The interpreter gets its host before the widgets below it are made, so its constructor must not
// call back: RunningChanged, for one, needs ScriptStatus.
Tinterpreteurform::Tinterpreteurform(Workbench& workbench)
    : ChildWindow(workbench, "interpreteurform", "Parser",
                  {.bounds = BoundsOf(Tile::kBottomLeft), .remembered = true}),
      interpreter_(workbench.workspace(), *this),
      ScriptStatus(StatusLabel()),
      Edit1(Edit("Edit1", "Edit1", [this] { Edit1KeyDown(); })),
      mem1(Named<tmultimemo>("mem1")),
      Timer1(Named<QTimer>("Timer1", this)) {
    mem1->SetMaxValue(kPages);
    mem1->SetFileKind("Séquences (*.seq)|*.seq|textes (*.txt)|*.txt", ".seq");
    mem1->SetDirectory(SequenceFolder());
    Timer1->setInterval(kTick);
    On(Timer1, &QTimer::timeout, [this] { Timer1Timer(); });

    SetContent(Column({
        Panel("Panel2", Row({ScriptStatus, Label("Label1", "Command :"), Grow(Edit1)})),
        Grow(mem1),
        Panel("Panel1", Row({
                            Button("ScriptExecuteButton", "Execute", [this] { ScriptExecuteButtonClick(); }),
                            Button("ScriptExecuteSelectionButton", "ExecuteSelection",
                                   [this] { ScriptExecuteSelectionButtonClick(); }),
                            kStretch,
                            Button("ScriptStopButton", "STOP", [this] { ScriptStopButtonClick(); }),
                            Button("ContinueButton", "Continue", [this] { ContinueButtonClick(); }),
                        })),
    }));
    AddMenus();
}

void Tinterpreteurform::AddMenus() {
    AddTitleItem("ParserTitle", "Parser :", "sequence");
    AddItem(menuBar(), "suividevariable1", "suivi ", [this] { suividevariable1Click(); });
    AddItem(menuBar(), "variables1", "variables", [this] { variables1Click(); });
    QMenu* functions = AddMenu(menuBar(), "FunctionsMenu", "fonctions");
    AddItem(functions, "fonctions1", "fonctions mathématiques", [this] { fonctions1Click(); });
    AddItem(functions, "fonctionsduprogramme1", "fonctions du programme");
}

void Tinterpreteurform::StartRun(const std::string& source) {
    // When Preprocess throws, neither the interpreter nor the timer has been touched.
    interpreter_.StartRun(Preprocess(source, SequenceFolder().toStdString()));
    Timer1->start();
}

void Tinterpreteurform::ScriptStopButtonClick() {
    interpreter_.Stop();
    Timer1->stop();
    setWindowTitle("pas de séquence en cours");
}

void Tinterpreteurform::ContinueButtonClick() {
    interpreter_.Continue();
    Timer1->start();
}

void Tinterpreteurform::Timer1Timer() {
    Drive([this] { interpreter_.Step(); });
    // Drive has already stopped the timer. Idle means the run is over, so the title is reset too;
    // a run that is merely halted keeps the title of its statement.
    if (interpreter_.state() == RunState::kIdle) ScriptStopButtonClick();
}

void Tinterpreteurform::Edit1KeyDown() {
    const std::string line = Terminated(TextOf(Edit1));
    Edit1->setText(ToQt(line));
    Drive([&] { interpreter_.RunTyped(line); });
}

void Tinterpreteurform::Drive(const Handler& work) {
    Guarded(work);
    // A failed step or a typed command may have halted the run; Continue starts the timer again.
    if (interpreter_.state() != RunState::kRunning) Timer1->stop();
    ListVariables();
}

void Tinterpreteurform::ListVariables() {
    workbench().form<TVariablesListeForm>().ListVariables(interpreter_.variables().Parser1);
}

void Tinterpreteurform::suividevariable1Click() {
    auto& list = workbench().form<TVariablesListeForm>();
    list.setVisible(!list.isVisible());
}

void Tinterpreteurform::variables1Click() {
    // Filled before the toggle, so that the window opens with current values.
    ListVariables();
    suividevariable1Click();
}

void Tinterpreteurform::fonctions1Click() {
    auto& list = workbench().form<Tfunctionslisteform>();
    list.ListFunctions(interpreter_.variables().Parser1);
    list.setVisible(!list.isVisible());
}

void Tinterpreteurform::StatementStarts(const std::string& line) {
    setWindowTitle("séq : " + ToQt(line));
}

void Tinterpreteurform::Parser1ParserError(const std::string& message) {
    // A carriage return in the message becomes a space in the title and a line break in the text.
    // The conversion below escapes characters such as "<", so that they are not read as
    // formatting.
    QMessageBox box(QMessageBox::Critical, ToQt(message).replace('\r', ' '), "erreur", QMessageBox::Ok, this);
    // A title bar cuts the message short, and some desktops show none.
    box.setInformativeText(Qt::convertFromPlainText(ToQt(message).replace('\r', '\n'), Qt::WhiteSpaceNormal));
    box.exec();
}

void Tinterpreteurform::ShowProblem(const std::string& text) {
    ShowError(ToQt(text));
}

void Tinterpreteurform::ShowAside(const std::string& text) {
    ShowWarningAside(ToQt(text), this);
}

void Tinterpreteurform::RunningChanged(bool running) {
    ScriptStatus->setText(running ? "Running..." : "Paused");
}

bool Tinterpreteurform::WaitForEvents(std::chrono::duration<double> longest) {
    // False tells the caller to give up waiting, as the program is closing.
    if (workbench().quitting()) return false;
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    // Rounded up, so 0.3 ms becomes 1 ms and not 0. The alarm wakes the blocking call below when
    // nothing else happens; another event can end it earlier, so a return does not mean that the
    // time is over.
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::min(longest, kLongestSleep)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}

}  // namespace korvane
