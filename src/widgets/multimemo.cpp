/*
 * Edits several texts in a single QPlainTextEdit, with the texts of the other pages parked in
 * `pages_`. A page change goes through the selector: its valueChanged signal runs SwitchPage,
 * which stores the editor's text and loads that of the new page. Code that reads the text of the
 * shown page from `pages_` must store the editor's text there first, as CopyAll does. The popup
 * menu starts the file, edit and search operations, and its Global submenu works across pages.
 */
#include "widgets/multimemo.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTextDocumentFragment>

#include <algorithm>

#include "base/line_reader.h"
#include "base/output_file.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr int kLongestName = 25;

QFont TypewriterFont() {
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

/// The text with a line break after its last line too.
QString AsLines(const QString& text) {
    return text.isEmpty() || text.endsWith('\n') ? text : text + '\n';
}

}  // namespace

tmultimemo::tmultimemo()
    : editor_(Named<QPlainTextEdit>("editor")),
      selector_(SpinBox("pageSelector", 1, 1, 1)),
      pageName_(Label("pageName", kUnnamed)),
      popup_(Named<QMenu>("toto", this)) {
    editor_->setFont(TypewriterFont());
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(true);
    editor_->setMinimumHeight(3 * editor_->fontMetrics().lineSpacing());
    selector_->setToolTip("Page");
    On(selector_, &QSpinBox::valueChanged, [this](int page) { SwitchPage(page); });

    setLayout(Column({Row({Grow(pageName_), selector_}), Grow(editor_)}));
    layout()->setContentsMargins(0, 0, 0, 0);

    AddMenuItems();
    editor_->setContextMenuPolicy(Qt::NoContextMenu);  // which leaves it to this widget
    setContextMenuPolicy(Qt::CustomContextMenu);
    On(this, &QWidget::customContextMenuRequested,
       [this](const QPoint& at) { popup_->popup(mapToGlobal(at)); });
}

void tmultimemo::AddMenuItems() {
    QMenu* file = AddMenu(popup_, "Fichier", "&Fichier");
    AddItem(file, "Nouveau", "&Nouveau", [this] { NewPage(); });
    AddItem(file, "Ouvrir", "&ouvrir...", [this] { Open(); });
    AddItem(file, "Inserer", "&Insérer...", [this] { Insert(); });
    AddItem(file, "Enregistrer", "&Enregistrer", [this] { Save(); });
    AddItem(file, "EnregistrerSous", "&Enregistrer sous...", [this] { SaveAs(); });
    file->addSeparator();
    AddItem(file, "Imprimer", "&Imprimer", [this] { Print(); });
    AddItem(file, "ConfigurationImpression", "&Configuration de l'impression...",
            [this] { SetUpPrinter(this); });

    QMenu* edit = AddMenu(popup_, "Edition", "&Edition");
    AddItem(edit, "Defaire", "&Défaire", [this] { editor_->undo(); });
    edit->addSeparator();
    AddItem(edit, "Copier", "Co&pier", [this] { editor_->copy(); });
    AddItem(edit, "Coller", "C&oller", [this] { editor_->paste(); });
    AddItem(edit, "Couper", "&Couper", [this] { editor_->cut(); });
    edit->addSeparator();
    AddItem(edit, "Chercher", "C&hercher...", [this] { ShowFindDialog(); });
    AddItem(edit, "Remplacer", "Re&mplacer...");

    QMenu* global = AddMenu(popup_, "Global", "&Global");
    AddItem(global, "EffacerTout", "&Effacer tout", [this] { ClearAll(); });
    AddItem(global, "ChercherPartout", "&Chercher..");
    AddItem(global, "SauverTout", "&Sauver tout", [this] { CopyAll(); });
}

// Lowering the maximum below the current page makes the spin box cut its value, which emits
// valueChanged and so switches to the last page left. Texts beyond the maximum stay in `pages_`.
void tmultimemo::SetMaxValue(int count) {
    selector_->setMaximum(std::clamp(count, 1, kMostPages));
}

void tmultimemo::SetActivePage(int page) {
    if (page >= 1 && page <= maxvalue()) selector_->setValue(page);
}

std::string tmultimemo::Text() const {
    return editor_->toPlainText().toStdString();
}

std::string tmultimemo::SelectedText() const {
    // QTextCursor::selectedText would separate the lines with U+2029; the plain text of the
    // fragment has '\n'.
    return editor_->textCursor().selection().toPlainText().toStdString();
}

