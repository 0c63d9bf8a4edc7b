/*
 * Sends mail from the SMTP form to relay scripts that run as child processes, then checks three
 * sides of each exchange: the dialogs shown, the status line, and the files "received" and
 * "traffic" that tell what reached the relay. The fixture starts a relay, stores the mail
 * settings, restarts the workbench and types the relay's port into the form. Sending runs on the
 * event loop, so tests wait for a status or for messages before they read the files. A test that
 * needs another relay behaviour swaps the process and port midway.
 */
#include <QInputDialog>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

#include "support/workbench_test.h"
#include "windows/mail/smtp_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Mail : public WorkbenchTest {
protected:
    // The relay starts first because its port is typed into the form below, and the settings are
    // written before Restart so that the new session finds them. The Ok reply answers the question
    // whether to connect, which a send without a connection asks.
    explicit Mail(const QStringList& certificate = {}) {
        StartRelay("mail_relay.py", certificate);
        QSettings settings;
        settings.setValue("MailRelay", "127.0.0.1");
        settings.setValue("MailUserId", "g41");
        settings.setValue("MailSenderName", "Hélène");
        settings.setValue("MailSenderAddress", "helene@lab.test");
        settings.setValue("MailRecipient", "bugs@lab.test");
        Restart();
        Click(frame(), "Utiliserlaide1");
        Type(window(), "Edit2", port);
        dialogs.reply = QMessageBox::Ok;
    }

    ~Mail() override { StopRelay(); }

    void StopRelay() {
        // On Unix this is SIGKILL, which also ends a relay that a test has frozen with SIGSTOP.
        // Waiting for the end lets the same QProcess be started again.
        relay.kill();
        relay.waitForFinished();
    }

    /// One of the relays beside this test, which prints its port.
    void StartRelay(const QString& script, const QStringList& arguments) {
        relay.start("/usr/bin/python3",
                    QStringList(KORVANE_SOURCE_DIR "/tests/windows/" + script) + arguments);
        // Blocks until the relay has printed its port, since there is nothing to connect to before
        // that.
        EXPECT_TRUE(relay.waitForReadyRead());
        port = relay.readLine().trimmed();
    }

    /// Takes the place of the relay, for the next connection.
    void ReplaceRelay(const QString& script, const QStringList& arguments = {}) {
        // Disconnecting first means the form does not see its connection break when the process
        // dies, and the next send has to connect anew. Removing "received" keeps an earlier mail
        // from being taken for a new one.
        Click(window(), "Button2");
        StopRelay();
        std::filesystem::remove("received");
        StartRelay(script, arguments);
        Type(window(), "Edit2", port);
    }

    TSmtpForm& window() { return workbench().form<TSmtpForm>(); }
    QString Status() { return Find<QStatusBar>(window(), "StatusBar1").currentMessage(); }

    void Await(const QString& status) {
        // Waiting runs the event loop for at most 20 seconds. A timeout is recorded along with the
        // status actually reached, and the test goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == status; }, 20000)) << Status().toStdString();
    }

    /// Waits for that many messages.
    std::vector<std::string> AwaitMessages(std::size_t count = 1) {
        std::vector<std::string> messages;
        // The timeout is ignored because the caller's matcher then fails on the shorter list and
        // prints what did arrive. Messages gather over several polls, and the result may hold more
        // than count.
        std::ignore = QTest::qWaitFor(
            [&] {
                for (std::string& message : dialogs.TakeMessages()) messages.push_back(std::move(message));
                return messages.size() >= count;
            },
            20000);
        return messages;
    }

    void Attach(const std::string& path) {
        dialogs.WillChooseFile(path);
        Click(window(), "Button4");
    }

    QProcess relay;
    QString port;
};

