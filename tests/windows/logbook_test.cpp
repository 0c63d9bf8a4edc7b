/*
 * Drives the logbook form through its boxes and checks the log file on disk, the memo on screen
 * and the window title. Restart separates two sessions, so what a test finds after it has come
 * through stored state. Relative paths resolve against the current folder, which opening a file
 * changes.
 */
#include "support/workbench_test.h"
#include "windows/logbook/logbook_form.h"

namespace korvane {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using Logbook = WorkbenchTest;

std::string MemoOf(const Tboitnoir& logbook) {
    return Find<QPlainTextEdit>(logbook, "RichEdit1").toPlainText().toStdString();
}

TEST_F(Logbook, ContinuesItsFileAtTheNextStart) {
    Enter(Open<Tboitnoir>(), "CommentBox", "échantillon 4");
    Enter(Open<Tboitnoir>(), "CommentBox", "");
    Restart();

    const std::string opening = "ouverture de " + folder / "MyData/logFile.txt";
    // Each start adds a time line and an opening line, so the second start's pair follows the
    // empty comment.
    EXPECT_THAT(LogLines(),
                ElementsAre(testing::ContainsRegex("  ..:..:..$"), opening, "échantillon 4", "", _, opening));
    EXPECT_THAT(ReadBytes("MyData/logFile.txt"), HasSubstr("4\r\n\r\n"));
    EXPECT_THAT(MemoOf(Open<Tboitnoir>()), HasSubstr("échantillon 4\n\n" + LogLines()[4]));
}

TEST_F(Logbook, OpeningAFileMovesTheWorkingFolderForGood) {
    std::filesystem::create_directory("x");
    dialogs.WillChooseFile(WriteBytes(folder / "x/run.dat", ""));
    Click(Open<Tboitnoir>(), "OpenFileBoiteNoire");
    EXPECT_EQ(std::filesystem::current_path(), folder / "x");

    Restart();
    EXPECT_EQ(workbench().workingFolder().toStdString(), folder / "x");
    // The log takes the chosen file's name with .txt in place of .dat.
    EXPECT_EQ(Open<Tboitnoir>().windowTitle().toStdString(), folder / "x/run.txt");
}

TEST_F(Logbook, ATypedFolderAsksForTheNameAndMayBeCancelled) {
    dialogs.WillAnswer([](QDialog& dialog) { Enter(dialog, "editeur", "night"); });
    Enter(Open<Tboitnoir>(), "repertoiremanip", "one");
    // Cancel drops the name day but not the folder, so the log goes to two/night.txt.
    dialogs.WillAnswer([](QDialog& dialog) {
        Type(dialog, "editeur", "day");
        Click(dialog, "CancelBtn");
    });
    Enter(Open<Tboitnoir>(), "repertoiremanip", "two");
    for (const char* log : {"one/night.txt", "two/night.txt"}) EXPECT_THAT(ReadBytes(log), HasSubstr(log));
    EXPECT_FALSE(std::filesystem::exists("two/day.txt"));
}

TEST_F(Logbook, ALineThatCannotBeWrittenIsReportedAndNotShown) {
    // With its folder gone, the log file cannot be written.
    std::filesystem::remove_all("MyData");
    Enter(Open<Tboitnoir>(), "CommentBox", "lost");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("logFile.txt: cannot be written")));
    EXPECT_THAT(MemoOf(Open<Tboitnoir>()), testing::Not(HasSubstr("lost")));
}

}  // namespace
}  // namespace korvane
