/*
 * Asks for one line of text in a modal dialog that can be shown repeatedly, since Ask sets its
 * limit, text and focus anew on each call.
 */
#include "windows/logbook/text_input_dialog.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/frame/main_form.h"

namespace korvane {

TenterDlg::TenterDlg(Workbench& workbench) : QDialog(&workbench.frame()), editeur(Edit("editeur")) {
    setObjectName("enterDlg");
    setWindowTitle("Text input");
    editeur->setMinimumWidth(260);

    auto* ok = Button("OKBtn", "OK", [this] { accept(); });
    ok->setDefault(true);
    auto* cancel = Button("CancelBtn", "Annuler", [this] { reject(); });

    setLayout(Column({Label("Label1", "Entrez le nom"), editeur, Row({kStretch, ok, cancel})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TenterDlg::Ask(const QString& proposal, int maxLength) {
    // Set before the text, or a smaller limit from an earlier call would cut the proposal.
    editeur->setMaxLength(maxLength);
    editeur->setText(proposal);
    editeur->selectAll();
    editeur->setFocus();
    // OK on an empty box gives the same result as cancelling.
    return exec() == Accepted ? editeur->text() : QString();
}

}  // namespace korvane