TEST_F(Mail, DeliversTheReportWithItsAttachment) {
    std::string bytes(300000, '\0');
    // 7 is odd, so every full block of 256 holds each byte value once, line breaks and zero
    // included. Adding n / 256 shifts each block by one: byte 0 is 0 but byte 256 is 1793 mod 256
    // = 1, so swapped neighbouring blocks would show.
    for (std::size_t n = 0; n < bytes.size(); ++n) bytes[n] = static_cast<char>(n * 7 + n / 256);
    Attach(WriteBytes("données.2Du", bytes));
    Type(window(), "Edit10", "λ is wrong after a long reduction");
    // The spy must exist before the click, or the first statuses would be missed.
    QSignalSpy statuses(&Find<QStatusBar>(window(), "StatusBar1"), &QStatusBar::messageChanged);

    Click(window(), "Button6");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Connection Required. Connect?"));
    Await("Success");

    // The expected text runs from user id, sender and recipient to the From header, subject and
    // charset, and ends with the body, which this test leaves as the form had it.
    EXPECT_EQ(
        ReadBytes("received"),
        "g41|helene@lab.test|bugs@lab.test|Hélène <helene@lab.test>|λ is wrong after a long reduction|utf-8|"
        "Bug a la ligne :\r\n\r\n\r\nDescription de la procédure qui a générée le bug :");
    EXPECT_EQ(ReadBytes("received données.2Du"), bytes);
    QString story;
    for (const auto& status : statuses) story += status[0].toString() + '|';
    // The dots also match the bars put between statuses. Base64 turns 300000 bytes into 400000
    // characters before line breaks, which fits a six-digit size that starts with 4.
    EXPECT_THAT(story.toStdString(),
                testing::ContainsRegex("Host Resolved.Connected.Encoding .*Finished encoding .*"
                                       "Sending message.*4[0-9]{5} bytes of 4[0-9]{5} sent.Success"));

    Type(window(), "Edit8", "copy@lab.test");
    Click(window(), "Button6");
    Await("Success");
    EXPECT_THAT(ReadBytes("received"), HasSubstr("|bugs@lab.test copy@lab.test|"));
    Click(window(), "Button2");
    EXPECT_EQ(Status(), "Disconnected");
}

TEST_F(Mail, ReportsWhatKeepsAMailFromLeaving) {
    Click(window(), "Button1");
    Await("Connected");

    Type(window(), "Edit7", "");
    Click(window(), "Button6");
    Type(window(), "Edit7", "bugs@lab.test");
    // The line break would end the Subject header and make the rest a header of its own, so the
    // send must stop here.
    Find<QLineEdit>(window(), "Edit10").setText("hello\r\nBcc: spy@lab.test");
    Click(window(), "Button6");
    Type(window(), "Edit10", "hello");
    Attach(WriteBytes("gone", ""));
    // The file existed when it was chosen, so its absence can only come to light on sending.
    std::filesystem::remove("gone");
    Click(window(), "Button6");
    EXPECT_THAT(dialogs.TakeMessages(),
                ElementsAre("Header Incomplete.", HasSubstr("line break"), HasSubstr("gone")));

    // The missing file has to leave the list, or the next send would stop at it again.
    Find<QListWidget>(window(), "ListBox1").setCurrentRow(0);
    Click(window(), "Button5");
    Type(window(), "Edit8", "nobody@lab.test");
    Click(window(), "Button6");
    EXPECT_THAT(AwaitMessages(), ElementsAre("Recipient \"nobody@lab.test\" not found"));
    EXPECT_EQ(Status(), "Failure");
    EXPECT_FALSE(std::filesystem::exists("received"));

    // A relay that refuses the mail once it has its data is quoted, and not called weird.
    Type(window(), "Edit8", "");
    Type(window(), "Edit10", "spam");
    Click(window(), "Button6");
    // The question returns because the refused recipient also ended the connection.
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Connection Required. Connect?"));
    const std::string refusal = "The relay refused the mail: 554 5.7.1 Message rejected as spam";
    EXPECT_THAT(AwaitMessages(), ElementsAre(refusal));
    EXPECT_EQ(Status(), "Failure");
    EXPECT_EQ(Find<QStatusBar>(window(), "StatusBar1").toolTip().toStdString(), refusal);
    EXPECT_FALSE(std::filesystem::exists("received"));

    StopRelay();
    Click(window(), "Button1");
    // Nothing listens on the old port any more, so connecting itself fails.
    EXPECT_THAT(AwaitMessages(), ElementsAre("Connection Failed"));
    // The status line says why, as the mail library puts it, and not "Failure".
    EXPECT_THAT(Status().toStdString(), testing::StartsWith("Failed to connect"));
}

