/*
 * Builds the table that puts the file readers behind one signature: for each a name, a callable, a
 * small file it accepts and, where a format has sizes or steps to distort, a file that makes them
 * absurd. Into and Anew wrap the two common shapes of read function, and lambdas supply the extra
 * arguments that some others need. AllReaders has to run in a folder it may write to, because it
 * obtains several samples by saving a file and reading its bytes back.
 */
#include "all_readers.h"

#include <nexus/napi.h>

#include "base/text.h"
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "formats/curve_formats.h"
#include "formats/detector_format.h"
#include "formats/importers.h"
#include "formats/nexus_format.h"
#include "formats/old_format.h"
#include "formats/powder_formats.h"
#include "formats/scan_formats.h"
#include "sample_files.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

// Wraps a reader that fills a spectre handed to it. The inner lambda copies load, which may be a
// temporary made from a function pointer and would be gone by the time the Importer runs.
Importer Into(const std::function<void(spectre&, const std::string&)>& load) {
    return [=](spectlist& list, const std::string& path, const std::string& name) {
        list.Update(name, [&](spectre& spectrum) { load(spectrum, path); });
    };
}

/// The file with its sizes 3 and 2, two 32-bit integers in a row, made huge.
std::string WithHugeSizes(std::string bytes) {
    // The length 8 is given because the pattern contains zero bytes; without it the string would
    // end after the first byte. The low byte comes first in both integers.
    const std::size_t at = bytes.find(std::string("\3\0\0\0\2\0\0\0", 8));
    EXPECT_NE(at, bytes.npos);
    // Both sizes become 2147483647, the largest signed 32-bit integer, while the file keeps its
    // length.
    return bytes.replace(at, 8, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F");
}

// Wraps a reader that returns a new spectre. The file is read before Store is entered, so a reader
// that throws leaves the list untouched.
Importer Anew(spectre (*read)(const std::string&)) {
    return [=](spectlist& list, const std::string& path, const std::string& name) {
        list.Store(name, read(path));
    };
}

}  // namespace

std::vector<Reader> AllReaders() {
    RecordingUser user;
    // The name "sample" goes to several writers in turn, so the bytes of each file are taken
    // before the next one is written.
    SaveBinary(spectre(3, 2), "sample");
    const std::string binary = ReadBytes("sample");
    const std::string old = ReadBytes(SaveOldFormat(spectre(3, 2), "sample", user));
    const std::string nexus = ReadBytes(WriteNexusImage("sample"));
    const std::string hugeNexus =
        ReadBytes(WriteNexusSample("sample", {{"z", NX_FLOAT64, {15000, 15000}, nullptr, {{"signal", 1}}}}));
    const std::string rows = Lines(9, [](int) { return "1 2 3 4"; });
    const std::string grid = "comment\n3\n3\n" + rows;
    // Nine points of a 3 × 3 square in either order. For n = 5, slow is 1 and fast is 2, which
    // gives "2 1 3" with x fastest and "1 2 3" with y fastest.
    const auto square = [](bool xFastest) {
        return Lines(9, [=](int n) -> std::string {
            const int slow = n / 3, fast = n % 3;
            return Concat(xFastest ? fast : slow, ' ', xFastest ? slow : fast, " 3");
        });
    };
    // Each size still fits a signed 32-bit integer, but their product, 4e18, does not.
    const std::string hugeGrid = "comment\n2000000000\n2000000000\n" + rows;

    const auto ksf = [](spectlist& list, const std::string& path, const std::string& name) {
        ReadKsfImage(list, path, name, {.xmax = 8, .ymax = 8, .imageSize = 1200});
    };
    const auto hadas = [](spectlist& list, const std::string& path, const std::string&) {
        ImportHadasPsd(list, path);
    };
    // Writes the x and y files beside the input, three and two values for the six in the good
    // file. Dropping the last letter turns input.logz into input.log, whose three-letter extension
    // the reader replaces, so it comes back to input.logz.
    const auto glatt = [](spectlist& list, const std::string& path, const std::string& name) {
        WriteBytes("input.x", "1\n2\n3\n");
        WriteBytes("input.y", "1\n2\n");
        ImportHadasGlatt(list, path.substr(0, path.size() - 1), name);
    };
    // Captures nothing, so it converts to the plain function pointer that Anew takes.
    const auto hkl = [](const std::string& path) { return ReadHklList(path, {{0, 3}, {0, 3}, {0, 3}, 1}); };
    std::string spnLine;
    for (int field = 0; field < 256; ++field) spnLine += "1 ";
    return {
        {"binary", Into(LoadBinary), binary, WithHugeSizes(binary)},
        {"old", Into(LoadOldFormat), old, WithHugeSizes(old)},
        {"mask", Into(LoadMask), grid, hugeGrid},
        {"ASCII 1D", Anew(ReadAscii1D), "comment\n9\n" + rows, "comment\n2000000000\n" + rows},
        {".00", Anew(Read00), rows},
        {"McStas", Anew(ReadMcStasScan), "PSD_counter_N=4\"\nOutput file: 'mcstas.sci'\n"},
        {"VELM", Into(ReadVelmDat), DetectorFile(128)},
        {"VELK", Into(ReadVelkDat), DetectorFile(64)},
        {"UXD", Into(LoadUxd), UxdFile("2", "1. 2.\n"), UxdFile("100000000", "1. 2.\n")},
        {"H83", Into(LoadH83Dat), "\n\n\n\n0 1 36\n" + rows, "\n\n\n\n0 1e-300 36\n" + rows},
        {"NeXus", Into(LoadNexus), nexus, hugeNexus},
        {"QVD", Into(LoadNexusQvd), nexus, hugeNexus},
        {"LAMP", ImportLampD17, LampFile()},
        {"KSF", ksf, KsfFile()},
        {"HADAS", hadas, Lines(65536, [](int) { return "1"; })},
        {"glatt", glatt, "1\n2\n3\n4\n5\n6\n"},
        {"Tarnel", ReadTarnelDat, std::string(1920000, '\1')},
        {"VRPX", ReadVrpxCalculation, square(true)},
        {"Matlab", ReadMatlabAscii, square(false)},
        {"free", ReadFreeXYZ, "\n0 1 2\n0 1 2\n" + rows, "\n0 1e-300 2\n0 1e-9 2\n" + rows},
        {"three columns", ReadThreeColumns, grid, hugeGrid},
        {"Surfer", ReadSurferGrid, "DSAA\n4 1\n" + rows, "DSAA\n5000 5000\n" + rows},
        {"IsGISAXS", ReadIsGisaxsOut, IsGisaxsFile("3", "2"), IsGisaxsFile("1e30", "-5")},
        {"OVF 2D", ReadOvf2D, OvfFile("3"), OvfFile("50000000")},
        {"OVF 3D", ReadOvf3D, OvfFile("3"), OvfFile("-3")},
        {"HKL", Anew(hkl), rows},
        {"SPN", Anew(ReadSpnImage), Lines(2050, [&](int) { return spnLine; })},
    };
}

}  // namespace korvane
