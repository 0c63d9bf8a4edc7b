/*
 * Binds each map file format to a dialog setup and a function, as constants that AskAndRead and
 * AskAndWrite carry out. Both pass through SetUp, which changes the dialogs held by the
 * MapContext, so what one command sets there is still set for the next. A read takes the
 * spectrum's name from the path, hands both to the reader and returns the name, with which the
 * caller can show the result. A write looks the spectrum up by name before the dialog and again
 * after it.
 */
#include "windows/maps/map_files.h"

#include "base/paths.h"
#include "base/text.h"
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "formats/detector_format.h"
#include "formats/file_sizes.h"
#include "formats/importers.h"
#include "formats/nexus_format.h"
#include "formats/old_format.h"
#include "formats/raw_formats.h"
#include "platform/bitmap_file.h"
#include "platform/qt_text.h"
#include "spectra/points.h"
#include "windows/ksf/ksf_options_form.h"

namespace korvane {
namespace {

// Leaves the extension, the filter and the folder as the last command set them. The question
// before overwriting is still switched on, since SetUp assigns that flag every time.
constexpr DialogSetup kAsLeft;
constexpr DialogSetup kWorkingFolder{.inWorkingFolder = true};
// The last value switches off the dialog's question before overwriting, because SaveNewNexus
// refuses an existing file by itself.
constexpr DialogSetup kNexusSetup{"nxs", "*.nxs|*.nxs", true, false};
constexpr DialogSetup kInstrumentSetup{"dat", "*.dat|*.dat", true};

FileDialog& SetUp(FileDialog& dialog, const DialogSetup& setup, Workbench& workbench) {
    // Only null means "not given". The empty string of kBinaryReader passes this test and clears
    // the extension that an earlier command left.
    if (setup.extension) dialog.defaultExtension = setup.extension;
    if (setup.filter) {
        dialog.filter = setup.filter;
        // The entry picked in the former filter list means nothing in the new one, so the choice
        // goes back to the first.
        dialog.filterIndex = 1;
    }
    if (setup.inWorkingFolder) dialog.initialFolder = workbench.workingFolder();
    // Assigned without a test, unlike the settings above, so that a writer which switches the
    // question off does not switch it off for the next one.
    dialog.confirmsOverwrite = setup.confirmsOverwrite;
    return dialog;
}

void LoadOldFormatOnIndices(spectre& map, const std::string& path) {
    LoadOldFormat(map, path);
    // Replaces the coordinates that loading gave: the point at i = 3, j = 5 ends with x = 3 and y
    // = 5, whatever the file said.
    ForEachPoint(map, [](spectrepoint& point, int i, int j, int) {
        point.x = i;
        point.y = j;
    });
}

/// The writer adds ".spe" or ".raw" itself, so a name typed with either would end in it twice.
void SaveOldFormatAs(const spectre& map, const std::string& path, User& user) {
    const std::string extension = ExtractExtension(path);
    // Only these two endings are cut, in either case: "run.SPE" has 7 characters, less 4 for the
    // extension, which leaves "run". A name such as "map.v2" is passed on whole.
    const bool typed = EqualsIgnoringCase(extension, ".spe") || EqualsIgnoringCase(extension, ".raw");
    SaveOldFormat(map, typed ? path.substr(0, path.size() - extension.size()) : path, user);
}

void LoadVolume(Workbench& workbench, const std::string& path, const std::string& name) {
    workbench.spectra3D().Update(name, [&](spectre& volume) { LoadBinary(volume, path); });
}

void ReadKsfAsSet(Workbench& workbench, const std::string& path, const std::string& name) {
    // The options are fetched from their form at each read, so a change made there applies from
    // the next image on.
    ReadKsfImage(workbench.spectra2D(), path, name, workbench.form<TLectureKSFoptionsForm>().options());
}

void SaveNewNexus(spectre& map, const std::string& path, User& /*user*/) {
    if (TestFileExists(path)) return ShowWarning("The file already exists");
    SaveNexus(map, path);
}

/// The spectrum's name becomes its comment, which heads the file.
void SaveAsciiUnderName(spectre& map, const std::string& path, User& /*user*/) {
    SaveWithComment(map, map.name, path, SaveAscii2D);
}

// Fits a writer that takes no User to the signature of MapWriter::write. The function is a
// template argument, so each use is a plain function with nothing to capture.
template <auto kSave>
void Silently(spectre& map, const std::string& path, User& /*user*/) {
    kSave(map, path);
}

}  // namespace

// These constants hold std::function objects and are therefore built while the program starts. A
// static object of another source file must not use them in its own constructor, as the order
// between files is not fixed.
const MapReader kBinaryReader{{"", "Fichiers 2D (*.2Du, *.2Dd)|*.2D*"}, Filling(LoadBinary)};
const MapReader kBinary3DReader{{"", "Fichiers 3D (*.3Du, *.3Dd)|*.3D*"}, LoadVolume};
const MapReader kOldFormatReader{kWorkingFolder, Filling(LoadOldFormatOnIndices)};
const MapReader kNexusReader{kNexusSetup, Filling(LoadNexus)};
const MapReader kNexusQvdReader{kWorkingFolder, Filling(LoadNexusQvd)};
const MapReader kVelmReader{kInstrumentSetup, Filling(ReadVelmDat)};
const MapReader kVelkReader{kInstrumentSetup, Filling(ReadVelkDat)};
const MapReader kKsfReader{{"image", "*.image|*.image"}, ReadKsfAsSet};
const MapReader kThreeColumnsReader{kAsLeft, Importing(ReadThreeColumns)};
// The file's name is ignored: whatever file is read, the result goes to "data3D", so a caller that
// shows it must use that name and not the one that ReadMapFile returns.
const MapReader kFourColumnsReader{kAsLeft,
                                   [](Workbench& workbench, const std::string& path, const std::string&) {
                                       workbench.spectra3D().Store("data3D", ReadFourColumns(path));
                                   }};
const MapReader kFreeXYZReader{kAsLeft, Importing(ReadFreeXYZ)};
// ImportHadasPsd takes no name, so it does not fit Importing and needs its own lambda.
const MapReader kHadasPsdReader{kAsLeft,
                                [](Workbench& workbench, const std::string& path, const std::string&) {
                                    ImportHadasPsd(workbench.spectra2D(), path);
                                }};
const MapReader kHadasGlattReader{kAsLeft, Importing(ImportHadasGlatt)};
const MapReader kVrpxReader{kAsLeft, Importing(ReadVrpxCalculation)};
const MapReader kLampD17Reader{kAsLeft, Importing(ImportLampD17)};
const MapReader kMatlabReader{kAsLeft, Importing(ReadMatlabAscii)};

const MapWriter kBinaryWriter{{"2D", "*.2D|*.2D"}, Silently<SaveBinary>, true};
// The writer completes the path with its own ending, so a question asked by the dialog about the
// typed path could concern another file than the one written.
const MapWriter kOldFormatWriter{{.inWorkingFolder = true, .confirmsOverwrite = false}, SaveOldFormatAs};
const MapWriter kNexusWriter{kNexusSetup, SaveNewNexus, true};
const MapWriter kHdfWriter{{"hdf", "*.hdf|*.hdf", true, false}, Silently<SaveHdf>};
const MapWriter kVelmWriter{kInstrumentSetup, WriteVelmDat};
const MapWriter kAsciiWriter{{"txt", "*.txt|*.txt", true}, SaveAsciiUnderName};
const MapWriter kSigned32Writer{kAsLeft, SaveSigned32};

decltype(MapReader::read) Filling(std::function<void(spectre&, const std::string&)> read) {
    // `read` is moved into the closure, because the returned function outlives this call, in the
    // constants above.
    return [read = std::move(read)](Workbench& workbench, const std::string& path, const std::string& name) {
        workbench.spectra2D().Update(name, [&](spectre& map) { LoadWithin(map, path, 2, read); });
    };
}

decltype(MapReader::read) Importing(void (*import)(spectlist&, const std::string&, const std::string&)) {
    return [import](Workbench& workbench, const std::string& path, const std::string& name) {
        import(workbench.spectra2D(), path, name);
    };
}

std::optional<std::string> AskFileToOpen(MapContext& context, const DialogSetup& setup) {
    return SetUp(context.OpenDialog1, setup, context.workbench).Open(&context.window);
}

std::optional<std::string> AskFileToSave(MapContext& context, const DialogSetup& setup) {
    // The name last chosen would bring its extension along, and invite writing this format over that file.
    const auto path = SetUp(context.SaveDialog1, setup, context.workbench).Save(&context.window);
    // Done after a cancel too. A name proposed by AskAndWrite is set before this function is
    // called, so it is still there when the dialog opens and gone afterwards.
    context.SaveDialog1.fileName.clear();
    return path;
}

std::string ReadMapFile(Workbench& workbench, const MapReader& reader, const std::string& path) {
    std::string name = ExtractBaseName(path);
    // An exception from the reader passes through, so the name is returned only once the reading
    // has ended normally.
    reader.read(workbench, path, name);
    return name;
}

std::optional<std::string> AskAndRead(MapContext& context, const MapReader& reader) {
    const auto path = AskFileToOpen(context, reader.dialog);
    return path ? std::optional(ReadMapFile(context.workbench, reader, *path)) : std::nullopt;
}

void AskAndWrite(MapContext& context, const MapWriter& writer) {
    // Get throws here when the combo names no spectrum, before any dialog opens. The name is
    // copied, not the reference kept, so that nothing depends on the spectrum staying in place
    // while the dialog is open.
    const std::string name = context.Get().name;
    // The dialog is set up before the name is proposed, so that Propose works with this format's
    // settings. AskFileToSave sets it up again with the same values, which changes nothing.
    if (writer.proposesName) SetUp(context.SaveDialog1, writer.dialog, context.workbench).Propose(name);
    if (const auto path = AskFileToSave(context, writer.dialog)) {
        writer.write(context.workbench.spectra2D().Get(name), *path, context.workbench.workspace().user);
    }
}

void AskAndWriteBitmap(MapContext& context, const QImage& picture) {
    // Only the extension is given, so the filter stays that of the last command that used this
    // dialog.
    if (const auto path = AskFileToSave(context, {.extension = "bmp"})) WriteBitmapFile(picture, *path);
}

}  // namespace korvane
