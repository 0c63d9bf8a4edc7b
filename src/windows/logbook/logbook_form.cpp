/*
 * Writes a text log to disk and mirrors it in a read-only memo. The folder and the name of the log
 * are kept in the settings between runs. OpenLog takes the folder from the settings, not from its
 * box, so a handler that changes the folder stores it before the call. AddLine writes to the path
 * that OpenLog has set.
 */
#include "windows/logbook/logbook_form.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

#include "base/line_reader.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/logbook/text_input_dialog.h"

namespace korvane {
namespace {

constexpr const char* kFolderSetting = "RepertoireManip";
constexpr const char* kLogNameSetting = "currentfile";
constexpr int kLongestLogName = 30;

// Fills in a setting only when it is absent, so a stored choice is kept. The default folder is
// built from the folder that is current at that moment.
void WriteMissingSettings() {
    QSettings settings;
    if (!settings.contains(kFolderSetting))
        settings.setValue(kFolderSetting, QDir::current().filePath("MyData"));
    if (!settings.contains(kLogNameSetting)) settings.setValue(kLogNameSetting, "logFile");
}

std::string DateAndTime() {
    // Read once, so the date and the time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return (QLocale().toString(now.date(), QLocale::ShortFormat) + "  " + now.toString("HH:mm:ss"))
        .toStdString();
}

}  // namespace

Tboitnoir::Tboitnoir(Workbench& workbench)
    : ChildWindow(workbench, "boitnoir", "Boite noire", {.bounds = {0, 0, 468, 387}, .remembered = true}),
      FileNameBox(Edit("FileNameBox", "toto.txt", [this] { FileNameBoxKeyDown(); })),
      repertoiremanip(Edit("repertoiremanip", "c:\\boite", [this] { repertoiremanipKeyDown(); })),
      CommentBox(Edit("CommentBox", "", [this] { CommentBoxKeyDown(); })),
      RichEdit1(Named<QPlainTextEdit>("RichEdit1")) {
    CommentBox->setToolTip("Text box to add a comment in the data file");
    RichEdit1->setReadOnly(true);
    // Without this the memo would also keep an undo history of the lines appended to it.
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);

    SetContent(Column({
        Panel("Panel1", Grid({
                            {"File", FileNameBox,
                             Button("OpenFileBoiteNoire", "Open", [this] { OpenFileBoiteNoireClick(); })},
                            {"Directory", Span(repertoiremanip, 2)},
                            {"Comment", Span(CommentBox, 2)},
                        })),
        Grow(RichEdit1),
    }));

    // Must come before OpenLog, which reads the folder from the settings, as the next call reads
    // the name.
    WriteMissingSettings();
    // A working folder that has gone must not keep the program from starting.
    Guarded([this] { OpenLog(QSettings().value(kLogNameSetting).toString()); });
}

void Tboitnoir::AddLine(const std::string& line) {
    AppendToTextFile(logFilePath, line + '\n');
    RichEdit1->appendPlainText(ToQt(line));
}

void Tboitnoir::OpenLog(const QString& name) {
    QSettings settings;
    // A new log may have no file yet, and the lines of the previous one would then stay in the
    // memo.
    RichEdit1->clear();
    repertoiremanip->setText(settings.value(kFolderSetting).toString());
    // If this fails, so does the first line, with a message.
    QDir().mkdir(workingFolder());

    // Made absolute, since every file dialog moves the current folder.
    logFilePath = QDir(workingFolder()).absoluteFilePath(name + ".txt").toStdString();
    settings.setValue(kLogNameSetting, name);
    FileNameBox->setText(name);

    if (TestFileExists(logFilePath)) {
        QString earlierLines = ToQt(ReadTextFile(logFilePath));
        // AddLine ends its lines with a newline, and appendPlainText starts a new paragraph by
        // itself: with both, an empty line would part the old lines from the new ones.
        earlierLines.chop(1);
        RichEdit1->setPlainText(earlierLines);
    }
    AddLine(DateAndTime());
    AddLine("ouverture de " + logFilePath);
    setWindowTitle(ToQt(logFilePath));
    // Going to the end scrolls down to the newest line; going to the start of that line then
    // scrolls back to the left, since long lines are not wrapped.
    RichEdit1->moveCursor(QTextCursor::End);
    RichEdit1->moveCursor(QTextCursor::StartOfBlock);
}

void Tboitnoir::CommentBoxKeyDown() {
    // The box is cleared afterwards, so a comment stays there if AddLine throws.
    AddLine(TextOf(CommentBox));
    CommentBox->clear();
}

void Tboitnoir::OpenFileBoiteNoireClick() {
    OpenDialog1.initialFolder = workingFolder();
    const auto path = OpenDialog1.Open(this);
    if (!path) return;
    QSettings().setValue(kFolderSetting, ToQt(ExtractFolder(*path)));
    OpenLog(ToQt(ExtractBaseName(*path)));
}

void Tboitnoir::repertoiremanipKeyDown() {
    // Cancelling gives an empty name: the log then keeps the name in the box but still moves to
    // the typed folder.
    const QString name = workbench().form<TenterDlg>().Ask(FileNameBox->text(), kLongestLogName);
    if (!name.isEmpty()) FileNameBox->setText(name);
    // Stored before OpenLog, which would otherwise put the old folder back in the box.
    QSettings().setValue(kFolderSetting, workingFolder());
    OpenLog(FileNameBox->text());
}

}  // namespace korvane
