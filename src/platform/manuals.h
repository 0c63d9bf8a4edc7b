// Opening a manual in the user's browser.
#pragma once

#include <QString>

namespace korvane {

/// Opens `address`, or when that is empty the `page` that ships with the program. Throws Error if it cannot.
void OpenManual(const QString& address, const QString& page);

}  // namespace korvane
