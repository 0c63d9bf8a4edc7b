// Answers the real modal dialogs that the program opens during a test.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace korvane {

/// Message boxes are noted and closed. Any other modal dialog gets the next queued answer, or is cancelled
/// when there is none. A message that the test does not take, or an answer that is not used, fails the test.
class DialogRobot : public QObject {
public:
    DialogRobot();
    ~DialogRobot() override;

    /// The texts of the message boxes since the last call.
    std::vector<std::string> TakeMessages();

    /// `answer` works the next dialog, and closes it.
    void WillAnswer(std::function<void(QDialog&)> answer);
    /// Types this path into the next file dialog and confirms it.
    void WillChooseFile(const std::string& path);
    static void ChooseFile(QFileDialog& dialog, const std::string& path);
    /// Picks "print to file" in a print dialog, and confirms it.
    static void ChoosePdf(QDialog& dialog, const std::string& path);

    /// If set, works the dialogs for which no answer is queued.
    std::function<void(QDialog&)> otherwise;
    /// The button pressed in boxes that offer it.
    QMessageBox::StandardButton reply = QMessageBox::Yes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QDialog& dialog);

    std::vector<std::string> messages_;
    std::deque<std::function<void(QDialog&)>> answers_;
};

}  // namespace korvane
