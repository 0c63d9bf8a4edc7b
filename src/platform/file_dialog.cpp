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

/// The patterns of one of the filters that NameFilters makes: those between its last parentheses.
QStringList PatternsOf(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf('(');
    if (open < 0) return {"*"};
    return nameFilter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
}

std::optional<std::string> Execute(FileDialog& state, QWidget* parent, QFileDialog::FileMode mode) {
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
    // An open dialog proposes the last name only where its filter shows that file: a name that the list
    // hides would be opened all the same.
    const QString proposal = QFileInfo(state.fileName).fileName();
    const bool shown = mode != QFileDialog::ExistingFile || filters.isEmpty() ||
                       QDir::match(PatternsOf(dialog.selectedNameFilter()), proposal);
    if (!proposal.contains('*') && shown) dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    state.fileName = dialog.selectedFiles().value(0);
    state.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    QDir::setCurrent(QFileInfo(state.fileName).absolutePath());
    return QDir::toNativeSeparators(state.fileName).toStdString();
}

}  // namespace

void FileDialog::Propose(const std::string& spectrumName) {
    fileName = QString::fromStdString(AsFileName(spectrumName));
    // The dialog would take the end of "run.12" for an extension, and add none.
    if (fileName.contains('.') && !defaultExtension.isEmpty()) fileName += '.' + defaultExtension;
}

std::optional<std::string> FileDialog::Open(QWidget* parent) {
    return Execute(*this, parent, QFileDialog::ExistingFile);
}

std::optional<std::string> FileDialog::Save(QWidget* parent) {
    return Execute(*this, parent, QFileDialog::AnyFile);
}

}  // namespace korvane
