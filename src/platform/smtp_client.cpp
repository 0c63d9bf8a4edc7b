#include "platform/smtp_client.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFileInfo>
#include <QUrl>

#include <optional>
#include <utility>

#include "base/error.h"
#include "base/input_file.h"

namespace korvane {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
/// More than any relay takes.
constexpr std::uint64_t kLargestAttachmentBytes = 1 << 28;

template <auto kFree>
struct Freeing {
    void operator()(auto* handle) const { kFree(handle); }
};
using TextList = std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>>;

TextList ListOf(const QStringList& texts) {
    curl_slist* list = nullptr;
    for (const QString& text : texts) list = curl_slist_append(list, text.toUtf8());
    return TextList(list);
}

/// Empty when the host is no host name.
QByteArray UrlOf(const MailRelay& relay) {
    QUrl url;
    url.setScheme("smtp");
    url.setHost(relay.host.trimmed());
    url.setPort(relay.port);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url.toEncoded() + '/' + QUrl::toPercentEncoding(relay.userId.trimmed());
}

}  // namespace

/// One easy handle, driven through a multi handle. Its callbacks only take notes, which Poll turns into
/// signals.
class TSmtpClient::Connection {
public:
    Connection(const QByteArray& url, std::chrono::seconds patience) {
        Set(CURLOPT_URL, url.constData());
        Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name lookup
        for (const auto option :
             {CURLOPT_CONNECTTIMEOUT, CURLOPT_SERVER_RESPONSE_TIMEOUT, CURLOPT_LOW_SPEED_TIME}) {
            Set(option, static_cast<long>(patience.count()));
        }
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // STARTTLS whenever the relay offers it, and then a relay that the system's store vouches for. Every
        // connection that would carry a mail is looked at before the first command of the mail (see Refusal).
        Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_ERRORBUFFER, error_);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t bytes, void*) { return bytes; });
        SetCallback(CURLOPT_SOCKOPTFUNCTION, CURLOPT_SOCKOPTDATA, OnSocketOpened);
        SetCallback(CURLOPT_CLOSESOCKETFUNCTION, CURLOPT_CLOSESOCKETDATA, OnSocketClosed);
        SetCallback(CURLOPT_DEBUGFUNCTION, CURLOPT_DEBUGDATA, OnTraffic);
        SetCallback(CURLOPT_PREREQFUNCTION, CURLOPT_PREREQDATA, OnRequest);
        Set(CURLOPT_VERBOSE, 1L);

        // A command that does nothing opens the connection, which then stays for the mails.
        Set(CURLOPT_CUSTOMREQUEST, "NOOP");
        Start();
    }

    ~Connection() {
        // The library says QUIT and waits for the answer, which a dead relay never gives.
        if (socket_ != CURL_SOCKET_BAD) shutdown(socket_, SHUT_RD);
        curl_multi_remove_handle(multi_.get(), easy_.get());
        multi_.reset();
        easy_.reset();
    }

    void BeginMessage(const MailMessage& message) {
        headers_ = ListOf(message.HeaderLines());
        needsUtf8_ = message.NeedsUtf8();
        if (const QString refusal = Refusal(); !refusal.isEmpty()) throw Error(refusal.toStdString());
        recipients_ = ListOf(message.Recipients());
        Set(CURLOPT_CUSTOMREQUEST, nullptr);
        Set(CURLOPT_MAIL_FROM, message.fromAddress.trimmed().toUtf8().constData());
        Set(CURLOPT_MAIL_RCPT, recipients_.get());
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_MIMEPOST, nullptr);
        content_.reset(curl_mime_init(easy_.get()));

        const QByteArray body = message.body.toUtf8().replace("\n", "\r\n");
        AddSection(body.toStdString(),
                   IsAscii(message.body) ? "text/plain; charset=us-ascii" : "text/plain; charset=utf-8");
    }

    void Attach(const QString& path) {
        InputFile file(path.toStdString());
        if (file.size() > kLargestAttachmentBytes) file.Fail("is too large to be sent by mail");
        curl_mimepart* section = AddSection(file.ReadBytes(file.size()), "application/octet-stream");
        curl_mime_filename(section, HeaderText(QFileInfo(path).fileName()).remove("\r\n").toUtf8());
    }

    void SendMessage() {
        Set(CURLOPT_MIMEPOST, content_.get());
        Start();
    }

    /// Does what can be done without waiting; gives the result once there is one.
    std::optional<CURLcode> Advance() {
        int pending = 0;
        curl_multi_perform(multi_.get(), &pending);
        const CURLMsg* done = curl_multi_info_read(multi_.get(), &pending);
        if (!done) return std::nullopt;
        const CURLcode result = done->data.result;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return result;
    }

    qint64 Count(CURLINFO what) const {
        curl_off_t count = 0;
        curl_easy_getinfo(easy_.get(), what, &count);
        return count;
    }

    QString Reason(int result) const {
        if (!refusal_.isEmpty()) return refusal_;
        return error_[0] ? error_ : curl_easy_strerror(static_cast<CURLcode>(result));
    }

    /// Why the connection must carry no mail: the relay offered STARTTLS on it and TLS did not start, or the
    /// mail has addresses beyond ASCII and the relay does not take them. Empty when there is no reason.
    QString Refusal() const {
        if (TlsRefused())
            return "The relay offers STARTTLS, but TLS did not start: nothing was sent in plain text";
        if (needsUtf8_ && !utf8Offered_)
            return "An address holds characters beyond ASCII, which the relay does not take (it offers no "
                   "SMTPUTF8)";
        return {};
    }

    /// Whether the relay offered STARTTLS on the connection and TLS did not start: a refusal of the
    /// connection, not of the mail.
    bool TlsRefused() const { return tlsOffered_ && !tlsStarted_; }

    bool greeted = false;
    bool newlyResolved = false;
    QString unansweredRecipient;  ///< proposed to the relay, and not accepted by it
    QString lastReply;            ///< the relay's last line, with its code

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    template <typename Callback>
    void SetCallback(CURLoption function, CURLoption data, Callback* callback) {
        Set(function, callback);
        Set(data, this);
    }

    void Start() {
        error_[0] = '\0';
        refusal_.clear();
        lastReply.clear();
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    /// Base64 throughout: only then is the total size known beforehand.
    curl_mimepart* AddSection(const std::string& bytes, const char* type) {
        curl_mimepart* section = curl_mime_addpart(content_.get());
        if (curl_mime_data(section, bytes.data(), bytes.size()) != CURLE_OK) throw std::bad_alloc();
        curl_mime_type(section, type);
        curl_mime_encoder(section, "base64");
        return section;
    }

    static int OnSocketOpened(Connection* self, curl_socket_t socket, curlsocktype /*purpose*/) {
        self->socket_ = socket;
        self->newlyResolved = !self->greeted;
        // What a relay offers holds for one connection only.
        self->tlsOffered_ = self->tlsStarted_ = self->utf8Offered_ = self->quitting_ = false;
        return CURL_SOCKOPT_OK;
    }

    /// Comes on every connection, new or kept, after the greeting and STARTTLS and before the first command
    /// of the transfer.
    static int OnRequest(Connection* self, char* /*relay*/, char* /*local*/, int /*relayPort*/,
                         int /*localPort*/) {
        self->refusal_ = self->Refusal();
        return self->refusal_.isEmpty() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static int OnSocketClosed(Connection* self, curl_socket_t socket) {
        if (socket == self->socket_) self->socket_ = CURL_SOCKET_BAD;
        return close(socket);
    }

    static int OnTraffic(CURL* /*easy*/, curl_infotype kind, char* data, std::size_t size, Connection* self) {
        const QByteArray line = QByteArray::fromRawData(data, static_cast<qsizetype>(size));
        if (kind == CURLINFO_HEADER_OUT) {
            if (line.startsWith("RCPT TO:<"))
                self->unansweredRecipient = QString::fromUtf8(line).section('<', 1).section('>', 0, 0);
            const QByteArray upper = line.toUpper();
            const QByteArray command = upper.trimmed();
            self->askedTls_ = command == "STARTTLS";
            self->quitting_ = command == "QUIT";
            self->ehloLine_ = upper.startsWith("EHLO") ? 0 : -1;
        }
        if (kind != CURLINFO_HEADER_IN) return 0;
        // The library says goodbye on a connection it gives up, before it reports why it gave it up.
        if (!self->quitting_) self->lastReply = QString::fromUtf8(line).trimmed();
        if (line.startsWith("25")) self->unansweredRecipient.clear();
        if (self->askedTls_ && line.startsWith("220")) self->tlsStarted_ = true;
        // The lines of the answer to EHLO after the first name the relay's extensions, in any case.
        if (self->ehloLine_ < 0) return 0;
        if (self->ehloLine_ > 0 && line.startsWith("250")) {
            const QByteArray keyword = line.mid(4).trimmed().split(' ').value(0);
            self->tlsOffered_ |= keyword.toUpper() == "STARTTLS";
            // The mail library declares SMTPUTF8 in its envelope only on an offer in capitals, so only that
            // one lets an address beyond ASCII go.
            self->utf8Offered_ |= keyword == "SMTPUTF8";
        }
        self->ehloLine_ = line.startsWith("250-") ? self->ehloLine_ + 1 : -1;
        return 0;
    }

    bool tlsOffered_ = false;
    bool askedTls_ = false;
    bool quitting_ = false;
    bool tlsStarted_ = false;
    bool utf8Offered_ = false;
    bool needsUtf8_ = false;
    int ehloLine_ = -1;  ///< the number of the line of the answer to EHLO that comes next; -1 outside it
    QString refusal_;
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    char error_[CURL_ERROR_SIZE] = {};
    TextList headers_;
    TextList recipients_;
    std::unique_ptr<curl_mime, Freeing<curl_mime_free>> content_;
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy_{curl_easy_init()};
    std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi_{curl_multi_init()};
};

TSmtpClient::TSmtpClient() {
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this, &TSmtpClient::Poll);
}

