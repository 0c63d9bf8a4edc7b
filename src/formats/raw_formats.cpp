/*
 * Exchanges spectra as bare integers or as four text columns. The writer converts the whole layer
 * in memory before it opens the file, and reports changed values only after the commit.
 */
#include "formats/raw_formats.h"

#include <cstdint>

#include "base/output_file.h"
#include "base/rounding.h"
#include "base/text.h"
#include "formats/file_sizes.h"
#include "formats/write_notes.h"
#include "spectra/points.h"

namespace korvane {

void SaveSigned32(const spectre& spectrum, const std::string& path, User& user) {
    std::vector<std::int32_t> counts;
    std::size_t clamped = 0;
    std::size_t notNumbers = 0;
    ForFirstLayer(spectrum, [&](const spectrepoint& point) {
        // NaN is caught first, since it is unequal to everything and would also be counted as
        // clamped below.
        if (std::isnan(point.value)) {
            counts.push_back(0);
            ++notNumbers;
            return;
        }
        counts.push_back(RoundToInt(point.value));
        // Plain rounding passes this test, as 2.4 gives 2 on both sides. A value of 3e9 is stored
        // as 2147483647 and differs, so it counts.
        if (counts.back() != std::rint(point.value)) ++clamped;
    });

    OutputFile file(path);
    file.Write(std::span(counts));
    file.Commit();

    WriteNotes notes;
    if (clamped > 0) notes.Add(CountWas(clamped, "value") + " clamped to the range of 32-bit integers");
    notes.AddNotNumbers(notNumbers, "value");
    notes.Show(path, user);
}

spectre ReadFourColumns(const std::string& path) {
    LineReader file(path);
    const std::string comment(file.NextLine());
    const int nx = file.NextInteger();
    const int ny = file.NextInteger();
    const int nz = file.NextInteger();
    // The sizes come from the file, so they are checked before the volume is made.
    RequireGrid(file, nx, ny, nz);

    spectre volume = spectre::Unset(nx, ny, nz);
    volume.comment = comment;
    for (spectrepoint& point : volume.data()) {
        const NumberLine fields = file.NextNumbers(4);
        point = {.mon = 1, .x = fields[1], .y = fields[2], .z = fields[3], .value = fields[4]};
    }
    return volume;
}

}  // namespace korvane
