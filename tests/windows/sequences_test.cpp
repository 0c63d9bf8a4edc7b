/*
 * Runs scripts in the sequence window and checks the statements' effects, the status label, the
 * title and the message boxes. The window steps through a script on a timer, and most tests fire
 * that timer by hand through Tick, so that they can look at the state between two statements. A
 * script of n plain statements takes n + 1 ticks, because the end is noticed on a tick of its own.
 * Delays keep their own event loop going, so whatever is to end one must be scheduled before it
 * starts. Other tests cover the lists, the pages with their files, printing and the search.
 */
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSettings>

#include "platform/printing.h"
#include "support/workbench_test.h"
#include "windows/sequences/interpreter_form.h"
#include "windows/sequences/list_forms.h"

namespace korvane {
namespace {

using testing::ElementsAre;

/// Notes what a label says each time a message box appears.
class TextAtBoxes : public QObject {
public:
    // Filters the whole application, as the boxes do not exist yet when the watch begins. Qt drops
    // the filter when this object is destroyed; the label must outlive it.
    explicit TextAtBoxes(const QLabel& label) : label_(label) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The label is read at the moment of showing, which tells whether the status was set
        // before the box came up or only afterwards.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            seen.push_back(label_.text());
        // Lets the event go on to its receiver, so watching changes nothing.
        return false;
    }

    std::vector<QString> seen;

private:
    const QLabel& label_;
};

class Sequences : public WorkbenchTest {
protected:
    void Execute(const QString& text) {
        editor.setPlainText(text);
        Click(form, "ScriptExecuteButton");
    }

    /// Fires the timer, if it is on, without waiting for it.
    void Tick(int count = 1) {
        while (count-- > 0 && timer.isActive()) QMetaObject::invokeMethod(&timer, "timeout");
    }

    QString Status() { return Find<QLabel>(form, "ScriptStatus").text(); }

    Tinterpreteurform& form = workbench().form<Tinterpreteurform>();
    // Tick invokes this timer's signal by name and does nothing once the run has switched the
    // timer off. Asking for more ticks than a script needs is therefore harmless.
    QTimer& timer = Find<QTimer>(form, "Timer1");
    QPlainTextEdit& editor = Find<QPlainTextEdit>(form, "editor");
    QSpinBox& page = Find<QSpinBox>(form, "pageSelector");
};

TEST_F(Sequences, RunsPausesStopsAndContinues) {
    // Tells the program where to look for "part", which the script names without a folder or an
    // ending.
    QSettings().setValue("SequenceFolder", QString::fromStdString(folder.path()));
    WriteBytes("part.seq", "addcomment[1]\npause");
    Execute("inc=part\naddcomment[2]\naddcomment[3]");
    // Here the real timer runs, until the pause inside the included file switches it off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
    EXPECT_EQ(LogLines().back(), "1");
    EXPECT_EQ(form.windowTitle(), "séq : pause;");
    EXPECT_EQ(Status(), "Paused");

    Click(form, "ContinueButton");
    Tick();
    Click(form, "ScriptStopButton");
    // After STOP the timer is off and this tick does nothing, so the log must still end with 2.
    Tick();
    EXPECT_EQ(LogLines().back(), "2");
    EXPECT_EQ(Status(), "Paused");

    Click(form, "ContinueButton");
    // One tick for the last statement and one that finds the end.
    Tick(2);
    EXPECT_EQ(LogLines().back(), "3");
    EXPECT_EQ(form.windowTitle(), "pas de séquence en cours");
    EXPECT_FALSE(timer.isActive());
}

TEST_F(Sequences, TheStatusSaysRunningExactlyWhileStatementsAreBeingRun) {
    Execute("addcomment[1]\npause\naddcomment[2]");
    Tick();
    EXPECT_EQ(Status(), "Running...");
    Tick();
    EXPECT_EQ(Status(), "Paused") << "halted by pause";
    Click(form, "ContinueButton");
    EXPECT_EQ(Status(), "Running...");
    Click(form, "ScriptStopButton");
    EXPECT_EQ(Status(), "Paused");
    Click(form, "ContinueButton");
    EXPECT_EQ(Status(), "Running...") << "going on after STOP";
    Tick();
    EXPECT_EQ(LogLines().back(), "2");
    Tick();
    EXPECT_EQ(Status(), "Paused") << "at the end";

    QString duringTheDelay;
    // Scheduled first, because Enter does not return until the delay is over. Only this callback
    // can end a delay of 1e300 seconds.
    QTimer::singleShot(10, &form, [&] {
        duringTheDelay = Status();
        Click(form, "ScriptStopButton");
    });
    Enter(form, "Edit1", "delay[1e300]");
    EXPECT_EQ(duringTheDelay, "Running...") << "a typed statement at work";
    EXPECT_EQ(Status(), "Paused");
}

TEST_F(Sequences, ANoteThatTheLogbookCannotTakeIsShownOnceAndTheRunGoesOn) {
    workbench().spectra2D().NewSpectrum("m", 2, 2);
    // Takes away the logbook's folder, so that writing to it fails.
    std::filesystem::remove_all("MyData");
    Execute(
        "SaveSpectre2D[m,\"s1\"]\nreadspectre2D[\"absent.spe\",\"r\"]\naddcomment[2]\nSaveSpectre2D[m,"
        "\"s3\"]");
    // Four statements and the tick that finds the end.
    Tick(5);
    // The run has gone to its end while the box is still open: an unattended run is not held up by it.
    EXPECT_THAT(folder.Entries(), testing::IsSupersetOf({"s1", "s3"}));
    EXPECT_EQ(Status(), "Paused");
    const auto boxes = form.findChildren<QMessageBox*>();
    EXPECT_TRUE(std::ranges::any_of(boxes, [](const QMessageBox* box) { return box->isVisible(); }));
    // Only now does the box get its answer. Both notes are expected in a single message.
    QCoreApplication::processEvents();
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre(testing::AllOf(testing::HasSubstr("logFile.txt: cannot be written"),
                                           testing::HasSubstr("absent.spe n existe pas"))));
    EXPECT_EQ(form.windowTitle(), "pas de séquence en cours");
}

