/*
 * Builds images and volumes from scan files, and appends detector steps to a text table. A series
 * of curves fills one image row by row, and the first usable curve fixes its width. A reflection
 * list is summed into the nearest grid points, with mon as the hit counter, and divided by the
 * hits at the end. Series and reflections both start from a grid of zeros, so input that is left
 * out needs no further handling.
 */
#include "formats/scan_formats.h"

#include <optional>

#include "base/output_file.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "base/text.h"
#include "formats/binary_format.h"
#include "formats/file_sizes.h"
#include "formats/text_fields.h"
#include "spectra/new_grids.h"
#include "spectra/result_check.h"

namespace korvane {
namespace {

/// A longer series is a slip of the pen, and would fill the logbook with its missing files.
constexpr int kLongestSeries = 100000;

// Lets a coordinate that misses a limit by a rounding error still count as inside.
constexpr double kHklTolerance = 1e-8;

constexpr int kSpnHeaderLines = 2;
constexpr int kSpnLines = 2048;
constexpr int kSpnFields = 256;

// The step is rounded to a whole number first: from 1 to 10 in steps of 3 there are floor(9 / 3) +
// 1 = 4 files. The factor 1.0 makes the subtraction run in double, where it cannot overflow an
// int. The condition is written as a negation so that NaN is refused too.
int FileCount(const FileSeries& series) {
    const double step = std::rint(series.step);
    const double count = std::floor((1.0 * series.last - series.first) / step) + 1;
    if (!(step >= 1 && count >= 1 && count <= kLongestSeries)) {
        throw OperationError(Concat("The numbers from ", series.first, " to ", series.last, " in steps of ",
                                    series.step, " do not make a series of 1 to ", kLongestSeries, " files"));
    }
    return TruncateToInt(count);
}

spectre EmptySeries(const FileSeries& series, int width) {
    const auto x = UniformAxis::Spanning(0, series.step, 1.0 * series.last - series.first);
    spectre image = ImageOnAxes(x, {.first = 0, .step = 1, .size = width}, [](int, int) { return 0; });
    image.typX = image.typY = "raw";
    return image;
}

bool Within(double value, ValueRange range) {
    return value >= range.min - kHklTolerance && value <= range.max + kHklTolerance;
}

// Value and mon must both start at 0, because ReadHklList adds to them and then divides one by the
// other.
spectre EmptyHklVolume(const HklGrid& grid) {
    const auto axis = [&](ValueRange range) {
        return UniformAxis::Spanning(range.min, grid.step, range.max);
    };
    const UniformAxis h = axis(grid.h);
    const UniformAxis k = axis(grid.k);
    const UniformAxis l = axis(grid.l);
    spectre volume = spectre::Unset(h.size, k.size, l.size);
    ForEachPoint(volume, [&](spectrepoint& point, int ih, int ik, int il) {
        point = {.mon = 0, .x = h[ih], .y = k[ik], .z = l[il], .value = 0};
    });
    return volume;
}

}  // namespace

spectre ReadCurveSeries(const FileSeries& series, User& user) {
    const int count = FileCount(series);
    std::optional<spectre> image;
    for (int rank = 0; rank < count; ++rank) {
        // Rank 0 is kept apart because an infinite step passes FileCount with a count of 1, and 0
        // times infinity would be NaN.
        const double offset = rank == 0 ? 0 : rank * std::rint(series.step);
        const std::string file = Concat(series.prefix, series.first + offset, series.ending);
        if (!TestFileExists(NativePath(file))) {
            // The series goes on without it, so the note has the mark of a change rather than of a refusal.
            user.AddLine(Concat(kNoteMark, "echec ouverture : ", file, " n'existe pas"));
            continue;
        }
        spectre curve;
        LoadBinary(curve, NativePath(file));
        // A curve with too many dimensions is noted and passed over. It neither fills a row nor
        // fixes the width of the image.
        if (const auto excess = ExcessDimensions(curve, file, 1)) {
            user.AddLine(Concat(kNoteMark, *excess));
            continue;
        }
        if (!image) image = EmptySeries(series, WidthOf(curve));
        if (WidthOf(curve) != image->ny())
            user.AddLine(
                Concat(kNoteMark, file, " has ", WidthOf(curve), " points instead of ", image->ny()));

        // For a whole step this is the rank again: with step 3, offset 6 goes to row 2.
        const int i = RoundToInt(offset / series.step);
        // The image keeps its width: a shorter curve is filled up with zeros, and a longer one is
        // cut.
        for (int j = 0; j < image->ny(); ++j) {
            (*image)(i, j).x = offset;
            (*image)(i, j).value = curve.Contains(j) ? curve(j).value : 0;
        }
    }
    if (!image) throw OperationError("None of the files exists");
    return std::move(*image);
}

spectre ReadHklList(const std::string& path, const HklGrid& grid) {
    LineReader file(path);
    if (file.AtEnd()) throw FileError(path, "is empty");
    spectre volume = EmptyHklVolume(grid);
    while (!file.AtEnd()) {
        const std::string_view line = file.NextLine();
        if (Trim(line).empty()) continue;
        const NumberLine fields = ParseNumberLine(line);
        // Gives the nearest grid index, or -1 outside the range. With a minimum of 0 and a step of
        // 0.5, the coordinate 1.2 gives 2.4 and so index 2.
        const auto index = [&](int field, ValueRange range) {
            const double coordinate = RequireField(file, fields, field);
            return Within(coordinate, range) ? RoundToInt((coordinate - range.min) / grid.step) : -1;
        };
        const int i = index(1, grid.h);
        // Once an index is -1 it is passed on, and the later fields are not looked at. A line
        // outside the grid therefore cannot fail for a bad field further on.
        const int j = i < 0 ? i : index(2, grid.k);
        const int k = j < 0 ? j : index(3, grid.l);
        if (!volume.Contains(i, j, k)) continue;
        volume(i, j, k).value += RequireField(file, fields, 4);
        ++volume(i, j, k).mon;
    }
    // Values 2, 4 and 6 at one point give 12 / 3 = 4. A point without lines gives 0 / 0, which is
    // the NaN that marks it as unmeasured.
    ForEachPoint(volume, [](spectrepoint& point, int, int, int) { point.value /= point.mon; });
    return volume;
}

spectre ReadSpnImage(const std::string& path) {
    LineReader file(path);
    file.SkipLines(kSpnHeaderLines);
    spectre image(kSpnLines, kSpnFields);
    for (int i = 0; i < kSpnLines; ++i) {
        const NumberLine fields = file.NextNumbers(kSpnFields);
        // Fields count from 1 and are stored in reverse: field 256 goes to j = 0, and field 1 to j
        // = 255.
        for (int j = 0; j < kSpnFields; ++j) image(i, j).value = fields[kSpnFields - j];
    }
    return image;
}

void AppendPsdStep(const spectre& curve, const std::string& path, const PsdStep& step) {
    std::string lines;
    // Positions fall as the channel rises for a positive width: at position 20, with centre 100
    // and width 0.01, channel 90 lies at 20.1. The lines are gathered first, so the file is
    // appended to once for the whole curve.
    for (int i = 0; i < WidthOf(curve); ++i) {
        lines += Concat(step.position, '\t', step.position + step.channelWidth * (step.centreChannel - i),
                        '\t', curve(i).value, '\t', std::sqrt(curve(i).value), '\n');
    }
    AppendToTextFile(path, Localised(std::move(lines)));
}

}  // namespace korvane
