// Sending mail through an SMTP relay without ever blocking the program.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

#include "platform/mail_message.h"

namespace korvane {

struct MailRelay {
    QString host;
    int port = 25;
    QString userId;  ///< the name under which the relay is greeted
    std::chrono::seconds patience{30};
};

/// Connect and Send return at once, and report through the signals, which never come from inside the network
/// library. The receiver of one that ends a job may open a dialog or call the client again.
class TSmtpClient : public QObject {
    Q_OBJECT

public:
    TSmtpClient();
    ~TSmtpClient() override;

    bool isConnected() const;
    bool isBusy() const { return poll_.isActive(); }

    /// Ends an earlier connection first.
    void Connect(const MailRelay& relay);
    /// Also aborts whatever is going on.
    void Disconnect();
    /// Needs a connection. Throws, after `failure`, when the message cannot be composed.
    void Send(const MailMessage& message);

signals:
    void status(const QString& text);
    void hostResolved();
    void invalidHost();
    void connected();
    void connectionFailed(const QString& reason);
    void disconnected();

    void sendStart();
    void encodeStart(const QString& file);
    void encodeEnd(const QString& file);
    void packetSent(qint64 bytes, qint64 total);
    void recipientNotFound(const QString& address);
    /// The relay answered the mail with a refusal, which `reason` quotes.
    void mailRefused(const QString& reason);
    void success();
    void failure(const QString& reason);

private:
    class Connection;

    void Poll();
    void FinishConnecting(int result);
    void FinishSending(int result);

    std::unique_ptr<Connection> connection_;
    QTimer poll_;
    bool sending_ = false;
};

}  // namespace korvane
