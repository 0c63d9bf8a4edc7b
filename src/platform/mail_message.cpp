#include "platform/mail_message.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace korvane {
namespace {

QStringList AddressesIn(const QString& text) {
    QStringList addresses = QString(text).replace(';', ',').split(',');
    for (QString& address : addresses) address = address.trimmed();
    addresses.removeAll(QString());
    return addresses;
}

bool IsPrintableAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= ' ' && c <= '~'; });
}

QString DisplayName(QString name) {
    if (!IsPrintableAscii(name)) return HeaderText(name);
    return '"' + name.replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

/// Letters, digits, and the marks that the part before the "@" may hold; anything beyond ASCII, for the
/// addresses of other alphabets. A blank, "<", ">", quotes or brackets would reach the relay's commands.
bool IsAddressCharacter(QChar c) {
    static constexpr std::string_view kMarks = "!#$%&'*+-/=?^_`{|}~.@";
    return c.isLetterOrNumber() || c.unicode() >= 0x80 ||
           (c.unicode() < 0x80 && kMarks.find(static_cast<char>(c.unicode())) != std::string_view::npos);
}

void RequireAddress(const QString& address) {
    const auto wrong = std::ranges::find_if_not(address, IsAddressCharacter);
    if (wrong != address.end()) {
        throw Error(Concat("The address \"", address.toStdString(), "\" holds \"",
                           QString(*wrong).toStdString(), "\", which no address holds"));
    }
    if (address.count('@') != 1 || address.startsWith('@') || address.endsWith('@'))
        throw Error(
            Concat("\"", address.toStdString(), "\" is no address: it needs a name, an @ and a domain"));
}

}  // namespace

bool IsAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

QString HeaderText(const QString& text) {
    if (IsPrintableAscii(text)) return text;
    // An encoded word has 75 characters at most, and must not split a character.
    constexpr std::size_t kCharactersInWord = 11;
    const std::string bytes = text.toStdString();
    QStringList words;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::string_view piece = FirstCharacters(rest, kCharactersInWord);
        words << "=?utf-8?B?" + QByteArrayView(piece).toByteArray().toBase64() + "?=";
        rest.remove_prefix(piece.size());
    }
    return words.join("\r\n ");
}

bool MailMessage::IsComplete() const {
    return !fromAddress.trimmed().isEmpty() && !AddressesIn(to).isEmpty();
}

QStringList MailMessage::Recipients() const {
    return AddressesIn(to) + AddressesIn(cc);
}

QStringList MailMessage::HeaderLines() const {
    for (const QString& field : {fromName, fromAddress, to, cc, subject}) {
        if (field.contains('\r') || field.contains('\n'))
            throw Error("An address, name or subject must not hold a line break");
    }
    for (const QString& address : QStringList(fromAddress.trimmed()) + Recipients()) RequireAddress(address);
    QStringList lines = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128) + "@korvane>",
        "From: " + DisplayName(fromName) + " <" + fromAddress.trimmed() + '>',
        "To: " + AddressesIn(to).join(", "),
        "Subject: " + HeaderText(subject),
        "X-Mailer: Korvane",
    };
    if (!AddressesIn(cc).isEmpty()) lines << "Cc: " + AddressesIn(cc).join(", ");
    return lines;
}

}  // namespace korvane