TEST_F(Mail, AnAddressWithCharactersOutsideAnAddressReachesNoRelay) {
    // With the connection already open, a send asks nothing first, and each click below yields
    // just the message about the address.
    Click(window(), "Button1");
    Await("Connected");
    struct Case {
        QString address;
        std::string shown;  ///< what the message names
    };
    // Characters that cannot be seen are named by code point. U+200B and U+FEFF are format
    // characters and not spaces, so a test for white space alone would let them through.
    const std::vector<Case> cases = {
        {"dev@example.org> NOTIFY=NEVER", " "},
        {"a b@lab.test", " "},
        {"<dev@lab.test>", "<"},
        {"lab.test", "needs a name, an @"},
        {"a\tb@lab.test", "U+0009"},
        {QString::fromUtf8("a\u00a0b@example.org"), "U+00A0"},
        {QString::fromUtf8("a\u3000b@example.org"), "U+3000"},
        {QString::fromUtf8("a\u2028b@example.org"), "U+2028"},
        {QString::fromUtf8("a\u2029b@example.org"), "U+2029"},
        {QString::fromUtf8("a\u0085b@example.org"), "U+0085"},
        {QString::fromUtf8("a\u2009b@example.org"), "U+2009"},
        {QString::fromUtf8("a\u200bb@example.org"), "U+200B"},
        {QString::fromUtf8("a\ufeffb@example.org"), "U+FEFF"},
    };
    // The recipient's box, the copy's and the sender's are each checked.
    for (const char* box : {"Edit7", "Edit8", "Edit6"}) {
        for (const Case& each : cases) {
            const QString earlier = Find<QLineEdit>(window(), box).text();
            Find<QLineEdit>(window(), box).setText(each.address);
            Click(window(), "Button6");
            EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(each.shown)))
                << box << " " << each.address.toStdString();
            // Puts the valid address back, so that the next box is tested with the other two in
            // order.
            Find<QLineEdit>(window(), box).setText(earlier);
        }
    }
    EXPECT_FALSE(std::filesystem::exists("received"));
}

TEST_F(Mail, AnAddressBeyondAsciiGoesOnlyToARelayThatOffersSmtpUtf8) {
    const QString address = QString::fromUtf8("dév@lab.test");
    for (const char* box : {"Edit7", "Edit6"}) {
        Type(window(), box, address);
        Click(window(), "Button6");
        // Two messages are awaited because the form learns what the relay offers only after
        // connecting.
        EXPECT_THAT(AwaitMessages(2), ElementsAre("Connection Required. Connect?", HasSubstr("SMTPUTF8")))
            << box;
        Click(window(), "Button2");
        Type(window(), "Edit7", "bugs@lab.test");
        Type(window(), "Edit6", "helene@lab.test");
    }
    EXPECT_FALSE(std::filesystem::exists("received"));

    ReplaceRelay("scripted_relay.py", {"utf8"});
    Type(window(), "Edit7", address);
    Click(window(), "Button6");
    Await("Success");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Connection Required. Connect?"));
    // The address travels as UTF-8, where é is the two bytes C3 A9. The leading number in the
    // traffic is that of the connection.
    EXPECT_THAT(ReadBytes("traffic"),
                HasSubstr("MAIL FROM:<helene@lab.test> SMTPUTF8\r\n1 RCPT TO:<d\xC3\xA9v@lab.test>"));

    // An offer in lower case is as valid, but the mail library then declares no SMTPUTF8 in its envelope.
    ReplaceRelay("scripted_relay.py", {"smtputf8"});
    // Edit7 still holds the address with the é, so this send needs the extension again.
    Click(window(), "Button6");
    EXPECT_THAT(AwaitMessages(2), ElementsAre("Connection Required. Connect?", HasSubstr("SMTPUTF8")));
    EXPECT_THAT(ReadBytes("traffic"), testing::Not(HasSubstr("RCPT TO")));
}

TEST_F(Mail, ARelayThatRefusesTheMailIsQuotedWhereverItRefusesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"nodata", "The relay refused the mail: 554 5.5.1 No valid recipients"},
        {"nomail", "The relay refused the mail: 554 5.7.1 Message refused"},
    };
    for (const auto& [connection, refusal] : cases) {
        ReplaceRelay("scripted_relay.py", {connection});
        Click(window(), "Button6");
        EXPECT_THAT(AwaitMessages(2), ElementsAre("Connection Required. Connect?", refusal)) << connection;
        EXPECT_EQ(Status(), "Failure");
        EXPECT_EQ(Find<QStatusBar>(window(), "StatusBar1").toolTip().toStdString(), refusal);
        EXPECT_THAT(ReadBytes("traffic"), HasSubstr("1 DATA")) << connection;
    }
}

