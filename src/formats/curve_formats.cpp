/*
 * Reads three text formats into new curves and writes a fourth. A curve needs its number of points
 * when it is made, and each reader finds it differently: ReadAscii1D takes it from the file,
 * Read00 counts lines in a pass of its own, and ReadMcStasScan collects the counts first and makes
 * the curve afterwards.
 */
#include "formats/curve_formats.h"

#include <cmath>

#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "formats/file_sizes.h"

namespace korvane {
namespace {

constexpr std::string_view kMcStasEnd = "Output file: 'mcstas.sci'";
constexpr std::string_view kMcStasCounter = "PSD_counter_N";

spectre NewCurve(const LineReader& file, long points) {
    spectre curve(static_cast<int>(points));
    curve.name = ExtractBaseName(file.path());
    return curve;
}

spectre ReadPoints(LineReader& file, long points) {
    spectre curve = NewCurve(file, points);
    for (spectrepoint& point : curve.data()) {
        const NumberLine fields = file.NextNumbers(2);
        point.x = fields[1];
        point.value = fields[2];
    }
    return curve;
}

/// Blank lines at the end of a file are not points.
long CountFilledLines(const std::string& path) {
    // This is the number of the last filled line, so blank lines further up are counted.
    long lastFilled = 0;
    for (LineReader file(path); !file.AtEnd();) {
        if (!Trim(file.NextLine()).empty()) lastFilled = file.lineNumber();
    }
    return lastFilled;
}

/// The number in `... PSD_counter_N=12.5"`.
std::optional<double> McStasCount(std::string_view line) {
    const std::size_t counter = line.find(kMcStasCounter);
    // With the line PSD_counter_N=12.5" the name has 13 characters, the number starts at 14 and
    // the quote stands at 18, which leaves 4 characters. If the name is missing, this sum wraps
    // round, but the test below then rejects the line before start is used.
    const std::size_t start = counter + kMcStasCounter.size() + 1;
    const std::size_t quote = line.find('"');
    if (counter == line.npos || quote == line.npos || quote < start) return std::nullopt;
    return ParseLocaleNumber(line.substr(start, quote - start));
}

}  // namespace

spectre ReadAscii1D(const std::string& path) {
    LineReader file(path);
    const std::string comment(file.NextLine());
    const int points = file.NextInteger();
    // The claimed number is checked before a curve of that size is allocated.
    RequireGrid(file, points, 1, 1);
    spectre curve = ReadPoints(file, points);
    curve.comment = comment;
    return curve;
}

spectre Read00(const std::string& path) {
    LineReader file(path);
    file.SkipLines(1);
    // A header, 3 points and 2 blank lines give 4 - 1 = 3. The maximum turns the -1 of a file
    // without a filled line into 0.
    return ReadPoints(file, std::max(CountFilledLines(path) - 1, 0L));
}

spectre ReadMcStasScan(const std::string& path) {
    LineReader file(path);
    std::vector<double> counts;
    while (true) {
        if (file.AtEnd()) file.Fail(Concat("the file ends without the line \"", kMcStasEnd, '"'));
        const std::string_view line = file.NextLine();
        // The line must match in full; what follows it is not read.
        if (line == kMcStasEnd) break;
        const auto count = McStasCount(line);
        if (!count)
            file.Fail(Concat("a number was expected between \"", kMcStasCounter, "=\" and a double quote"));
        counts.push_back(*count);
    }
    spectre curve = NewCurve(file, std::ssize(counts));
    for (int step = 0; step < curve.nx(); ++step) curve(step).value = counts[step];
    return curve;
}

void SaveXY(const spectre& curve, const std::string& path) {
    OutputFile file(path);
    for (int i = 0; curve.Contains(i); ++i) {
        const spectrepoint& point = curve(i);
        file.WriteLine(Localised(Concat(point.x, ' ', point.value, ' ', std::sqrt(point.value))));
    }
    file.Commit();
}

}  // namespace korvane
