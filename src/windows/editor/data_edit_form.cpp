/*
 * Edits the spectra of the workbench's two lists in place. The 1D/2D switch picks the list and the
 * combo's name picks the spectrum, which is looked up anew for each action instead of being kept
 * as a pointer. The type and comment boxes write into it at each change, the name box only on
 * Enter, and the grid reads its points through the table model. Code that changes names or lists
 * must therefore refill the combo and bring the table up to date itself.
 */
#include "windows/editor/data_edit_form.h"

#include <QHeaderView>

#include <algorithm>

#include "base/error.h"
#include "base/paths.h"
#include "base/text.h"
#include "formats/old_format.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "spectra/point_formula.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr int kRowPixels = 21;
/// Saving the spectrum of this name saves them all.
constexpr std::string_view kAllSpectra = "tout";
/// The typY by which a file says that it holds a curve.
constexpr std::string_view kCurveType = "double";

// Compares upper-case forms but returns the names as they were, so "b", "A", "C" come out as "A",
// "b", "C".
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::ranges::sort(names, {}, ToUpper);
    return names;
}

// Nothing removes duplicates: a name that is in both lists comes out twice.
std::vector<std::string> NamesOfBothLists(Workbench& workbench) {
    std::vector<std::string> names = workbench.spectra2D().Names();
    std::ranges::move(workbench.spectra1D().Names(), std::back_inserter(names));
    return Sorted(std::move(names));
}

/// Why the spectrum cannot take that name, or "".
std::string RenameRefusal(const spectlist& list, const spectre& spectrum, const std::string& name) {
    // Trimming serves this test alone; an accepted name keeps the blanks typed around it.
    if (Trim(name).empty()) return "A spectrum must have a name that is not blank";
    const spectre* namesake = list.Find(name);
    // Comparing addresses lets a spectrum keep its own name, so pressing Enter on an unchanged
    // name is not refused.
    if (namesake && namesake != &spectrum) return "Another spectrum is already named \"" + name + '"';
    return {};
}

QLineEdit* SizeBox(const QString& name) {
    QLineEdit* box = Edit(name);
    box->setReadOnly(true);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("00000000"));
    return box;
}

// Blocking the signals keeps a box that is being filled from writing its text back into a spectrum
// through textChanged. The cursor goes to the start so that a long text shows its beginning.
void SetSilently(QLineEdit* box, const std::string& text) {
    const QSignalBlocker silence(box);
    box->setText(ToQt(text));
    box->setCursorPosition(0);
}

}  // namespace

