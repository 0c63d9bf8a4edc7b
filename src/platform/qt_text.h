// Between the engine's UTF-8 strings and Qt's. (QString::toStdString goes the other way.)
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"

namespace korvane {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << ToQt(text);
    return list;
}

/// A number for the screen: the general format with the user's decimal separator.
inline QString GeneralText(double value, int digits = kFileDigits) {
    return ToQt(Localised(FormatGeneral(value, digits)));
}

/// A number for the screen: that many decimals, with the user's decimal separator.
inline QString FixedText(double value, int decimals) {
    return ToQt(Localised(FormatFixed(value, decimals)));
}

}  // namespace korvane
