// The spectra editor: shows, labels, computes, saves, opens and deletes the 1D and 2D spectra.
#pragma once

#include <QTableView>

#include "platform/file_dialog.h"
#include "widgets/radio_group.h"
#include "widgets/spectrum_combo.h"
#include "windows/child_window.h"
#include "windows/editor/spectrum_table.h"

namespace korvane {

class Tdataeditform : public ChildWindow {
public:
    explicit Tdataeditform(Workbench& workbench);

private:
    void WMGraphRedraw() override { table_->Refresh(); }

    QLayout* TopPanel();
    /// A box whose every change goes into that field of the chosen spectrum.
    QLineEdit* FieldBox(const QString& name, std::string SpectrumHeader::*field);

    bool InImageMode() const { return CHoix1D2D->index() == 1; }
    spectlist& ListOfMode() const;
    /// Null when the mode's list does not hold the combo's name.
    spectre* Chosen() const { return ListOfMode().Find(TextOf(ComboBox1)); }
    void ListNamesOfMode(const std::string& selected);
    void ShowInGrid(const spectre& spectrum);

    void CHoix1D2DClick();
    void ComboBox1Change();
    /// Answers Enter.
    void Edit1KeyDown();
    void EditnomChange();
    void SaveClick();
    void SaveAllClick();
    void OpenClick();
    void DeleteClick();

    RadioGroup* CHoix1D2D;
    SpectrumCombo* ComboBox1;
    QLineEdit* Edit1;
    QLineEdit* EditX;
    QLineEdit* EditY;
    QLineEdit* EdittypX;
    QLineEdit* EdittypY;
    QLineEdit* Editnom;
    QLineEdit* Editcom;
    QTableView* GridMesData;
    SpectrumTable* table_;
    FileDialog OpenDialog1{.name = "OpenDialog1", .filter = "tout|*.*|raw|*.raw|Spectre|*.spe"};
};

}  // namespace korvane