TEST_F(Sequences, ErrorsAreShownOnceAndHaltUntilContinue) {
    // A formula that does not compile is passed over on "Continue"; a statement that fails is tried again.
    const struct {
        const char* script;
        std::vector<std::string> messages;  ///< the box of each halt, with "Continue" between them
    } kCases[] = {
        {"x=1+\nnothing", {"erreur", "fonction non valide à la ligne 1:nothing;"}},
        {"if x=1 addcomment[1]",
         {"if sans then0:if x=1 addcomment[1];", "if sans then0:if x=1 addcomment[1];"}},
        {"addcomment[1]\ngoto LC", {"The label LC is defined nowhere, at line 1:goto LC;"}},
    };
    for (const auto& [script, messages] : kCases) {
        TextAtBoxes status(Find<QLabel>(form, "ScriptStatus"));
        Execute(script);
        for (std::size_t halt = 0; halt < messages.size(); ++halt) {
            if (halt > 0) Click(form, "ContinueButton");
            // Enough ticks to reach the next halt; those left over do nothing, as the halt stops
            // the timer.
            Tick(3);
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(messages[halt])) << script;
            EXPECT_EQ(Status(), "Paused") << script;
        }
        // Checks two things at once: one box for each halt, and a status already changed when the
        // box appeared.
        EXPECT_EQ(status.seen, std::vector<QString>(messages.size(), "Paused")) << "while the boxes are up";
    }
}

TEST_F(Sequences, ADelayEndsByItselfOnStopOrOnQuitting) {
    using namespace std::chrono_literals;
    const auto secondsOf = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A delay of 20 s that outlasts its stop or quit would fail the test, rather than hang it.
    Execute("delay[0.05]\ndelay[20]");
    // The tick runs the statement and returns only when its delay is over, so timing the tick
    // times the delay.
    EXPECT_GE(secondsOf([&] { Tick(); }), 0.05) << "the first one waits";
    QTimer::singleShot(10ms, &form, [&] { Click(form, "ScriptStopButton"); });
    EXPECT_LT(secondsOf([&] { Tick(); }), 5) << "the second one is stopped";
    EXPECT_EQ(Status(), "Paused");

    // Comes last, because the workbench counts as quitting from here on.
    QTimer::singleShot(10ms, &form, [&] { workbench().SetQuitting(); });
    EXPECT_LT(secondsOf([&] { Enter(form, "Edit1", "delay[20]"); }), 5) << "a typed one ends on quitting";
}

TEST_F(Sequences, TheListsFollowTheCommandBoxAndTheSelection) {
    Enter(form, "Edit1", "aa=1/2");
    EXPECT_EQ(Find<QLineEdit>(form, "Edit1").text(), "aa=1/2;");
    editor.setPlainText("a=1\naa=aa*3\naa=aa+1");
    // The cursor starts at the top, so this selects the second and third lines and leaves out
    // "a=1".
    editor.moveCursor(QTextCursor::Down);
    editor.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    Click(form, "ScriptExecuteSelectionButton");
    Tick(3);

    Click(form, "suividevariable1");
    auto& variables = Find<QTableWidget>(workbench().form<TVariablesListeForm>(), "StringGrid1");
    EXPECT_TRUE(variables.isVisible());
    ASSERT_EQ(variables.rowCount(), 20);
    // From the typed 1/2, the selection gives 0.5 × 3 + 1 = 2.5. Names are listed in capitals.
    EXPECT_EQ(variables.item(0, 1)->text() + variables.item(1, 0)->text() + variables.item(1, 1)->text(),
              "0AA2.5");
    Click(form, "variables1");
    EXPECT_FALSE(variables.isVisible());

    Click(form, "fonctions1");
    auto& functions = Find<QTableWidget>(workbench().form<Tfunctionslisteform>(), "StringGrid1");
    ASSERT_EQ(functions.rowCount(), 103);
    EXPECT_EQ(functions.item(9, 1)->text(), "POWER");
}

