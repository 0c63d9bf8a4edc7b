/*
 * Writes spectra as plain text and reads masks back. The savers begin with the comment and one
 * size per line, then write one line of numbers per point; they differ in their columns and in the
 * layers they cover. Each commits its file only after the last line, so an exception on the way
 * leaves it uncommitted. LoadMask relies on the layout of SaveMask, so the two must change
 * together.
 */
#include "formats/ascii_format.h"

#include <utility>

#include "base/output_file.h"
#include "base/paths.h"
#include "formats/file_sizes.h"
#include "spectra/new_grids.h"
#include "spectra/points.h"

namespace korvane {
namespace {

void WriteHeader(OutputFile& file, const spectre& spectrum, std::initializer_list<int> sizes) {
    file.WriteLine(spectrum.comment);
    for (const int size : sizes) file.WriteLine(std::to_string(size));
}

}  // namespace

void SaveAscii1D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WidthOf(spectrum)});
    for (int i = 0; i < WidthOf(spectrum); ++i) file.WriteNumbers({spectrum(i).x, spectrum(i).value});
    file.Commit();
}

void SaveAscii2D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WidthOf(spectrum), spectrum.ny()});
    ForFirstLayer(spectrum, [&](const spectrepoint& p) { file.WriteNumbers({p.x, p.y, p.value}); });
    file.Commit();
}

void SaveAscii3D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {spectrum.nx(), spectrum.ny(), spectrum.nz()});
    for (const spectrepoint& p : spectrum.data()) file.WriteNumbers({p.x, p.y, p.z, p.value});
    file.Commit();
}

// The savers write spectrum.comment, so the new comment must be in place before the call. It stays
// after a success; a failure puts the earlier one back and passes the exception on.
void SaveWithComment(spectre& spectrum, const std::string& comment, const std::string& path,
                     void (*save)(const spectre&, const std::string&)) {
    std::string earlier = std::exchange(spectrum.comment, comment);
    try {
        save(spectrum, path);
    } catch (...) {
        spectrum.comment = std::move(earlier);
        throw;
    }
}

void SaveMask(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WidthOf(spectrum), spectrum.ny()});
    ForFirstLayer(spectrum, [&](const spectrepoint& p) { file.WriteNumbers({p.x, p.y, p.value, p.mon}); });
    file.Commit();
}

void LoadMask(spectre& spectrum, const std::string& path) {
    LineReader file(path);
    file.SkipLines(1);
    const int nx = file.NextInteger();
    const int ny = file.NextInteger();
    RequireGrid(file, nx, ny, 1);

    spectre mask = spectre::Unset(nx, ny);
    for (spectrepoint& point : mask.data()) {
        const NumberLine fields = file.NextNumbers(4);
        // Fields count from 1, in SaveMask's order of x, y, value and mon.
        point = {.mon = fields[4], .x = fields[1], .y = fields[2], .z = 0, .value = fields[3]};
    }
    // The header is copied first, so that the name and the empty params set after it stand. The
    // caller's spectrum is replaced only at the end, so a file that fails to read leaves it as it
    // was.
    mask.header() = spectrum.header();
    mask.name = ExtractBaseName(path);
    mask.params.clear();
    spectrum = std::move(mask);
}

}  // namespace korvane