Tdataeditform::Tdataeditform(Workbench& workbench)
    : ChildWindow(workbench, "dataeditform", "Editions des spectres", {.bounds = {0, 0, 620, 400}}),
      CHoix1D2D(new RadioGroup("CHoix1D2D", "", {"1D", "2D"}, 2)),
      ComboBox1(new SpectrumCombo("ComboBox1", [&workbench] { return NamesOfBothLists(workbench); })),
      Edit1(Edit("Edit1", "", [this] { Edit1KeyDown(); })),
      EditX(SizeBox("EditX")),
      EditY(SizeBox("EditY")),
      EdittypX(FieldBox("EdittypX", &SpectrumHeader::typX)),
      EdittypY(FieldBox("EdittypY", &SpectrumHeader::typY)),
      Editnom(Edit("Editnom")),
      Editcom(FieldBox("Editcom", &SpectrumHeader::comment)),
      GridMesData(Named<QTableView>("GridMesData")),
      table_(new SpectrumTable(this)) {
    ComboBox1->setEditable(false);
    Edit1->setToolTip("nom=expression");
    GridMesData->setModel(table_);
    GridMesData->setWordWrap(false);
    // A row cannot be lower than the header's minimum, so the minimum is set along with the
    // default height.
    GridMesData->verticalHeader()->setMinimumSectionSize(kRowPixels);
    GridMesData->verticalHeader()->setDefaultSectionSize(kRowPixels);
    SetContent(Column({Panel("Panel1", TopPanel()), Grow(GridMesData)}));

    CHoix1D2D->OnChange([this] { CHoix1D2DClick(); });
    // The activated signal comes only from a choice by the user. Code that sets the combo's index
    // has to call ComboBox1Change itself when the boxes and grid should follow.
    On(ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    On(Editnom, &QLineEdit::returnPressed, [this] { EditnomChange(); });
    // The lists belong to the workbench and can change while another window is active, so the grid
    // catches up on each return to this one.
    On(this, &QMdiSubWindow::aboutToActivate, [this] { table_->Refresh(); });
    ListNamesOfMode("");
}

QLayout* Tdataeditform::TopPanel() {
    return Column({
        Row({CHoix1D2D, Grow(ComboBox1), "commande :", Grow(Edit1, 2),
             ToolButton("SpeedButton2", "save", "Sauver", [this] { SaveClick(); }),
             ToolButton("SpeedButton3", "save-all", "sauver tout", [this] { SaveAllClick(); }),
             ToolButton("SpeedButton4", "open", "Ouvrir", [this] { OpenClick(); }),
             ToolButton("SpeedButton5", "delete", "Supprimer", [this] { DeleteClick(); })}),
        Grid({
            {"X", EditX, "Y", EditY, "type X", Grow(EdittypX), "Y", Grow(EdittypY)},
            {"Nom", Span(Editnom, 3), "com", Span(Editcom, 3)},
        }),
    });
}

// The handler finds the spectrum at each change, so the box always serves the one named in the
// combo and needs no reconnecting. With none chosen, the typed text is stored nowhere.
QLineEdit* Tdataeditform::FieldBox(const QString& name, std::string SpectrumHeader::*field) {
    QLineEdit* box = Edit(name);
    On(box, &QLineEdit::textChanged, [this, box, field] {
        if (spectre* spectrum = Chosen()) spectrum->*field = TextOf(box);
    });
    return box;
}

spectlist& Tdataeditform::ListOfMode() const {
    return InImageMode() ? workbench().spectra2D() : workbench().spectra1D();
}

// Refilling loses the selection, so the caller says which name to choose again; one that is not in
// the list leaves the combo with no choice. Boxes and grid are not touched here.
void Tdataeditform::ListNamesOfMode(const std::string& selected) {
    ComboBox1->clear();
    ComboBox1->addItems(ToQt(Sorted(ListOfMode().Names())));
    ComboBox1->setCurrentIndex(ComboBox1->findText(ToQt(selected)));
}

void Tdataeditform::ShowInGrid(const spectre& spectrum) {
    using enum SpectrumTable::Shape;
    table_->Show(ListOfMode(), spectrum.name, InImageMode() ? kImage : kCurve);
}

void Tdataeditform::CHoix1D2DClick() {
    ListNamesOfMode("");
    ComboBox1->setCurrentIndex(0);
    // The boxes write into the chosen spectrum, so they must not go on showing another one.
    ComboBox1Change();
}

void Tdataeditform::ComboBox1Change() {
    const spectre* spectrum = Chosen();
    if (!spectrum) return;
    // The size boxes have no handler that writes into the spectrum, so they need no silencing,
    // unlike the type and comment boxes below.
    EditX->setText(QString::number(spectrum->nx()));
    EditY->setText(QString::number(spectrum->ny()));
    SetSilently(EdittypX, spectrum->typX);
    SetSilently(EdittypY, spectrum->typY);
    SetSilently(Editnom, spectrum->name);
    SetSilently(Editcom, spectrum->comment);
    ShowInGrid(*spectrum);
}

void Tdataeditform::Edit1KeyDown() {
    if (const auto note = KeptPointsNote(EvaluateExpression(ListOfMode(), TextOf(Edit1))))
        ShowMessage(QString::fromStdString(*note));
    // The expression may have added a spectrum to the list, so the combo is filled again. The
    // chosen name is read before the call clears the combo, and so stays selected.
    ListNamesOfMode(TextOf(ComboBox1));
    table_->Refresh();
}

// On its way, a typed name passes through texts that are blank or taken, so the spectrum takes the whole
// name on Enter, or keeps its own.
void Tdataeditform::EditnomChange() {
    spectre* spectrum = Chosen();
    if (!spectrum) return;
    const std::string name = TextOf(Editnom);
    if (const std::string refusal = RenameRefusal(ListOfMode(), *spectrum, name); !refusal.empty()) {
        // The box gets the real name back before the throw, since nothing after the throw runs.
        SetSilently(Editnom, spectrum->name);
        throw OperationError(refusal);
    }
    spectrum->name = name;
    // Both the combo and the table find the spectrum by name. Each must be given the new one, or
    // Chosen() and the grid would go on looking for a name that no longer exists.
    ListNamesOfMode(name);
    ShowInGrid(*spectrum);
}

void Tdataeditform::SaveClick() {
    if (TextOf(ComboBox1) == kAllSpectra) return SaveAllClick();
    const spectre& spectrum = ListOfMode().Get(TextOf(ComboBox1));
    SaveOldFormat(spectrum, AsFileName(spectrum.name), workbench().workspace().user);
}

// Covers only the list of the present mode: the curves in 1D, the maps in 2D.
void Tdataeditform::SaveAllClick() {
    SaveAll(ListOfMode(), workbench().workspace().user);
}

void Tdataeditform::OpenClick() {
    OpenDialog1.initialFolder = workbench().workingFolder();
    const auto path = OpenDialog1.Open(this);
    if (!path) return;
    // The file is read into a local spectrum, so neither list is touched until Store.
    spectre spectrum;
    LoadOldFormat(spectrum, *path);
    // A map goes with the maps, whatever its y type says: the curve list takes none.
    const bool curve = spectrum.typY == kCurveType && spectrum.ny() == 1;
    // The content decides, not the mode on screen: "double" with ny = 1 goes to the curves, while
    // "double" with ny = 64 goes to the maps.
    spectlist& list = curve ? workbench().spectra1D() : workbench().spectra2D();
    list.Store(ExtractBaseName(*path), std::move(spectrum));
    // The stored spectrum may bear the name that the grid is showing, in which case its size or
    // values have changed.
    table_->Refresh();
}

void Tdataeditform::DeleteClick() {
    ListOfMode().DeleteByName(TextOf(ComboBox1));
    // Lists the remaining names and shows the first of them.
    CHoix1D2DClick();
    // Needed when the last spectrum of the list has gone: ComboBox1Change then returns early and
    // the table still holds the deleted name. Refresh finds nothing under it and empties the grid.
    table_->Refresh();
}

}  // namespace korvane
