/*
 * Builds the File and Operation menus of the 2D window and its quick loader, and runs their
 * commands. Formats are reader and writer objects, so many items only pair a caption with one of
 * them. Many reads end in one of two ways: ReadAndCut hands the name to context_.Show, while
 * ReadAndShow selects it and rebuilds the image in the range already set. Commands on sums and
 * volumes are passed on to their pages.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "base/error.h"
#include "base/paths.h"
#include "formats/binary_format.h"
#include "platform/printing.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/map_operations.h"
#include "widgets/quick_loader.h"
#include "windows/image/graph2d_form.h"
#include "windows/maps/map_commands.h"

namespace korvane {

void Tgraph2DForm::AddFileMenu() {
    // Returns a handler bound to one writer. The writer is held by reference and used at click
    // time, so it must outlive the menu: pass one of the named writers, not a temporary.
    const auto write = [this](const MapWriter& writer) {
        return [this, &writer] { AskAndWrite(context_, writer); };
    };

    QMenu* file = AddMenu(menuBar(), "File1", "&File");
    AddItem(file, "ReadfromNeXus1", "Read from NeXus", [this] { ReadAndCut(kNexusReader); });
    AddItem(file, "ReadfromNeXusQVD1", "Read from Nex QVD", [this] { ReadAndCut(kNexusQvdReader); });
    AddItem(file, "SavetoNeXuS1", "Save to NeXus", write(kNexusWriter));
    AddItem(file, "SavetoHDF1", "Save to HDF", write(kHdfWriter));
    file->addSeparator();
    AddItem(file, "open", "Open", [this] { openClick(); })->setShortcut(Qt::CTRL | Qt::Key_O);
    AddItem(file, "save2D", "Save2D", write(kBinaryWriter))->setShortcut(Qt::CTRL | Qt::Key_S);
    AddItem(file, "save3D", "Save3D", [this] { save3DClick(); });
    file->addSeparator();
    AddReadMenu(file);

    QMenu* save = AddMenu(file, "SaveToFileMenu", "Save to File");
    AddItem(save, "SavetoASCII1", "Save to ASCII", write(kAsciiWriter));
    AddItem(save, "SaveToBinarysigned32bits1", "Save To Binary (signed 32 bits)", write(kSigned32Writer));
    AddItem(save, "SavetoBitmap1", "Save to Bitmap", [this] { SavetoBitmap1Click(); });
    AddItem(save, "SavetoVELM1", "Save to VELM", write(kVelmWriter));

    QMenu* old = AddMenu(file, "OldVersionMenu", "Old version");
    AddItem(old, "Lireunspectreoldversion1", "Lire un spectre (old version)",
            [this] { ReadAndShow(kOldFormatReader); });
    AddItem(old, "Sauverlespectreoldversion1", "Sauver le spectre (old version)", write(kOldFormatWriter));
    AddItem(old, "Sauverlebitmap1", "Sauver le bitmap");
    AddItem(old, "lireenTEXTE1", "lire en TEXTE");

    file->addSeparator();
    AddItem(file, "CopyBitmapToClipboard1", "Copy Bitmap To Clipboard",
            [this] { CopyBitmapToClipboard1Click(); });
}

void Tgraph2DForm::AddReadMenu(QMenu* file) {
    const auto show = [this](const MapReader& reader) { return [this, &reader] { ReadAndShow(reader); }; };
    // The rows become menu items in this order. Handler gives the different lambdas one type, and
    // a row that leaves out the hint gets the default. The four-column row calls AskAndRead alone,
    // with no Select or Rebuild after it.
    const struct {
        const char* name;
        const char* caption;
        Handler onClick;
        const char* hint = "";
    } items[] = {
        {"Read3columnsfileXYI1", "Read 3 columns file (X,Y,Z)", show(kThreeColumnsReader),
         "Header : comment, Xsize, Ysize"},
        {"ReadfreeXYZ1", "Read free (X,Y,Z)", show(kFreeXYZReader),
         "Header : comment, 2nd line : Xmin, Xstep, Xmax, 3rd line : Ymin, Ystep, Ymax"},
        {"LectureFichier4Colonnes1", "Read 4 columns file (X,Y,t,Z)",
         [this] { AskAndRead(context_, kFourColumnsReader); }, "Header : comment, Xsize, Ysize, LTsise"},
        {"ReadfromVELM1", "Read from VELM", [this] { ReadAndCut(kVelmReader); }, ".dat format only"},
        {"ReadfromVELK1", "Read from VELK", [this] { ReadAndCut(kVelkReader); }, ".dat format only"},
        {"LectureKSF1", "Lecture KSF (*.image)", show(kKsfReader)},
        {"LectureKSFOptions1", "Lecture KSF Options", [this] { ShowKsfOptions(workbench()); }},
        {"LectureFichierHADAS1", "Read HADAS PSD image", [this] { LectureFichierHADAS1Click(); },
         "Reads the PSD image from the HADAS detector"},
        {"ReadHADASglatt1", "Read HADAS glatt (after smoothing)", show(kHadasGlattReader),
         "Reads the data glued  and smoothed ; ONLY GIVE THE BASE NAME (no .dat extension!)"},
        {"Read3columnsXYZVRPX1", "Read VRPX calculation", show(kVrpxReader),
         "Reads 2D files produced by VRPX"},
        {"LectureLAMPD171", "Lecture LAMP D17", show(kLampD17Reader)},
        {"ReadformMatlab1", "Read from Matlab", show(kMatlabReader)},
    };
    QMenu* menu = AddMenu(file, "ReadFromFileMenu", "Read from File");
    // Qt menus do not show the tooltips of their actions unless this is on, and the hints about
    // file layout would stay unseen.
    menu->setToolTipsVisible(true);
    for (const auto& item : items)
        AddItem(menu, item.name, item.caption, item.onClick)->setToolTip(item.hint);
}

void Tgraph2DForm::AddOperationMenu() {
    QMenu* menu = AddMenu(menuBar(), "Opration1", "&Operation");
    AddItem(menu, "Extractselection1", "Extract selection", [this] { Extractselection1Click(); });
    AddArithmeticMenus(menu, workbench());
    AddItem(menu, "surmoniteur", "/ Moniteur", [this] { sums_->surmoniteurClick(); });
    menu->addSeparator();
    AddItem(menu, "Supprimer2D", "Delete2D", [this] {
        Supprimer2DClick();
    })->setShortcut(Qt::CTRL | Qt::Key_Delete);
    AddItem(menu, "Supprimer3D", "Delete3D", [this] { projection_->Supprimer3DClick(); });
    menu->addSeparator();
    AddItem(menu, "Loupe1", "Loupe");
    AddItem(menu, "Rotation1", "Rotation", [this] { Rotation1Click(); });
    AddItem(menu, "Circularsum1", "Circular sum", [this] { Circularsum1Click(); });
    AddItem(menu, "SANScircularsum1", "SANS circular sum");
}

QWidget* Tgraph2DForm::MakeQuickLoader() {
    const auto open = [this](const MapReader& reader) {
        return [this, &reader](const std::string& path) {
            context_.Show(ReadMapFile(workbench(), reader, path));
        };
    };
    // The extension alone picks the reader. A .dat file is read as VELM, so one meant for
    // kVelkReader has to be opened through the menu.
    return new QuickLoader({
        .types = {{".2D", [this](const std::string& path) { OpenBinaryFile(path); }},
                  {".nex", open(kNexusQvdReader)},
                  {".nxs", open(kNexusReader)},
                  {".dat", open(kVelmReader)}},
        .folder = [this] { return workbench().workingFolder(); },
        .notFoundMessage = "File not Found. Make sure you have defined the path in the LogFile window.",
    });
}

void Tgraph2DForm::ReadAndCut(const MapReader& reader) {
    if (const auto name = AskAndRead(context_, reader)) context_.Show(*name);
}

void Tgraph2DForm::ReadAndShow(const MapReader& reader) {
    const auto name = AskAndRead(context_, reader);
    // Without a name the selection and the image stay as they are. Rebuild keeps the current Z
    // range and makes no cuts, unlike CursorsReplot.
    if (!name) return;
    context_.ChoixSpectre->Select(*name);
    Rebuild();
}

// The extension decides what happens: .2D is read and shown, .3D is read without being shown here,
// and .dat ends in a FileError. Only the start is compared, so .2d passes as well as .2D.
void Tgraph2DForm::OpenBinaryFile(const std::string& path) {
    const std::string extension = ExtractExtension(path);
    if (extension.starts_with(".2")) return context_.Show(ReadMapFile(workbench(), kBinaryReader, path));
    if (!extension.starts_with(".3")) throw FileError(path, "is neither a .2D nor a .3D file");
    ReadMapFile(workbench(), kBinary3DReader, path);
}

void Tgraph2DForm::openClick() {
    if (const auto path = AskFileToOpen(context_, kBinaryReader.dialog)) OpenBinaryFile(*path);
}

void Tgraph2DForm::save3DClick() {
    // Keeps a copy of the name and looks the volume up again after the dialog, so no reference to
    // it is held while the dialog runs.
    const std::string name = workbench().spectra3D().Get(projection_->volumeName()).name;
    if (const auto path = AskFileToSave(context_, {.extension = "3D"})) {
        SaveBinary(workbench().spectra3D().Get(name), *path);
    }
}

void Tgraph2DForm::LectureFichierHADAS1Click() {
    // The returned name is not used: this path selects nothing and ends with a refill of the
    // spectrum list, even when no file was read.
    AskAndRead(context_, kHadasPsdReader);
    context_.ChoixSpectre->Refill();
}

void Tgraph2DForm::CopyBitmapToClipboard1Click() {
    QGuiApplication::clipboard()->setImage(ImgView->Bitmap());
}

void Tgraph2DForm::Supprimer2DClick() {
    DeleteShownMap(context_);
}

void Tgraph2DForm::Rotation1Click() {
    StoreRotation(context_, RotationAngleBox->GetValue());
}

void Tgraph2DForm::Extractselection1Click() {
    // The piece is stored under a name of its own: run1 gives run1_e. The cursor panel holds axis
    // values, as CutAtCursor sets them, not point indices.
    const spectre& piece = workbench().spectra2D().Store(
        context_.name() + "_e",
        ExtractedBetweenCursors(context_.Get(), cursors_->position(0), cursors_->position(1)));
    // These are indices into the piece, not into the source: a piece of 40 by 30 points gets (0,
    // 0) and (39, 29). CursorsReplot uses them at its next run, for example when another spectrum
    // is chosen.
    cursorPoints_ = {QPoint(0, 0), QPoint(piece.nx() - 1, piece.ny() - 1)};
}

void Tgraph2DForm::PrintFormClick() {
    if (!ChoosePrinter(this)) return;
    // The picture is taken after the printer has been chosen and before printing starts. It covers
    // the window's content, without the frame and title bar.
    const QPixmap picture = widget()->grab();
    PrintPage(windowTitle(), widget()->size(), [&](QPainter& painter) { painter.drawPixmap(0, 0, picture); });
}

}  // namespace korvane