/// Every line that the relay received before TLS, when it never started: none of the mail may be among them.
TEST_F(Mail, NoPartOfAMailCrossesBeforeTlsOnAnyConnectionOfARelayThatOffersIt) {
    struct Case {
        QStringList connections;
        const char* seen;  ///< a line that shows that the relay got as far as the case is meant to go
    };
    // Each list has one entry per connection, so "2 STARTTLS" shows that a second connection was
    // made and got that far.
    const std::vector<Case> cases = {
        {{"STARTTLS"}, "1 STARTTLS"},           {{"starttls"}, "1 EHLO"},
        {{"plain/", "STARTTLS"}, "2 STARTTLS"}, {{"plain/", "starttls"}, "2 EHLO"},
        {{"STARTTLS/"}, "1 STARTTLS"},
    };
    for (const Case& each : cases) {
        ReplaceRelay("scripted_relay.py", each.connections);
        Click(window(), "Button6");
        EXPECT_THAT(AwaitMessages(2), ElementsAre("Connection Required. Connect?", "Connection Failed"))
            << each.connections.join(' ').toStdString();
        EXPECT_THAT(Status().toStdString(), HasSubstr("STARTTLS"));
        const std::string traffic = ReadBytes("traffic");
        // Without this line, the checks below would also pass on a connection that carried nothing
        // at all.
        EXPECT_THAT(traffic, HasSubstr(each.seen));
        for (const char* part : {"MAIL FROM", "RCPT TO", "DATA", "Subject", "Bug a la ligne"})
            EXPECT_THAT(traffic, testing::Not(HasSubstr(part))) << each.connections.join(' ').toStdString();
    }
}

/// A certificate that no store vouches for, made before the test's folder exists.
QStringList SelfSignedCertificate() {
    // Being static, the folder lasts until the program ends, so the relay can still read the files
    // after this function returns.
    static const QTemporaryDir folder;
    const QStringList files = {folder.filePath("certificate.pem"), folder.filePath("key.pem")};
    QProcess openssl;
    // The key is left without a passphrase, so nothing prompts for one. The certificate is valid
    // for a day, so expiry is not what gets it refused.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", files[1], "-out",
                              files[0], "-days", "1", "-subj", "/CN=127.0.0.1"});
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    return files;
}

struct MailOverTls : Mail {
    MailOverTls() : Mail(SelfSignedCertificate()) {}
};

TEST_F(MailOverTls, StartsTlsAndRefusesARelayThatTheSystemDoesNotVouchFor) {
    Click(window(), "Button1");
    EXPECT_THAT(AwaitMessages(), ElementsAre("Connection Failed"));
    EXPECT_THAT(Status().toStdString(), HasSubstr("certificate"));
}

TEST_F(Mail, AnInvalidHostCanBeReplaced) {
    Type(window(), "Edit1", "no host");
    dialogs.WillAnswer([](QDialog& dialog) {
        // The cast to a reference throws if any other kind of dialog opens, so the test cannot
        // pass by answering the wrong one.
        dynamic_cast<QInputDialog&>(dialog).setTextValue("127.0.0.1");
        dialog.accept();
    });
    Click(window(), "Button1");
    Await("Connected");
}

TEST_F(Mail, ADeadRelayTimesOutAndClosingAborts) {
    Click(window(), "Button1");
    Await("Connected");
    // A stopped process keeps its sockets open, so the form meets silence and not a closed
    // connection.
    kill(static_cast<pid_t>(relay.processId()), SIGSTOP);
    Click(window(), "Button6");
    // Gives the event loop time to begin the send, so that closing interrupts work under way.
    QTest::qWait(50);
    window().close();
    EXPECT_EQ(Status(), "Disconnected");

    TSmtpClient client;
    QSignalSpy failed(&client, &TSmtpClient::connectionFailed);
    // The system can still complete the TCP connection for the frozen relay, but no greeting
    // follows. One second of patience must therefore end in connectionFailed, well inside the 20
    // seconds allowed.
    client.Connect({.host = "127.0.0.1", .port = port.toInt(), .patience = std::chrono::seconds(1)});
    EXPECT_TRUE(failed.wait(20000));
}

}  // namespace
}  // namespace korvane
