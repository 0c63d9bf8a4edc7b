// The file formats of the map windows' menus: for each, how its dialog is set up and who reads or writes it.
// A window's menu is a table of captions and of these.
#pragma once

#include "windows/maps/map_context.h"

namespace korvane {

/// What is not given stays as the command before left it.
struct DialogSetup {
    const char* extension = nullptr;
    const char* filter = nullptr;
    bool inWorkingFolder = false;
    /// False for a writer that never replaces a file.
    bool confirmsOverwrite = true;
};

struct MapReader {
    DialogSetup dialog;
    /// Makes or refills spectra. `name` is the file's base name.
    std::function<void(Workbench& workbench, const std::string& path, const std::string& name)> read;
};

struct MapWriter {
    DialogSetup dialog;
    std::function<void(spectre& spectrum, const std::string& path, User& user)> write;
    /// Whether the dialog proposes the spectrum's name.
    bool proposesName = false;
};

extern const MapReader kBinaryReader;
extern const MapReader kBinary3DReader;  ///< into the 3D list
extern const MapReader kOldFormatReader;
extern const MapReader kNexusReader;
extern const MapReader kNexusQvdReader;
extern const MapReader kVelmReader;
extern const MapReader kVelkReader;
extern const MapReader kKsfReader;
extern const MapReader kThreeColumnsReader;
extern const MapReader kFourColumnsReader;  ///< into the 3D spectrum "data3D"
extern const MapReader kFreeXYZReader;
extern const MapReader kHadasPsdReader;
extern const MapReader kHadasGlattReader;
extern const MapReader kVrpxReader;
extern const MapReader kLampD17Reader;
extern const MapReader kMatlabReader;

extern const MapWriter kBinaryWriter;
extern const MapWriter kOldFormatWriter;
extern const MapWriter kNexusWriter;
extern const MapWriter kHdfWriter;
extern const MapWriter kVelmWriter;
extern const MapWriter kAsciiWriter;
extern const MapWriter kSigned32Writer;

/// A reader that fills the 2D spectrum of the file's name, or a new one.
decltype(MapReader::read) Filling(std::function<void(spectre&, const std::string& path)> read);
/// A reader that makes its own spectra in the 2D list.
decltype(MapReader::read) Importing(void (*import)(spectlist&, const std::string& path,
                                                   const std::string& name));

/// The chosen path, or nothing when the user cancels.
std::optional<std::string> AskFileToOpen(MapContext& context, const DialogSetup& setup);
std::optional<std::string> AskFileToSave(MapContext& context, const DialogSetup& setup);

/// Returns the file's base name.
std::string ReadMapFile(Workbench& workbench, const MapReader& reader, const std::string& path);
/// Asks for a file and reads it. Returns its base name, or nothing when the user cancels.
std::optional<std::string> AskAndRead(MapContext& context, const MapReader& reader);

/// Asks for a file and writes the shown spectrum.
void AskAndWrite(MapContext& context, const MapWriter& writer);

/// Asks for a file and writes the picture as a Windows bitmap.
void AskAndWriteBitmap(MapContext& context, const QImage& picture);

}  // namespace korvane