TSmtpClient::~TSmtpClient() = default;

bool TSmtpClient::isConnected() const {
    return connection_ && connection_->greeted;
}

void TSmtpClient::Connect(const MailRelay& relay) {
    Disconnect();
    const QByteArray url = UrlOf(relay);
    if (url.isEmpty()) return emit invalidHost();
    connection_ = std::make_unique<Connection>(url, relay.patience);
    sending_ = false;
    poll_.start();
    emit status("Connecting to " + relay.host);
}

void TSmtpClient::Disconnect() {
    poll_.stop();
    if (std::exchange(connection_, nullptr)) emit disconnected();
}

void TSmtpClient::Send(const MailMessage& message) {
    try {
        connection_->BeginMessage(message);
        for (const QString& path : message.attachments) {
            emit encodeStart(path);
            connection_->Attach(path);
            emit encodeEnd(path);
        }
    } catch (const std::exception& error) {
        emit failure(error.what());
        throw;
    }
    connection_->SendMessage();
    sending_ = true;
    poll_.start();
    emit sendStart();
}

void TSmtpClient::Poll() {
    const auto result = connection_->Advance();
    if (std::exchange(connection_->newlyResolved, false)) emit hostResolved();
    if (const qint64 bytes = connection_->Count(CURLINFO_SIZE_UPLOAD_T); bytes > 0) {
        emit packetSent(bytes, std::max(bytes, connection_->Count(CURLINFO_CONTENT_LENGTH_UPLOAD_T)));
    }
    if (!result) return;
    poll_.stop();
    sending_ ? FinishSending(*result) : FinishConnecting(*result);
}

