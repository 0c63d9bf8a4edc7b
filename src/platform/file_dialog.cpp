#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "base/paths.h"

namespace korvane {
namespace {

QStringList NameFilters(const QString& filter) {
    const QStringList pieces = filter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype at = 0; at < pieces.size(); at += 2) {
        QStringList patterns = pieces.value(at + 1, pieces[at]).simplified().remove(' ').split(';');
        // "*.*" means every file, also one without an extension.
        if (patterns.contains("*.*")) patterns = QStringList{"*"};
        const QString description = pieces[at].section('(', 0, 0).trimmed();
        filters << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}

std::vector<std::string> Execute(FileDialog& state, QWidget* parent, QFileDialog::FileMode mode) {
    const bool hasFolder = !state.initialFolder.isEmpty() && QFileInfo(state.initialFolder).isDir();
    const QStringList filters = NameFilters(state.filter);

    QFileDialog dialog(parent, state.title);
    dialog.setObjectName(state.name);
    // The desktops' own dialogs match patterns by case, and instruments write "RUN.DAT" as often as
    // "run.dat".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !state.confirmsOverwrite);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setDirectory(hasFolder ? state.initialFolder : QDir::currentPath());
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(state.filterIndex - 1));
    dialog.setDefaultSuffix(state.defaultExtension);
    if (!state.fileName.contains('*')) dialog.selectFile(QFileInfo(state.fileName).fileName());
    if (dialog.exec() != QDialog::Accepted) return {};

    std::vector<std::string> paths;
    for (const QString& path : dialog.selectedFiles())
        paths.push_back(QDir::toNativeSeparators(path).toStdString());
    state.fileName = dialog.selectedFiles().value(0);
    state.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    QDir::setCurrent(QFileInfo(state.fileName).absolutePath());
    return paths;
}

std::optional<std::string> First(const std::vector<std::string>& paths) {
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

}  // namespace

void FileDialog::Propose(const std::string& spectrumName) {
    fileName = QString::fromStdString(AsFileName(spectrumName));
    // The dialog would take the end of "run.12" for an extension, and add none.
    if (fileName.contains('.') && !defaultExtension.isEmpty()) fileName += '.' + defaultExtension;
}

std::optional<std::string> FileDialog::Open(QWidget* parent) {
    return First(Execute(*this, parent, QFileDialog::ExistingFile));
}

std::optional<std::string> FileDialog::Save(QWidget* parent) {
    return First(Execute(*this, parent, QFileDialog::AnyFile));
}

std::vector<std::string> FileDialog::OpenSeveral(QWidget* parent) {
    return Execute(*this, parent, QFileDialog::ExistingFiles);
}

}  // namespace korvane
