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
    /// for an address that holds a character outside an address.
    QStringList HeaderLines() const;
};

bool IsAscii(const QString& text);

/// A text for a header: itself if it is printable ASCII, else encoded words in UTF-8.
QString HeaderText(const QString& text);

}  // namespace korvane
