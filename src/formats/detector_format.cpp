/*
 * Converts between spectra and detector images made of a fixed text header and 16-bit counts. Both
 * readers share ReadDetectorImage and differ only in the side of the image; it replaces the
 * caller's spectrum last, so a failed read leaves that as it was. WriteVelmDat builds the whole
 * file in memory, saves it, and then tells the user what the format made it change.
 */
#include "formats/detector_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/encoding.h"
#include "base/input_file.h"
#include "base/output_file.h"
#include "base/rounding.h"
#include "base/text.h"
#include "formats/write_notes.h"
#include "spectra/points.h"

namespace korvane {
namespace {

constexpr std::size_t kHeaderBytes = 256;
constexpr int kMaxCount = 65535;
// These 67 characters end where kComment starts, and the rest of the header is filled with zero
// bytes, so a file written here reads back with an empty comment.
constexpr std::string_view kWrittenHeader =
    "VM0000titre MySample    0999991111111117/09/200419:41:4600855042300";

struct HeaderField {
    std::size_t offset;
    std::size_t length;
};

constexpr HeaderField kTitle{6, 6};
constexpr HeaderField kSample{12, 12};
constexpr HeaderField kCode{24, 6};
constexpr HeaderField kMonitor{30, 8};
constexpr HeaderField kDate{38, 10};
constexpr HeaderField kTime{48, 8};
constexpr HeaderField kComment{67, 189};

/// The header ends at its first zero byte; a field past that is empty.
std::string TextOf(std::string_view header, HeaderField field) {
    header = header.substr(0, header.find('\0'));
    // The offset is held to the header's length because substr throws for a start beyond the end.
    return DecodeText(header.substr(std::min(field.offset, header.size()), field.length));
}

DetectorHeader ReadDetectorImage(spectre& spectrum, const std::string& path, int side) {
    InputFile file(path);
    const std::string header = file.ReadBytes(kHeaderBytes);
    std::vector<std::uint8_t> pixels(2UL * side * side);
    file.Read(std::span(pixels));
    const auto monitor = ParseLocaleNumber(TextOf(header, kMonitor));
    if (!monitor) file.Fail("the monitor count, characters 31 to 38 of the header, is not a number");

    spectre image = spectrum.Resized(side, side);
    ForEachPoint(image, [&](spectrepoint& point, int column, int row, int) {
        // x varies fastest: for a side of 128, column 3 of row 2 is pixel 259 and starts at byte
        // 518.
        const std::size_t at = 2UL * (row * side + column);
        point.x = column;
        point.y = row;
        // The high byte comes first: the bytes 1 and 44 give 256 + 44 = 300.
        point.value = pixels[at] << 8 | pixels[at + 1];
    });
    image.monitor = *monitor;
    image.comment = TextOf(header, kComment);
    image.typX = image.typY = "raw";
    spectrum = std::move(image);
    return {.title = TextOf(header, kTitle),
            .sample = TextOf(header, kSample),
            .date = TextOf(header, kDate),
            .time = TextOf(header, kTime),
            .code = TextOf(header, kCode)};
}

/// The value truncated toward zero and clamped to the counts the format holds; NaN gives 0.
int PixelCount(double value) {
    // 12.9 gives 12, -3 gives 0 and 70000 gives 65535. NaN is sorted out first, since it has no
    // order for clamp to use.
    return std::isnan(value) ? 0 : std::clamp(TruncateToInt(value), 0, kMaxCount);
}

/// How the writer fits a spectrum to the format's side, or nothing when it has that size.
std::string VelmResizing(const spectre& spectrum) {
    const int nx = spectrum.nx();
    const int ny = spectrum.ny();
    if (nx == kVelmSide && ny == kVelmSide) return "";
    // Both can be true at once: 200 × 100 points are cropped in x and padded in y.
    const bool cropped = nx > kVelmSide || ny > kVelmSide;
    const bool padded = nx < kVelmSide || ny < kVelmSide;
    return Concat("its ", SizesText(spectrum), " points were ",
                  cropped && padded ? "cropped and padded with 0"
                  : cropped         ? "cropped"
                                    : "padded with 0",
                  " to ", kVelmSide, " × ", kVelmSide);
}

}  // namespace

DetectorHeader ReadVelmDat(spectre& spectrum, const std::string& path) {
    return ReadDetectorImage(spectrum, path, kVelmSide);
}

DetectorHeader ReadVelkDat(spectre& spectrum, const std::string& path) {
    return ReadDetectorImage(spectrum, path, kVelkSide);
}

void WriteVelmDat(const spectre& spectrum, const std::string& path, User& user) {
    std::string block(kWrittenHeader);
    block.resize(kHeaderBytes);
    std::size_t clamped = 0;
    std::size_t notNumbers = 0;
    // Row 127 is written first, so the reader finds it at y = 0.
    for (int j = kVelmSide - 1; j >= 0; --j) {
        for (int i = 0; i < kVelmSide; ++i) {
            const double value = spectrum.Contains(i, j) ? spectrum(i, j).value : 0;
            const int count = PixelCount(value);
            if (std::isnan(value)) {
                // Compared with the truncated value, so that losing a fraction does not count as
                // clamping: 12.9 and -0.5 are not counted, -1 and 65536 are.
                ++notNumbers;
            } else if (count != TruncateToInt(value)) {
                ++clamped;
            }
            block += static_cast<char>(count >> 8);
            block += static_cast<char>(count & 0xFF);
        }
    }

    OutputFile file(path);
    file.WriteBytes(block);
    file.Commit();

    // The notes come after the commit, so the user hears of changes only in a file that was saved.
    WriteNotes notes;
    notes.Add(VelmResizing(spectrum));
    if (clamped > 0) {
        notes.Add(
            Concat(CountWas(clamped, "pixel"), " clamped to the range of the format, 0 to ", kMaxCount));
    }
    notes.AddNotNumbers(notNumbers, "pixel");
    notes.Show(path, user);
}

}  // namespace korvane
