/*
 * Builds the "Open" and "Save" menus from tables of commands and carries the commands out. A click
 * passes its table row and a curve number to Read() or Save(), which set up the file dialog as the
 * row asks and then call the row's reader or writer. Readers put the spectrum into the workbench's
 * list, and the curve's box is then pointed at it by name. The quick loader takes the same path
 * without a dialog. Both dialogs are members, so what one command sets is still there for the
 * next.
 */
#include "windows/curves/curve_files.h"

#include <QDir>

#include "base/paths.h"
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "formats/curve_formats.h"
#include "formats/file_sizes.h"
#include "formats/nexus_format.h"
#include "formats/old_format.h"
#include "formats/powder_formats.h"
#include "platform/qt_text.h"
#include "widgets/quick_loader.h"

namespace korvane {
namespace {

/// Reads a file into the list, under the file's base name.
using ListReader = void (*)(spectlist& list, const std::string& path);

/// For a reader that fills the spectrum of that name, if there is one. A file that holds a map is refused.
template <void (*kLoad)(spectre&, const std::string&)>
void Into(spectlist& list, const std::string& path) {
    // The loader is a template argument, not a captured value, so each instance is a plain
    // function whose address fits ListReader.
    list.Update(
        ExtractBaseName(path), [&](spectre& curve) { LoadWithin(curve, path, 1, kLoad); }, spectre(1));
}

/// For a reader that makes a new spectrum.
template <spectre (*kRead)(const std::string&)>
void Anew(spectlist& list, const std::string& path) {
    // Read() afterwards shows the file's base name, so kRead has to give its spectrum that name
    // for the curve to find it.
    list.Store(kRead(path));
}

/// A command on one curve is one item; a command on all four is a submenu with an item for each.
struct MenuEntry {
    const char* caption;
    // Object names of the items, either one or exactly one for each curve from A to D, as
    // AddEntry() indexes them by curve.
    std::vector<const char*> items;
    // Items from this position on appear in the submenu but get an empty handler. With 1, only A
    // reacts.
    int workingItems = CurveSelectors::kCurves;
};

// The handlers outlive this call, so they capture copies of onClick; a reference would dangle once
// the menu has been built.
void AddEntry(QMenu* menu, const MenuEntry& entry, const std::function<void(int curve)>& onClick) {
    if (entry.items.size() == 1) {
        // A lone item works on curve A, number 0.
        AddItem(menu, entry.items[0], entry.caption, [onClick] { onClick(0); });
        return;
    }
    // The submenu is named after its first item: "ReadA" gives "ReadAMenu".
    QMenu* submenu = AddMenu(menu, QString(entry.items[0]) + "Menu", entry.caption);
    for (int curve = 0; curve < CurveSelectors::kCurves; ++curve) {
        AddItem(submenu, entry.items[curve], CurveLetter(curve),
                curve < entry.workingItems ? Handler([=] { onClick(curve); }) : Handler());
    }
}

void Offer(FileDialog& dialog, const QString& extension) {
    dialog.defaultExtension = extension;
    // The text before the bar is the label and the text after it the pattern: "txt" gives
    // "*.txt|*.txt".
    dialog.filter = QString("*.%1|*.%1").arg(extension);
    dialog.filterIndex = 1;
}

}  // namespace

// One row of the "Open" menu. The fields with defaults are left out of the table wherever a
// command doesn't need them.
struct CurveFiles::ReadCommand {
    MenuEntry entry;
    ListReader read;
    const char* extension = nullptr;  ///< without one, the dialog stays as the last command left it
    bool startsInWorkingFolder = false;
    // After a read, the dialog's next starting folder is the process's current one.
    bool keepsFolder = false;
};

struct CurveFiles::SaveCommand {
    MenuEntry entry;
    void (*write)(const spectre&, const std::string& path);
    const char* extension;
    bool keepsFolder = false;
    bool takesFormulaAsComment = false;  ///< for curve A
    // The save is turned down if the chosen file exists, instead of asking whether to overwrite
    // it.
    bool refusesExistingFile = false;
};

CurveFiles::CurveFiles(Workbench& workbench, CurveSelectors& curves, const QLineEdit& formulaBox)
    : workbench_(workbench), curves_(curves), formulaBox_(formulaBox) {}

void CurveFiles::AddOpenMenu(QMenuBar* bar) {
    const ReadCommand commands[] = {
        {.entry = {"Read", {"ReadA", "ReadB", "ReadC", "ReadD"}},
         .read = Into<LoadBinary>,
         .startsInWorkingFolder = true},
        {.entry = {"Read From ASCII", {"ReadFromASCII1"}}, .read = Anew<ReadAscii1D>, .extension = "txt"},
        {.entry = {"Read From .00", {"Read00A", "Read00B", "Read00C", "Read00D"}, 1}, .read = Anew<Read00>},
        {.entry = {"Read from NeXus", {"A3", "B4", "C4", "D4"}},
         .read = Into<LoadNexus>,
         .extension = "nxs",
         .keepsFolder = true},
        {.entry = {"Read from Nex QVD", {"ReadformNexQVD1"}},
         .read = Into<LoadNexusQvd>,
         .extension = "nex",
         .keepsFolder = true},
        {.entry = {"Read from old version", {"Save1"}},
         .read = Into<LoadOldCurve>,
         .startsInWorkingFolder = true},
        {.entry = {"Read .UXD", {"ReadUXD1"}},
         .read = Into<LoadUxd>,
         .extension = "uxd",
         .keepsFolder = true},
        {.entry = {"Read .dat (H83 H95)", {"ReadH83dat1"}},
         .read = Into<LoadH83Dat>,
         .extension = "dat",
         .keepsFolder = true},
        {.entry = {"Read McStas", {"ReadMcStas1"}}, .read = Anew<ReadMcStasScan>},
    };
    QMenu* menu = AddMenu(bar, "OpenMenu", "Open");
    for (const ReadCommand& command : commands) {
        // The row is captured by copy, because the table is local and gone when the menu is used.
        AddEntry(menu, command.entry, [this, command](int curve) { Read(command, curve); });
    }
}

void CurveFiles::AddSaveMenu(QMenuBar* bar) {
    const SaveCommand commands[] = {
        {.entry = {"Save", {"SaveA", "SaveB", "SaveC", "SaveD"}},
         .write = SaveBinary,
         .extension = "1D",
         .keepsFolder = true},
        {.entry = {"Save To ASCII", {"SaveA_ASCII", "B1", "C1", "D1"}},
         .write = SaveAscii1D,
         .extension = "txt",
         .takesFormulaAsComment = true},
        {.entry = {"Save to NeXus", {"A2", "B3", "C3", "D3"}},
         .write = SaveNexus,
         .extension = "nxs",
         .keepsFolder = true,
         .refusesExistingFile = true},
        {.entry = {"Save to .XY", {"SavetoXY1"}},
         .write = SaveXY,
         .extension = "XY",
         .takesFormulaAsComment = true},
    };
    QMenu* menu = AddMenu(bar, "SaveMenu", "Save");
    for (const SaveCommand& command : commands) {
        AddEntry(menu, command.entry, [this, command](int curve) { Save(command, curve); });
    }
    menu->addSeparator();
    // AutoSave() reads this item, so the menu must have been built before AutoSave() is first
    // called.
    AutoSave1 = AddCheckItem(menu, "AutoSave1", "AutoSave", true);
}

void CurveFiles::Read(const ReadCommand& command, int curve) {
    if (command.extension) Offer(OpenDialog1, command.extension);
    if (command.startsInWorkingFolder) OpenDialog1.initialFolder = workbench_.workingFolder();
    const auto path = OpenDialog1.Open(&curves_);
    // Cancelling leaves the list and the curve untouched, though the extension and folder set
    // above stay in the dialog.
    if (!path) return;

    // The spectrum has to be in the list before Show(), which plots only a name that it finds
    // there.
    command.read(workbench_.spectra1D(), *path);
    curves_.Show(curve, ExtractBaseName(*path));
    if (command.keepsFolder) OpenDialog1.initialFolder = QDir::currentPath();
}

void CurveFiles::Save(const SaveCommand& command, int curve) {
    const std::string name = curves_.NameOf(curve);
    Offer(SaveDialog1, command.extension);
    // Proposes the name stored in the spectrum, not the text of the curve's box.
    SaveDialog1.Propose(workbench_.spectra1D().Get(name).name);
    // Commands that refuse an existing file don't ask about overwriting, since the check below
    // would reject the answer "yes" anyway.
    SaveDialog1.confirmsOverwrite = !command.refusesExistingFile;
    const auto path = SaveDialog1.Save(&curves_);
    if (!path) return;
    if (command.keepsFolder) SaveDialog1.initialFolder = QDir::currentPath();
    if (command.refusesExistingFile && TestFileExists(*path)) return ShowWarning("The file already exists");

    // Fetched again once the dialog has closed, so no reference into the list is held while it is
    // open.
    spectre& spectrum = workbench_.spectra1D().Get(name);
    // The comment is changed on a copy and carried back only after the write has returned. If the
    // writer throws, the spectrum in the list keeps its old comment.
    spectre saved = spectrum;
    if (command.takesFormulaAsComment && curve == 0) saved.comment = TextOf(&formulaBox_);
    command.write(saved, *path);
    spectrum.comment = saved.comment;
}

QWidget* CurveFiles::MakeQuickLoader() {
    // The callbacks hold this object's address, so it has to live as long as the loader can call
    // them.
    return new QuickLoader({
        .types = {{".1D", [this](const std::string& path) { ReadBinaryIntoA(path); }},
                  {".nex", [this](const std::string& path) { ReadNexusQvdIntoA(path); }}},
        .folder = [this] { return workbench_.workingFolder(); },
        .notFoundMessage = "File not Found",
        .firstNumber = 88888,
    });
}

void CurveFiles::ReadBinaryIntoA(const std::string& path) {
    Into<LoadBinary>(workbench_.spectra1D(), path);
    curves_.Show(0, ExtractBaseName(path));
}

// Does what the menu's "Read from Nex QVD" does once a path is chosen, including the update of the
// dialog's folder.
void CurveFiles::ReadNexusQvdIntoA(const std::string& path) {
    Into<LoadNexusQvd>(workbench_.spectra1D(), path);
    curves_.Show(0, ExtractBaseName(path));
    OpenDialog1.initialFolder = QDir::currentPath();
}

void CurveFiles::AutoSave(const std::string& name) {
    // The lookup also covers a name with no spectrum behind it: nothing is written then.
    const spectre* spectrum = workbench_.spectra1D().Find(name);
    // The name as the formula typed it may differ in case from the spectrum that it filled.
    if (AutoSave1->isChecked() && spectrum) SaveAscii1D(*spectrum, spectrum->name + ".txt");
}

}  // namespace korvane
