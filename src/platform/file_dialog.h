// The open and save dialogs.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace korvane {

/// A window keeps one of these for each of its dialogs, so that what was set or chosen stays for the next
/// time. Choosing a file moves the process's current folder to that file's folder.
struct FileDialog {
    QString name;  ///< the dialog's objectName
    QString title;
    /// Descriptions and patterns in turn, as in "Text|*.txt|Images|*.bmp;*.png". Patterns ignore case.
    QString filter;
    int filterIndex = 1;       ///< counted from 1; follows the user's choice
    QString defaultExtension;  ///< without its point; added to a name typed without one
    QString initialFolder;     ///< when empty or absent, the current folder
    QString fileName;          ///< proposed name; follows the user's choice
    bool confirmsOverwrite = true;

    /// Proposes a spectrum's name. Call it once defaultExtension is set.
    void Propose(const std::string& spectrumName);

    /// The chosen path, or nothing when the user cancels.
    std::optional<std::string> Open(QWidget* parent);
    std::optional<std::string> Save(QWidget* parent);
    /// Empty when the user cancels.
    std::vector<std::string> OpenSeveral(QWidget* parent);
};

}  // namespace korvane