void tmultimemo::SetFileKind(const QString& filter, const QString& defaultext) {
    openDialog_.filter = saveDialog_.filter = filter;
    // The part after the last point is kept: "*.txt", ".txt" and "txt" all give "txt".
    openDialog_.defaultExtension = saveDialog_.defaultExtension = defaultext.section('.', -1);
}

void tmultimemo::SetDirectory(const QString& directory) {
    openDialog_.initialFolder = saveDialog_.initialFolder = directory;
}

void tmultimemo::SwitchPage(int page) {
    // `activepage_` must still be the old page here, since ShownPage goes by it; changed earlier,
    // the old text would overwrite that of the new page. The setPlainText below also drops the
    // undo history, so undo cannot bring back the text of another page.
    ShownPage().text = editor_->toPlainText();
    activepage_ = page;
    editor_->setPlainText(ShownPage().text);
    pageName_->setText(ShownPage().name);
}

void tmultimemo::NameAfter(const std::string& path) {
    ShownPage().path = path;
    // baseName stops at the first point, so "run.12.dat" gives "run".
    ShownPage().name = QFileInfo(ToQt(path)).baseName().left(kLongestName);
    pageName_->setText(ShownPage().name);
}

void tmultimemo::NewPage() {
    // At kMostPages the maximum stays put, and the selector just moves to the last page.
    SetMaxValue(maxvalue() + 1);
    SetActivePage(maxvalue());
}

void tmultimemo::Open() {
    const auto path = openDialog_.Open(this);
    if (!path) return;
    editor_->setPlainText(ToQt(ReadTextFile(*path)));
    NameAfter(*path);
}

void tmultimemo::Insert() {
    if (const auto path = openDialog_.Open(this)) editor_->insertPlainText(ToQt(ReadTextFile(*path)));
}

void tmultimemo::Save() {
    // A new page has the name kUnnamed and an empty path, so it must ask for a file first.
    ShownPage().name == kUnnamed ? SaveAs() : Write(ShownPage().path);
}

void tmultimemo::SaveAs() {
    // The dialog must not propose the file of another page.
    saveDialog_.fileName = ToQt(ShownPage().path);
    const auto path = saveDialog_.Save(this);
    if (!path) return;
    // The name changes after the write, so an exception from Write leaves the page with its old
    // name and path.
    Write(*path);
    NameAfter(*path);
}

void tmultimemo::Write(const std::string& path) const {
    WriteTextFile(path, AsLines(editor_->toPlainText()).toStdString());
}

void tmultimemo::Print() {
    if (ChoosePrinter(this)) PrintText(ShownPage().name, editor_->toPlainText(), editor_->font());
}

void tmultimemo::ClearAll() {
    // Names and paths stay, so a page that had a file is still saved to it. The shown text lives
    // in the editor, which needs its own clear.
    for (Page& page : pages_) page.text.clear();
    editor_->clear();
}

void tmultimemo::CopyAll() {
    ShownPage().text = editor_->toPlainText();
    QString all;
    // Pages above the selector's maximum are left out, even if they hold text.
    for (const Page& page : std::span(pages_).first(maxvalue()))
        all += " \nFichier 1 : " + ToQt(page.path) + "\n \n" + AsLines(page.text);
    QApplication::clipboard()->setText(all);
}

void tmultimemo::ShowFindDialog() {
    if (!findDialog_) {
        findDialog_ = Named<QDialog>("FindDialog", this);
        findDialog_->setWindowTitle("Chercher");
        QLineEdit* sought = Edit("FindText");
        QPushButton* next = Button("FindNext", "Suivant", [this, sought] { Find(sought->text()); });
        next->setDefault(true);
        findDialog_->setLayout(
            Row({Grow(sought), next, Button("FindClose", "Fermer", [this] { findDialog_->hide(); })}));
    }
    findDialog_->show();
    findDialog_->activateWindow();
}

void tmultimemo::Find(const QString& sought) {
    const QString text = editor_->toPlainText();
    // The search goes on from the end of the last match and, failing that, once more from the
    // start. For "ab" in "abab" it finds 0, then 2, then 0 again. `findPosition_` carries over to
    // other pages; if it lies beyond the end of a shorter text, the first search fails and the
    // second covers the whole text.
    qsizetype found = text.indexOf(sought, findPosition_, Qt::CaseInsensitive);
    if (found < 0) found = text.indexOf(sought, 0, Qt::CaseInsensitive);
    if (found < 0) {
        findPosition_ = 0;
        ShowWarning("Chaîne non trouvée");
        return findDialog_->hide();
    }
    findPosition_ = found + sought.size();
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(static_cast<int>(found));
    cursor.setPosition(static_cast<int>(findPosition_), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->setFocus();
}

}  // namespace korvane
