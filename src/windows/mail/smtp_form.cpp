/*
 * Builds a mail dialog with two pages and drives a mail client from it. The buttons start an
 * action, and the client reports back through signals, which ShowEvents connects to status texts,
 * messages or a next step. A send without a connection asks the user, sets sendOnceConnected_ and
 * connects; Smtp1Connect then takes the send up again. The message is read from the boxes when it
 * is needed, so a resumed send takes what they hold by then.
 */
#include "windows/mail/smtp_form.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>

#include <utility>

#include "base/error.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "widgets/tabs.h"
#include "windows/frame/main_form.h"

namespace korvane {
namespace {

// TCP port numbers have 16 bits.
constexpr int kHighestPort = 65535;

void Smtp1RecipientNotFound(const QString& address) {
    ShowMessage("Recipient \"" + address + "\" not found");
}

void Smtp1HeaderIncomplete() {
    ShowMessage("Header Incomplete.");
}

}  // namespace

TSmtpForm::TSmtpForm(Workbench& workbench) : QDialog(&workbench.frame()) {
    setObjectName("SmtpForm");
    setWindowTitle("Bug report form");

    QTabWidget* PageControl1 =
        Tabs("PageControl1", {{"Connection", MakeConnectionPage()}, {"Sending E-Mail", MakeSendingPage()}});
    setLayout(Column({PageControl1, StatusBar1}));
    layout()->setContentsMargins(4, 4, 4, 0);
    // Enter in a box must not send a half-written report.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    setGeometry(240, 182, 540, 380);
    KeepPlacement(*this);
    ShowEvents();
}

// A stored "a, b" may come back as two entries, which join makes into one text again. A text
// without commas is a list of one, and an absent setting leaves the box empty.
QLineEdit* TSmtpForm::SettingBox(const QString& name, const QString& setting) {
    // A settings file gives a text with commas as a list.
    return Edit(name, QSettings().value(setting).toStringList().join(", "));
}

QWidget* TSmtpForm::MakeConnectionPage() {
    return Panel(
        {}, Column({
                Grid({{"Host: ", hostBox_,
                       Button("Button1", "Connect",
                              [this] {
                                  // A failed connection leaves the flag of an earlier send set.
                                  // Without this line, pressing Connect later would also send the
                                  // report.
                                  sendOnceConnected_ = false;
                                  Connect();
                              })},
                      {"Port: ", portBox_, Button("Button2", "Disconnect", [this] { Smtp1.Disconnect(); })},
                      {"User ID: ", userIdBox_}}),
                Group("GroupBox1", "Unsatisfied User Information",
                      Grid({{"Your name: ", nameBox_}, {"E-Mail Address: ", addressBox_, "(for a reply)"}})),
                kStretch,
            }));
}

// Remove simply deletes the selected items: a QListWidgetItem takes itself out of its list when it
// is destroyed.
QWidget* TSmtpForm::MakeSendingPage() {
    attachments_->setFixedHeight(4 * fontMetrics().lineSpacing());
    return Panel({}, Column({
                         Grid({{"To: ", toBox_, Button("Button6", "Send", [this] { Send(); })},
                               {"CC: ", copyBox_},
                               {"Subject: ", subjectBox_},
                               {"Attachments", attachments_,
                                Column({Button("Button4", "Add", [this] { AddAttachment(); }),
                                        Button("Button5", "Remove",
                                               [this] { qDeleteAll(attachments_->selectedItems()); })})}}),
                         Grow(body_),
                     }));
}

void TSmtpForm::ShowEvents() {
    // The lambda keeps the bare pointer and not a copy of the characters, so the text must outlive
    // the connection, as a string literal does.
    const auto showOn = [this](auto signal, const char* text) {
        On(&Smtp1, signal, [this, text] { ShowStatus(text); });
    };
    showOn(&TSmtpClient::disconnected, "Disconnected");
    showOn(&TSmtpClient::hostResolved, "Host Resolved");
    showOn(&TSmtpClient::sendStart, "Sending message");
    showOn(&TSmtpClient::success, "Success");
    On(&Smtp1, &TSmtpClient::status, [this](const QString& text) { ShowStatus(text); });
    On(&Smtp1, &TSmtpClient::failure, [this](const QString& reason) { ShowStatus("Failure", reason); });
    On(&Smtp1, &TSmtpClient::encodeStart, [this](const QString& file) { ShowStatus("Encoding " + file); });
    On(&Smtp1, &TSmtpClient::encodeEnd,
       [this](const QString& file) { ShowStatus("Finished encoding " + file); });
    On(&Smtp1, &TSmtpClient::packetSent, [this](qint64 bytes, qint64 total) {
        ShowStatus(QString("%1 bytes of %2 sent").arg(bytes).arg(total));
    });
    On(&Smtp1, &TSmtpClient::connected, [this] { Smtp1Connect(); });
    On(&Smtp1, &TSmtpClient::invalidHost, [this] { Smtp1InvalidHost(); });
    On(&Smtp1, &TSmtpClient::connectionFailed,
       [this](const QString& reason) { Smtp1ConnectionFailed(reason); });
    On(&Smtp1, &TSmtpClient::recipientNotFound, Smtp1RecipientNotFound);
    On(&Smtp1, &TSmtpClient::mailRefused, [](const QString& reason) { ShowMessage(reason); });
}

// Without a detail the hint is emptied, so the reason of an earlier failure does not stay behind a
// newer text.
void TSmtpForm::ShowStatus(const QString& text, const QString& detail) {
    StatusBar1->showMessage(text);
    StatusBar1->setToolTip(detail);
}

void TSmtpForm::Connect() {
    const auto port = ParseInteger(TextOf(portBox_));
    // The test for a missing value comes first, since *port may be read only when there is one. 0
    // and 65536 are refused, 1 and 65535 pass. The error is thrown before the client is touched.
    if (!port || *port < 1 || *port > kHighestPort)
        throw Error('"' + TextOf(portBox_) + "\" is not a port number");
    Smtp1.Connect({.host = hostBox_->text(), .port = *port, .userId = userIdBox_->text()});
}

void TSmtpForm::Send() {
    // The order of the checks counts: a busy client refuses at once, and an incomplete header is
    // reported before the user is asked to connect.
    if (Smtp1.isBusy()) throw OperationError("The mail relay has not answered yet");
    if (!Message().IsComplete()) return Smtp1HeaderIncomplete();
    Smtp1.isConnected() ? Smtp1.Send(Message()) : Smtp1ConnectionRequired();
}

void TSmtpForm::AddAttachment() {
    if (const auto path = OpenDialog1.Open(this)) attachments_->addItem(ToQt(*path));
}

MailMessage TSmtpForm::Message() const {
    MailMessage message{nameBox_->text(), addressBox_->text(), toBox_->text(),
                        copyBox_->text(), subjectBox_->text(), body_->toPlainText()};
    // Takes the paths in the order of the list; an empty list gives a message without attachments.
    for (int row = 0; row < attachments_->count(); ++row)
        message.attachments << attachments_->item(row)->text();
    return message;
}

void TSmtpForm::Smtp1Connect() {
    ShowStatus("Connected");
    // The flag is cleared before Send runs, so one request gives one send, and a later connection
    // does not repeat it.
    if (std::exchange(sendOnceConnected_, false)) Send();
}

void TSmtpForm::Smtp1InvalidHost() {
    ShowStatus({});
    bool confirmed = false;
    const QString host = QInputDialog::getText(
        this, "Invalid Host!", "Specify a new host:", QLineEdit::Normal, hostBox_->text(), &confirmed);
    // Cancelling keeps the old host in the box and makes no new attempt.
    if (!confirmed) return;
    hostBox_->setText(host);
    // Leaves sendOnceConnected_ as it is, so a report that was waiting for the connection still
    // goes out once the corrected host accepts it.
    Connect();
}

void TSmtpForm::Smtp1ConnectionFailed(const QString& reason) {
    ShowStatus(reason);
    ShowMessage("Connection Failed");
}

void TSmtpForm::Smtp1ConnectionRequired() {
    const auto answer = QMessageBox::question(this, "Korvane", "Connection Required. Connect?",
                                              QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) return;
    // Set before Connect, so Smtp1Connect finds it however soon the connected signal comes.
    sendOnceConnected_ = true;
    Connect();
}

void TSmtpForm::done(int result) {
    // QDialog brings accept, reject and the closing of a visible window here, so the client is
    // disconnected whichever way the dialog ends.
    Smtp1.Disconnect();
    QDialog::done(result);
}

}  // namespace korvane
