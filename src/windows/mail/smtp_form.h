// The window that sends a bug report by mail.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "platform/file_dialog.h"
#include "platform/smtp_client.h"
#include "widgets/controls.h"
#include "windows/workbench.h"

namespace korvane {

// Holds the mail client together with the boxes that describe the connection and the report, so
// both last as long as the dialog object. The boxes take their first texts from the settings or
// from constants when the object is made, and edits to them are not written back.
class TSmtpForm : public QDialog {
public:
    explicit TSmtpForm(Workbench& workbench);

    /// Closing aborts whatever is going on.
    void done(int result) override;

private:
    /// An edit box that starts with a setting of the installation.
    static QLineEdit* SettingBox(const QString& name, const QString& setting);
    QWidget* MakeConnectionPage();
    QWidget* MakeSendingPage();
    void ShowEvents();
    /// `detail` becomes the status bar's hint.
    void ShowStatus(const QString& text, const QString& detail = {});

    void Connect();
    // Runs from the button and again from Smtp1Connect, and repeats its checks each time.
    void Send();
    void AddAttachment();
    // Copies the texts, so later edits do not reach a message already made.
    MailMessage Message() const;

    void Smtp1Connect();
    void Smtp1InvalidHost();
    void Smtp1ConnectionFailed(const QString& reason);
    void Smtp1ConnectionRequired();

    // These boxes exist before the constructor's body runs, which the two page makers rely on.
    QLineEdit* hostBox_ = SettingBox("Edit1", "MailRelay");
    QLineEdit* portBox_ = Edit("Edit2", "25");
    QLineEdit* userIdBox_ = SettingBox("Edit4", "MailUserId");
    QLineEdit* nameBox_ = SettingBox("Edit5", "MailSenderName");
    QLineEdit* addressBox_ = SettingBox("Edit6", "MailSenderAddress");
    QLineEdit* toBox_ = SettingBox("Edit7", "MailRecipient");
    QLineEdit* copyBox_ = SettingBox("Edit8", "MailCopy");
    QLineEdit* subjectBox_ = Edit("Edit10", "BUG REPORT on Korvane");
    QListWidget* attachments_ = Named<QListWidget>("ListBox1");
    QPlainTextEdit* body_ = Named<QPlainTextEdit>(
        "Memo1", "Bug a la ligne :\n\n\nDescription de la procédure qui a générée le bug :");
    QStatusBar* StatusBar1 = Named<QStatusBar>("StatusBar1");
    FileDialog OpenDialog1{.name = "OpenDialog1"};
    TSmtpClient Smtp1;
    // Set when the user agrees to connect for a send; cleared by the next connection or by the
    // Connect button.
    bool sendOnceConnected_ = false;
};

}  // namespace korvane
