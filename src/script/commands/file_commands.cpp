/*
 * Loads spectra from files into the lists and writes them back out. Some handlers ask Exists first
 * and return after its note when the file is missing; the others go straight to the reader or
 * writer. The binary and NeXuS commands share one path, Open, and differ in the loader that they
 * pass to it.
 */
#include "script/commands/file_commands.h"

#include <cmath>
#include <filesystem>

#include "base/paths.h"
#include "formats/binary_format.h"
#include "formats/detector_format.h"
#include "formats/file_sizes.h"
#include "formats/importers.h"
#include "formats/nexus_format.h"
#include "formats/old_format.h"
#include "formats/scan_formats.h"
#include "spectra/smoothing.h"

namespace korvane::command {
namespace {

constexpr std::size_t kRunDigits = 4;

/// A missing file is noted in the logbook, and the run goes on.
bool Exists(const Call& call, const std::string& file) {
    if (TestFileExists(NativePath(file))) return true;
    std::error_code ignored;
    // An empty name is caught first, as the other messages quote the name. The error_code form of
    // is_directory gives false on an error instead of throwing, and the file is then reported as
    // absent.
    if (file.empty()) {
        call.Log("!! echec ouverture : no file is named");
    } else if (std::filesystem::is_directory(NativePath(file), ignored)) {
        call.Log("!! echec ouverture : " + file + " is not a file");
    } else {
        call.Log("!! echec ouverture : " + file + " n existe pas");
    }
    return false;
}

spectlist& ChosenList(const Call& call) {
    return call.list(call.roundedDimension(1));
}

/// Dimension, file, result.
void Open(const Call& call, void (*load)(spectre&, const std::string&)) {
    spectlist& list = ChosenList(call);
    if (!Exists(call, call.text(2))) return;
    // The file goes into a local spectrum whose dimension is checked before Store, so a file of
    // the wrong dimension does not reach the chosen list.
    spectre spectrum(1);
    load(spectrum, call.path(2));
    RequireDimension(spectrum, call.text(2), call.roundedDimension(1));
    list.Store(call.resultName(3), std::move(spectrum));
}

}  // namespace

void readspectre2D(Call& call) {
    if (!Exists(call, call.text(1))) return;
    call.spectra2D().Update(
        call.resultName(2), [&](spectre& image) { LoadOldFormat(image, call.path(1)); }, spectre(1));
    call.Log("ouverture de : " + call.text(1) + " dans : " + call.text(2));
}

void openspectre(Call& call) {
    Open(call, LoadBinary);
}

void openNeXuS(Call& call) {
    Open(call, LoadNexus);
}

void openNeXuSQVD(Call& call) {
    Open(call, LoadNexusQvd);
}

void openVELM(Call& call) {
    // Pads the run number with zeros on the left: 12 gives "00012", whose last four characters
    // make "VM0012.dat". Three zeros and at least one digit keep the subtraction below from going
    // under 0.
    const std::string digits = "000" + NumberText(call.number(2));
    const std::string file = call.text(1) + "VM" + digits.substr(digits.size() - kRunDigits) + ".dat";
    if (!Exists(call, file)) return;
    spectre image;
    ReadVelmDat(image, NativePath(file));
    call.Store2D(3, std::move(image));
}

void readHADASglatt(Call& call) {
    ImportHadasGlatt(call.spectra2D(), call.path(1), call.resultName(2));
}

void Remap_HKL_K27(Call& call) {
    const HklGrid grid{.h = {call.number(2), call.number(3)},
                       .k = {call.number(4), call.number(5)},
                       .l = {call.number(6), call.number(7)},
                       .step = call.number(8)};
    spectre means = ReadHklList(call.path(1), grid);
    // Has to come before StoreAll, which takes means by move. For a result named "map" the means
    // are stored as "map" and the sums as "mapr".
    spectre sums = NeighbourSums(means, call.rounded(9));

    const std::string& name = call.resultName(10);
    call.spectra3D().StoreAll<2>({name, name + "r"}, {std::move(means), std::move(sums)});
}

void Read_SPN(Call& call) {
    call.Store2D(2, ReadSpnImage(call.path(1)));
}

void appendPSDdata(Call& call) {
    AppendPsdStep(
        call.source1D(1), call.path(2),
        {.position = call.number(3), .centreChannel = call.number(4), .channelWidth = call.number(5)});
}

void SaveSpectre(Call& call) {
    SaveBinary(call.source(2, call.roundedDimension(1)), call.path(3));
}

}  // namespace korvane::command
