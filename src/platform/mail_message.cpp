#include "platform/mail_message.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <cctype>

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

/// Letters, digits, and the marks that the part before the "@" may hold; beyond ASCII, anything visible, for
/// the addresses of other alphabets. A blank of any alphabet, "<", ">", quotes or brackets would reach the
/// relay's commands, and an invisible character would make one address look like another.
bool IsAddressCharacter(char32_t c) {
    static constexpr std::string_view kMarks = "!#$%&'*+-/=?^_`{|}~.@";
    if (c < 0x80) {
        const char ascii = static_cast<char>(c);
        return std::isalnum(static_cast<unsigned char>(ascii)) ||
               kMarks.find(ascii) != std::string_view::npos;
    }
    switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned: return false;
        default: return true;
    }
}

/// The character as the user can see it in a message: itself, or its code where it is invisible.
std::string Shown(char32_t c) {
    if (c > ' ' && c <= '~') return std::string(1, static_cast<char>(c));
    return QString::asprintf("U+%04X", static_cast<unsigned>(c)).toStdString();
}

void RequireAddress(const QString& address) {
    const QList<uint> characters = address.toUcs4();
    const auto wrong = std::ranges::find_if_not(characters, [](uint c) { return IsAddressCharacter(c); });
    if (wrong != characters.end()) {
        throw Error(Concat("The address \"", address.toStdString(), "\" holds \"", Shown(*wrong),
                           "\", which no address holds"));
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

bool MailMessage::NeedsUtf8() const {
    return !IsAscii(fromAddress.trimmed() + Recipients().join(""));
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