TEST_F(Sequences, EachPageKeepsItsTextAndItsFile) {
    dialogs.WillChooseFile(WriteBytes(folder / "run.test.seq", "one\r\n"));
    Click(form, "Ouvrir");
    // The cursor is at the start after opening, so "zero" goes in front of "one".
    editor.insertPlainText("zero\n");
    Click(form, "Nouveau");
    // New pages come after the ten that exist already.
    EXPECT_EQ(page.value(), 11);
    editor.setPlainText("two");
    dialogs.WillChooseFile(folder / "second");
    Click(form, "Enregistrer");
    // The ending is added to the chosen name, and lines are written with CR LF, the last one
    // included.
    EXPECT_EQ(ReadBytes("second.seq"), "two\r\n");

    page.setValue(1);
    EXPECT_EQ(Find<QLabel>(form, "pageName").text(), "run");
    dialogs.WillChooseFile(folder / "second.seq");
    Click(form, "Inserer");
    // No file is chosen for this save: the page must remember the one it was opened from.
    Click(form, "Enregistrer");
    EXPECT_EQ(ReadBytes("run.test.seq"), "two\r\nzero\r\none\r\n");
    Click(form, "SauverTout");
    EXPECT_THAT(
        QApplication::clipboard()->text().toStdString(),
        testing::AllOf(testing::StartsWith(" \nFichier 1 : " + folder / "run.test.seq\n \ntwo\nzero\none\n"),
                       testing::EndsWith("second.seq\n \ntwo\n")));

    Click(form, "EffacerTout");
    // Page 1 was showing during the click, so page 11 tells whether the hidden pages were emptied
    // too.
    page.setValue(11);
    EXPECT_EQ(editor.toPlainText(), "");
}

TEST_F(Sequences, ThePopupMenuEditsAndPrints) {
    editor.setPlainText("ab");
    editor.selectAll();
    for (const auto& [item, text] :
         {std::pair{"Couper", ""}, {"Coller", "ab"}, {"Coller", "abab"}, {"Defaire", "ab"}}) {
        Click(form, item);
        EXPECT_EQ(editor.toPlainText(), text) << item;
    }
    // A hundred lines do not fit on one sheet, hence the two pages counted in the PDF below.
    editor.setPlainText(QString("a=1\n").repeated(100));
    editor.selectAll();
    Click(form, "Copier");
    EXPECT_EQ(QApplication::clipboard()->text(), editor.toPlainText());

    dialogs.WillAnswer([&](QDialog& dialog) { DialogRobot::ChoosePdf(dialog, folder / "page.pdf"); });
    Click(form, "ConfigurationImpression");
    // No answer is scheduled for this dialog, and nothing may be printed. The accepted one below
    // prints to the file chosen in the set-up.
    Click(form, "Imprimer");
    EXPECT_THAT(folder.Entries(), testing::Not(testing::Contains("page.pdf")));
    dialogs.WillAnswer([](QDialog& dialog) { dialog.accept(); });
    Click(form, "Imprimer");
    EXPECT_THAT(ReadBytes("page.pdf"), testing::HasSubstr("/Count 2"));

    // The folder does not exist, so the printer cannot open its output.
    SharedPrinter().setOutputFileName("absent/page.pdf");
    EXPECT_THAT([] { PrintText("page", "a=1", {}); }, FailsWith("could not be printed"));
}

TEST_F(Sequences, FindWrapsAroundAndGivesUp) {
    editor.setPlainText("é Run\nrun");
    Click(form, "Chercher");
    Type(form, "FindText", "RUN");
    // Positions count characters, not bytes: "é" is one, so "Run" starts at 2 and "run" at 6. The
    // third search wraps round to 2, and case is ignored.
    for (const int start : {2, 6, 2}) {
        Click(form, "FindNext");
        EXPECT_EQ(editor.textCursor().selectionStart(), start);
    }
    Enter(form, "FindText", "walk");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Chaîne non trouvée"));
    EXPECT_FALSE(Find(form, "FindDialog").isVisible());
}

}  // namespace
}  // namespace korvane
