/*
 * Writes a spectrum as one block of header and parameters, then the x, y and z axes, then the
 * values, and reads it back in the same order. Saving and loading share the field offsets and
 * DataStart, so a change to these changes the format in both directions. ReadHeaderAndParams must
 * leave the file at the first axis, where ReadGrid goes on. LoadBinary touches the caller's
 * spectrum only once everything has been read.
 */
#include "formats/binary_format.h"

#include <algorithm>
#include <cstdint>

#include "base/byte_record.h"
#include "base/error.h"
#include "base/output_file.h"
#include "base/rounding.h"
#include "base/text.h"
#include "formats/file_sizes.h"
#include "spectra/points.h"

namespace korvane {
namespace {

// A short string takes one byte more than its length: kName fills bytes 0 to 20 and kComment
// starts at 21; kTypX fills 304 to 310 and kTypY starts at 311.
constexpr ShortStringField kName{0, 20};
constexpr ShortStringField kComment{21, 255};
constexpr NumberField<double> kMonitor{280};
constexpr NumberField<std::int32_t> kNx{288};
constexpr NumberField<std::int32_t> kNy{292};
constexpr NumberField<std::int32_t> kNz{296};
constexpr NumberField<std::int32_t> kNparam{300};
constexpr ShortStringField kTypX{304, 6};
constexpr ShortStringField kTypY{311, 6};
constexpr ShortStringField kTypZ{318, 6};
constexpr std::size_t kHeaderBytes = 328;

/// With more, the parameters would run into the axes.
constexpr int kMaxParams = 21;

/// Values pass through a buffer of this length, so that a load needs little more memory than its result.
constexpr std::size_t kChunkValues = 1 << 16;

ShortStringField ParamName(std::size_t index) {
    return {448 + 32 * index, spectreparam::kNameLength};
}

// Records lie 32 bytes apart from byte 448, with the value 24 bytes into its record: parameter 2
// has its name at 512 and its value at 536.
NumberField<double> ParamValue(std::size_t index) {
    return {ParamName(index).offset + 24};
}

/// 3.7 doubles for each parameter; written as a quotient so that the halves are exact.
std::size_t DataStart(int nparam) {
    // Without parameters the axes start at 8 * 62 = 496. With 21 of them, 77.7 rounds to 78 and
    // the axes start at 1120, just where the last record ends; with 22 they would start at 1144,
    // inside a record that ends at 1152.
    return sizeof(double) * (62 + RoundToInt(37 * nparam / 10.0));
}

ByteRecord HeaderAndParams(const spectre& spectrum) {
    ByteRecord head(DataStart(spectrum.nparam()));
    head.Set(kName, spectrum.name);
    head.Set(kComment, spectrum.comment);
    head.Set(kMonitor, spectrum.monitor);
    head.Set(kNx, spectrum.nx());
    head.Set(kNy, spectrum.ny());
    head.Set(kNz, spectrum.nz());
    head.Set(kNparam, spectrum.nparam());
    head.Set(kTypX, spectrum.typX);
    head.Set(kTypY, spectrum.typY);
    head.Set(kTypZ, spectrum.typZ);
    for (std::size_t index = 0; index < spectrum.params.size(); ++index) {
        head.Set(ParamName(index), spectrum.params[index].name);
        head.Set(ParamValue(index), spectrum.params[index].value);
    }
    return head;
}

ByteRecord ReadHeaderAndParams(InputFile& file) {
    // The block's length depends on nparam, so the fixed header is read for that number first, and
    // the whole block is then read from byte 0.
    const int nparam = ByteRecord(file.ReadBytes(kHeaderBytes)).Get(kNparam);
    if (nparam < 0 || nparam > kMaxParams) {
        file.Fail(Concat("claims ", nparam, " parameters, where 0 to ", kMaxParams, " are possible"));
    }
    file.Seek(0);
    return ByteRecord(file.ReadBytes(DataStart(nparam)));
}

template <typename NumberAt>
void WriteDoubles(OutputFile& file, std::size_t count, const NumberAt& numberAt) {
    std::vector<double> chunk;
    for (std::size_t start = 0; start < count; start += kChunkValues) {
        chunk.resize(std::min(kChunkValues, count - start));
        for (std::size_t n = 0; n < chunk.size(); ++n) chunk[n] = numberAt(start + n);
        file.Write(std::span(chunk));
    }
}

std::vector<double> ReadDoubles(InputFile& file, std::size_t count) {
    // A file too short for the count is refused before the vector is allocated.
    file.Require(static_cast<double>(count * sizeof(double)));
    std::vector<double> numbers(count);
    file.Read(std::span(numbers));
    return numbers;
}

spectre ReadGrid(InputFile& file, int nx, int ny, int nz) {
    // This comes first because ReadDoubles takes the int sizes as unsigned counts, and they set
    // the size of the grid.
    RequireGrid(file, nx, ny, nz, sizeof(double));
    const std::vector<double> x = ReadDoubles(file, nx);
    const std::vector<double> y = ReadDoubles(file, ny);
    const std::vector<double> z = ReadDoubles(file, nz);

    spectre grid = spectre::Unset(nx, ny, nz);
    ForEachPoint(grid, [&](spectrepoint& point, int i, int j, int k) {
        point = {.mon = 1, .x = x[i], .y = y[j], .z = z[k], .value = 0};
    });
    for (auto point = grid.data().begin(); point != grid.data().end();) {
        const std::size_t count = std::min<std::size_t>(kChunkValues, grid.data().end() - point);
        for (const double value : ReadDoubles(file, count)) (point++)->value = value;
    }
    return grid;
}

}  // namespace

void SaveBinary(const spectre& spectrum, const std::string& path) {
    // Refused before the file is opened, so a spectrum with too many parameters costs no existing
    // file.
    if (spectrum.nparam() > kMaxParams) {
        throw FileError(path, Concat("the binary format holds at most ", kMaxParams, " parameters, and \"",
                                     spectrum.name, "\" has ", spectrum.nparam()));
    }
    const auto point = [&](int i, int j, int k) {
        return spectrum.empty() ? ResetPoint(i, j, k) : spectrum(i, j, k);
    };

    OutputFile file(path);
    file.WriteBytes(HeaderAndParams(spectrum).bytes());
    // Each axis is taken along one edge of the grid: x is stored for each i only, from the points
    // with j = k = 0.
    WriteDoubles(file, spectrum.nx(), [&](int i) { return point(i, 0, 0).x; });
    WriteDoubles(file, spectrum.ny(), [&](int j) { return point(0, j, 0).y; });
    WriteDoubles(file, spectrum.nz(), [&](int k) { return point(0, 0, k).z; });
    WriteDoubles(file, spectrum.size(), [&](std::size_t index) { return spectrum.data()[index].value; });
    file.Commit();
}

void LoadBinary(spectre& spectrum, const std::string& path) {
    InputFile file(path);
    const ByteRecord head = ReadHeaderAndParams(file);

    spectre result = ReadGrid(file, head.Get(kNx), head.Get(kNy), head.Get(kNz));
    // The old header goes in first, for the fields of the file to overwrite. The name stays the
    // caller's, as kName is written but not read back.
    result.header() = spectrum.header();
    result.comment = head.Get(kComment);
    result.monitor = head.Get(kMonitor);
    result.typX = head.Get(kTypX);
    result.typY = head.Get(kTypY);
    result.typZ = head.Get(kTypZ);
    result.params.clear();
    for (int index = 0; index < head.Get(kNparam); ++index) {
        result.params.push_back({head.Get(ParamName(index)), head.Get(ParamValue(index))});
    }
    spectrum = std::move(result);
}

}  // namespace korvane
