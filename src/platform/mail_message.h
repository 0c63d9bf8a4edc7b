// A mail as the user wrote it, and the header lines that are made from it.
#pragma once

#include <QStringList>

namespace korvane {

struct MailMessage {
    QString fromName;
    QString fromAddress;
    QString to;  ///< addresses, separated by commas or semicolons
    QString cc;
    QString subject;
    QString body;
    QStringList attachments;  ///< paths

    /// Whether it has a sender and a recipient.
    bool IsComplete() const;
    /// Those of `to`, then those of `cc`.
    QStringList Recipients() const;
    /// Throws Error for a line break in an address, name or subject, which would add headers or commands, and
    /// for an address that holds a character outside an address: a blank or line separator of any alphabet, a
    /// control or invisible formatting character, or a mark that would reach the relay's commands.
    QStringList HeaderLines() const;
    /// Whether an address holds characters beyond ASCII, which only a relay that offers SMTPUTF8 takes.
    bool NeedsUtf8() const;
};

bool IsAscii(const QString& text);

/// A text for a header: itself if it is printable ASCII, else encoded words in UTF-8.
QString HeaderText(const QString& text);

}  // namespace korvane
