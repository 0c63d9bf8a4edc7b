/*
 * Answers the dialogs that a test makes the program open, so that no modal dialog waits for a
 * person. An application-wide event filter notices a dialog being shown and answers it from the
 * event loop. Message boxes are recorded and clicked, while other dialogs use up the queued
 * answers in order.
 */
#include "support/dialog_robot.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <utility>

namespace korvane {

DialogRobot::DialogRobot() {
    qApp->installEventFilter(this);
}

// A test has to collect expected messages with TakeMessages before this runs, or they count as
// unexpected.
DialogRobot::~DialogRobot() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "unexpected message boxes";
    EXPECT_EQ(answers_.size(), 0U) << "an expected dialog never opened";
}

std::vector<std::string> DialogRobot::TakeMessages() {
    return std::exchange(messages_, {});
}

void DialogRobot::WillAnswer(std::function<void(QDialog&)> answer) {
    answers_.push_back(std::move(answer));
}

void DialogRobot::WillChooseFile(const std::string& path) {
    // The path is captured by value because the answer runs later, when the dialog opens.
    WillAnswer([path](QDialog& dialog) { ChooseFile(dynamic_cast<QFileDialog&>(dialog), path); });
}

void DialogRobot::ChooseFile(QFileDialog& dialog, const std::string& path) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A file that is still selected from the last time would win over the text.
    dialog.findChild<QAbstractItemView*>("listView")->clearSelection();
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog&>(dialog).accept();
}

void DialogRobot::ChoosePdf(QDialog& dialog, const std::string& path) {
    auto* printers = dialog.findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->count() - 1);
    dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(path));
    dialog.accept();
}

bool DialogRobot::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    // A message box that does not wait is read and closed as a modal one is.
    if (auto* dialog = qobject_cast<QDialog*>(watched);
        dialog && (dialog->isModal() || qobject_cast<QMessageBox*>(dialog))) {
        // The show event comes before the dialog's own event loop runs, so the answer waits for
        // the next turn. With the dialog as context, the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    }
    return false;
}

void DialogRobot::Answer(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages_.push_back(box->text().toStdString());
        return (box->button(reply) ? box->button(reply) : box->buttons().front())->click();
    }
    if (!answers_.empty()) {
        const auto answer = std::move(answers_.front());
        // The answer leaves the queue before it runs, as it may open another dialog that takes the
        // next one.
        answers_.pop_front();
        answer(dialog);
    } else if (otherwise) {
        otherwise(dialog);
    }
    // A dialog that is still open is cancelled, or its caller would wait forever.
    if (dialog.isVisible()) dialog.reject();
}

}  // namespace korvane
