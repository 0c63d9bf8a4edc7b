/*
 * Finds a manual page, either at the address that the caller gives or among the pages installed
 * near the program, and hands it to the desktop to show.
 */
#include "platform/manuals.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "base/error.h"

namespace korvane {
namespace {

QUrl ShippedPage(const QString& page) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // In the build tree, and once installed.
    for (const QString folder : {"manual/", "../share/doc/korvane/manual/"}) {
        // The first folder that holds the page wins, so a build tree's own pages come before
        // installed ones.
        if (programFolder.exists(folder + page)) {
            return QUrl::fromLocalFile(QDir::cleanPath(programFolder.filePath(folder + page)));
        }
    }
    throw Error("The manual page " + page.toStdString() + " is not installed");
}

}  // namespace

void OpenManual(const QString& address, const QString& page) {
    const QUrl url = address.isEmpty() ? ShippedPage(page) : QUrl(address);
    if (!QDesktopServices::openUrl(url))
        throw Error("No browser could be started for " + url.toString().toStdString());
}

}  // namespace korvane
