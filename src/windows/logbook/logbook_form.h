// The logbook window: a running text log of the work, and the working data folder.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/file_dialog.h"
#include "windows/child_window.h"

namespace korvane {

class Tboitnoir : public ChildWindow {
public:
    explicit Tboitnoir(Workbench& workbench);

    /// Appends to the log file, then to the memo. The file is closed after each line, so a crash loses none.
    void AddLine(const std::string& line);

    /// Makes `name`.txt in the stored working folder the open log.
    void OpenLog(const QString& name);

    QString workingFolder() const { return repertoiremanip->text(); }

private:
    // The three KeyDown handlers answer Enter.
    void CommentBoxKeyDown();
    void FileNameBoxKeyDown() { OpenLog(FileNameBox->text()); }
    void OpenFileBoiteNoireClick();
    void repertoiremanipKeyDown();

    QLineEdit* FileNameBox;
    QLineEdit* repertoiremanip;
    QLineEdit* CommentBox;
    QPlainTextEdit* RichEdit1;
    FileDialog OpenDialog1{.name = "OpenDialog1",
                           .title = "Open",
                           .filter = "*.txt",
                           .defaultExtension = "txt",
                           .fileName = "*.txt"};
    std::string logFilePath;
};

}  // namespace korvane
