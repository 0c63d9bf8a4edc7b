/*
 * Builds the page's menus and quick loader, and carries out their commands. A read goes from a
 * file dialog through a MapReader into the workbench and comes back as a name, which ShowRead puts
 * in the combo and on the plots. A save starts from the map context and goes out through a
 * MapWriter. The entries are made once, but their handlers look up the open plot, the chosen map
 * and the typed angle when they are clicked.
 */
#include <QFontDialog>

#include "base/paths.h"
#include "formats/ascii_format.h"
#include "formats/curve_formats.h"
#include "formats/importers.h"
#include "platform/qt_text.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "widgets/quick_loader.h"
#include "windows/contour/contour_page.h"
#include "windows/export/copy_form.h"
#include "windows/maps/map_commands.h"

namespace korvane {
namespace {

// Is used as a map reader but stores in the 1D list. LoadSpectrum searches the 2D list, so after
// this read the plots stay as they are unless a map there has the same name.
void ReadMcStasCurve(Workbench& workbench, const std::string& path, const std::string& name) {
    spectre curve = ReadMcStasScan(path);
    curve.comment.clear();
    workbench.spectra1D().Store(name, std::move(curve));
}

const MapWriter kMaskWriter{{"msk", "*.msk|*.msk"},
                            [](spectre& mask, const std::string& path, User&) { SaveMask(mask, path); },
                            true};

}  // namespace

void ContourPage::AddMenus(QMenuBar* bar) {
    AddOpenMenu(bar);
    AddSaveMenu(bar);
    AddOperationMenu(bar);
    AddEditMenu(bar);
    QMenu* help = AddMenu(bar, "HelpMenu", "Help");
    AddItem(help, "ZoomHelp", "Mouse + CTRL  => ZOOM");
    AddItem(help, "CrossSectionHelp", "Mouse + SHIFT => Cross Section");
    AddItem(help, "FileFormatsHelp", "File formats");
    AddItem(bar, "TestsMenu", "Tests");
}

void ContourPage::AddOpenMenu(QMenuBar* bar) {
    QMenu* menu = AddMenu(bar, "OpenMenu", "Open");
    // A QMenu hides the tooltips of its actions by default, so without this the hint on "Read
    // HADAS glatt" would not appear.
    menu->setToolTipsVisible(true);
    const bool all = !options_.inVolumeWindow;
    // `suffix` tells which of the spectra that a file gives is shown.
    const auto add = [&](const char* name, const char* caption, const MapReader& reader,
                         const char* suffix = "") {
        // The reader is captured by value because several callers pass a temporary that is gone
        // before the click. The suffix is kept as a bare pointer, so it has to be a string literal
        // or something as long-lived.
        return AddItem(menu, name, caption, [this, reader, suffix] {
            // An empty result leaves the page as it is. The suffix goes on the name that came
            // back: "run1" with "_M" shows "run1_M".
            if (const auto read = AskAndRead(context_, reader)) ShowRead(*read + suffix);
        });
    };
    // In the contour window, keeps the reader's function and replaces its dialog. The volume
    // window gets the reader with the dialog it came with.
    const auto filtered = [all](const MapReader& reader, const DialogSetup& dialog) {
        return all ? MapReader{dialog, reader.read} : reader;
    };

    add("ReadfromNeXus1", "Read .nxs (NeXuS)", kNexusReader);
    add("ReadNeXuSQVD1", "Read NeXuS QVD", kNexusQvdReader);
    menu->addSeparator();
    add("Open1", "Open .2D", kBinaryReader)->setShortcut(Qt::CTRL | Qt::Key_O);
    if (all) add("OpenMask1", "Open Mask", {{"msk", "Mask files (*.msk)|*.msk"}, Filling(LoadMask)});
    add("ReadfromVELM1", "Read .dat (VELM)", kVelmReader);
    add("ReaddatVELK1", "Read .dat (VELK)", kVelkReader);
    add("ReadKSFimage2", "Read KSF (*.image)", kKsfReader);
    AddItem(menu, "ReadKSFimage1", "Read KSF options", [this] { ShowKsfOptions(workbench_); });
    menu->addSeparator()->setObjectName("BeforeTextGrids");
    add("Read3columnsfilesXYZ1", "Read 3 columns files (X,Y,Z)", kThreeColumnsReader);
    add("ReadfreeXYZ1", "Read free (X,Y,Z)", kFreeXYZReader);
    add("ReadfromMatlabASCII1", "Read from Matlab (ASCII)", kMatlabReader);
    menu->addSeparator();
    // Not made with `add`, since the name that comes back is not shown: Refill runs whatever
    // AskAndRead returned, and ShowRead is not called.
    AddItem(menu, "ReadHADASPSDimage1", "Read HADAS PSD image", [this] {
        AskAndRead(context_, kHadasPsdReader);
        context_.ChoixSpectre->Refill();
    });
    add("ReadHADASglattaftersmoothing1", "Read HADAS glatt (after smoothing)",
        filtered(kHadasGlattReader, {"dat", "*.dat|*.dat"}))
        ->setToolTip("select the .dat file");
    add("ReadVRPXcalculation1", "Read VRPX calculation", filtered(kVrpxReader, {"out", "*.out|*.out"}));
    add("ReadLAMPD171", "Read LAMP D17", kLampD17Reader);
    // Everything below is for the contour window alone. A reader that the volume window needs too
    // has to be added above this line.
    if (!all) return;
    add("ReadIsGISAXSoutfile1", "Read IsGISAXS out file", {{}, Importing(ReadIsGisaxsOut)}, "_SAS");
    add("ReadMcStasfile1", "Read McStas file", {{}, ReadMcStasCurve});
    add("ReadOVFfileOOMMF1", "Read OxF file (OOMMF ASCII)", {{}, Importing(ReadOvf2D)}, "_M");
    add("ReadTarneldat1", "Read Tarnel *.dat", {{}, Importing(ReadTarnelDat)});
    add("ReadGRDsurfer1", "Read .GRD (surfer)", {{}, Importing(ReadSurferGrid)});
}

void ContourPage::AddSaveMenu(QMenuBar* bar) {
    QMenu* menu = AddMenu(bar, "SaveMenu", "Save");
    const auto add = [&](const char* name, const char* caption, const MapWriter& writer) {
        // The writer is captured by reference, which suits a constant such as kMaskWriter. One
        // built in the call, as some readers above are, would be gone by the time of the click.
        return AddItem(menu, name, caption, [this, &writer] { AskAndWrite(context_, writer); });
    };
    add("Save2D1", "Save .2D", kBinaryWriter)->setShortcut(Qt::CTRL | Qt::Key_S);
    if (!options_.inVolumeWindow) add("Savemask1", "Save mask", kMaskWriter);
    add("SavetoVELM1", "Save .dat (VELM)", kVelmWriter);
    add("SavetoASCII1", "Save to ASCII", kAsciiWriter);
    AddItem(menu, "Savetobitmap1", "Save to bitmap",
            [this] { AskAndWriteBitmap(context_, openPlot().box->graph()->Picture()); });
    add("Savetobinarysigend32bits1", "Save to binary (signed 32 bits)", kSigned32Writer);
    add("SavetoNeXuS1", "Save .nxs (NeXuS)", kNexusWriter);
}

void ContourPage::AddOperationMenu(QMenuBar* bar) {
    QMenu* menu = AddMenu(bar, "OperationMenu", "&Operation");
    AddItem(menu, "Extractselection1", "Extract selection", [this] { Extractselection1Click(); });
    menu->addSeparator();
    AddArithmeticMenus(menu, workbench_);
    AddItem(menu, "surmoniteur", "/ Moniteur");
    menu->addSeparator();
    QAction* remove = AddItem(menu, "Supprimer2D2", "Delete2D", [this] { DeleteShownMap(context_); });
    remove->setShortcut(Qt::CTRL | Qt::Key_Delete);
    AddItem(menu, "Rotation1", "Rotation", [this] { StoreRotation(context_, RotationAngleBox->GetValue()); });
}

void ContourPage::AddEditMenu(QMenuBar* bar) {
    QMenu* menu = AddMenu(bar, "EditMenu", "Edit");
    AddItem(menu, "WorkingDirectoryMenu", "Working directory = ...", [this] { WorkingDirectoryMenuClick(); });
    if (!options_.inVolumeWindow) {
        AddItem(menu, "CopyToClipboardMenu", "Copy to clipboard", [this] {
            StoreBuffer(openPlot());
            workbench_.form<TCopyForm>().CopyChosenGraph();
        });
    }
    AddItem(menu, "Copygraph1", "Copy graph", [this] { Copygraph1Click(); });
    AddItem(menu, "Font1", "Font", [this] { Font1Click(); });
}

QWidget* ContourPage::MakeQuickLoader() {
    const auto type = [this](const char* caption, const MapReader& reader) {
        return QuickLoaderOptions::FileType{caption, [this, &reader](const std::string& path) {
                                                ShowRead(ReadMapFile(workbench_, reader, path));
                                            }};
    };
    // The folder is given as a function, not a value, so that a working directory chosen later in
    // the Edit menu is used without making the loader again.
    QuickLoaderOptions loader{.types = {type(".2D", kBinaryReader), type(".nxs", kNexusReader)},
                              .folder = [this] { return getFolder; },
                              .notFoundMessage = "File not Found"};
    if (options_.inVolumeWindow) {
        loader.types.push_back(type(".dat", kVelmReader));
    } else {
        loader.types.insert(loader.types.end(),
                            {type(".datVELM", kVelmReader), type(".datVELK", kVelkReader)});
        loader.notFoundMessage += ". Make sure you have defined the working directory in the menu [EDIT]";
    }
    return new QuickLoader(std::move(loader));
}

void ContourPage::ShowRead(const std::string& name) {
    context_.ChoixSpectre->Select(name);
    LoadSpectrum(name);
}

// Stores the part between the two cursors under the shown name plus "_e": "run1" gives "run1_e".
// Nothing here switches the page to the new map. The cursors are erased from the plot, while the
// positions in cursors_ are not touched.
void ContourPage::Extractselection1Click() {
    const spectre& map = context_.Get();
    workbench_.spectra2D().Store(context_.name() + "_e",
                                 ExtractedBetweenCursors(map, cursors_->position(0), cursors_->position(1)));
    PaintBoxContour->EraseCursors();
}

void ContourPage::WorkingDirectoryMenuClick() {
    if (const auto path = AskFileToOpen(context_, {})) getFolder = ToQt(ExtractFolder(*path));
}

// The contour and surface plots have the ids 2 and 1, so the clearing concerns a page added
// through AddPage with id 0.
void ContourPage::Copygraph1Click() {
    // Another window may have drawn since this one did. A plot without a buffer of its own is offered only
    // while none is stored.
    if (openPlot().bufferId == 0) buffers().Clear();
    StoreBuffer(openPlot());
    workbench_.form<TCopyForm>().ShowCopyDialog(context_.window.objectName());
}

void ContourPage::Font1Click() {
    QFontDialog dialog(plotFont_, this);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() != QDialog::Accepted) return;
    plotFont_ = dialog.selectedFont();
    Replot();
}

}  // namespace korvane
