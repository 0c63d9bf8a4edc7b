#include "formats/ascii_format.h"

#include "base/output_file.h"
#include "base/paths.h"
#include "formats/file_sizes.h"
#include "spectra/points.h"

namespace korvane {
namespace {

void WriteHeader(OutputFile& file, const spectre& spectrum, std::initializer_list<int> sizes) {
    file.WriteLine(spectrum.comment);
    for (const int size : sizes) file.WriteLine(std::to_string(size));
}

/// A spectrum can lack points because of an axis that the file does not mention.
int WrittenNx(const spectre& spectrum) {
    return spectrum.empty() ? 0 : spectrum.nx();
}

}  // namespace

void SaveAscii1D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WrittenNx(spectrum)});
    for (int i = 0; i < WrittenNx(spectrum); ++i) file.WriteNumbers({spectrum(i).x, spectrum(i).value});
    file.Commit();
}

void SaveAscii2D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WrittenNx(spectrum), spectrum.ny()});
    ForFirstLayer(spectrum, [&](const spectrepoint& p) { file.WriteNumbers({p.x, p.y, p.value}); });
    file.Commit();
}

void SaveAscii3D(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {spectrum.nx(), spectrum.ny(), spectrum.nz()});
    for (const spectrepoint& p : spectrum.data()) file.WriteNumbers({p.x, p.y, p.z, p.value});
    file.Commit();
}

void SaveMask(const spectre& spectrum, const std::string& path) {
    OutputFile file(path);
    WriteHeader(file, spectrum, {WrittenNx(spectrum), spectrum.ny()});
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
        point = {.mon = fields[4], .x = fields[1], .y = fields[2], .z = 0, .value = fields[3]};
    }
    mask.header() = spectrum.header();
    mask.name = ExtractBaseName(path);
    mask.params.clear();
    spectrum = std::move(mask);
}

}  // namespace korvane