void TSmtpClient::FinishConnecting(int result) {
    if (result == CURLE_OK) {
        connection_->greeted = true;
        return emit connected();
    }
    const QString reason = std::exchange(connection_, nullptr)->Reason(result);
    if (result == CURLE_COULDNT_RESOLVE_HOST) return emit invalidHost();
    emit connectionFailed(reason);
}

void TSmtpClient::FinishSending(int result) {
    if (result == CURLE_OK) return emit success();
    const QString refused = result == CURLE_SEND_ERROR ? connection_->unansweredRecipient : QString();
    const bool unsafe = connection_->TlsRefused();
    // A reply of 4xx or 5xx that no recipient accounts for refuses the mail itself, as a 554 after its data
    // does; the library calls that only a weird reply.
    const QString& reply = connection_->lastReply;
    const bool isRefusal = !unsafe && refused.isEmpty() && (reply.startsWith('4') || reply.startsWith('5'));
    const QString reason = isRefusal ? "The relay refused the mail: " + reply : connection_->Reason(result);
    // The library gives a connection up after any failure.
    Disconnect();
    emit failure(reason);
    if (unsafe) emit connectionFailed(reason);
    if (!refused.isEmpty()) emit recipientNotFound(refused);
    if (isRefusal) emit mailRefused(reason);
}

}  // namespace korvane
