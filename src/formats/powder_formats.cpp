/*
 * Both readers take the start, step and point count of a scan from header lines, then share one
 * loop that fills the points word by word, so it does not matter how the values are spread over
 * lines. The line reader only moves forward, so settings are fetched in the order in which they
 * stand in the file. The caller's spectrum is assigned only after the last value has been read.
 */
#include "formats/powder_formats.h"

#include "base/rounding.h"
#include "base/text.h"
#include "formats/file_sizes.h"
#include "formats/text_fields.h"

namespace korvane {
namespace {

struct Scan {
    double start = 0;  ///< degrees
    double step = 0;
    int count = 0;
};

using ValueOfWord = double (*)(const LineReader&, std::string_view);

/// `spectrum` with the scan's points, whose values are the next words of the file.
spectre WithScan(const spectre& spectrum, const Scan& scan, LineReader& file, ValueOfWord valueOf) {
    RequireGrid(file, scan.count, 1, 1);
    spectre curve = spectrum.Resized(scan.count);
    curve.typX = "deg";
    // Each word moves k, so a blank line adds no point, and words after the last wanted value are
    // ignored.
    for (int k = 0; k < scan.count;) {
        for (const std::string_view word : SplitWords(file.NextLine())) {
            curve(k).x = scan.start + k * scan.step;
            curve(k).value = valueOf(file, word);
            if (++k == scan.count) break;
        }
    }
    return curve;
}

/// What follows the first `mark` of that line, without any blank.
std::string UxdSetting(LineReader& file, int lineNumber, char mark) {
    file.SkipLines(lineNumber - 1 - static_cast<int>(file.lineNumber()));
    const std::string_view line = file.NextLine();
    const std::size_t at = line.find(mark);
    if (at == line.npos) file.Fail(Concat("a number after \"", mark, "\" was expected"));
    std::string text(line.substr(at + 1));
    std::erase(text, ' ');
    return text;
}

double UxdCount(const LineReader& file, std::string_view word) {
    // Only the part before the point is parsed: "152.00" gives 152.
    const std::size_t point = word.find('.');
    if (point == word.npos) file.Fail("a count followed by a point was expected");
    return RequireInteger(file, word.substr(0, point));
}

Scan ReadH83Scan(LineReader& file) {
    const auto words = SplitWords(file.NextLine());
    if (words.size() < 3) file.Fail("the start angle, the step and the end angle were expected");
    const double start = RequireReal(file, words[0]);
    const double step = RequireReal(file, words[1]);
    const double end = RequireReal(file, words[2]);
    if (step == 0) file.Fail("the step is 0");
    // From 10 to 20 in steps of 0.5 this gives 20 points, the last at 19.5. A negative step works
    // where the end lies below the start.
    return {.start = start, .step = step, .count = RoundToInt((end - start) / step)};
}

}  // namespace

void LoadUxd(spectre& spectrum, const std::string& path) {
    LineReader file(path);
    Scan scan;
    scan.step = RequireReal(file, UxdSetting(file, 17, ' '));
    scan.start = RequireReal(file, UxdSetting(file, 19, '='));
    scan.count = RequireInteger(file, UxdSetting(file, 31, '='));
    file.SkipLines(1);
    spectrum = WithScan(spectrum, scan, file, UxdCount);
}

void LoadH83Dat(spectre& spectrum, const std::string& path) {
    LineReader file(path);
    std::string comment(file.NextLine());
    file.SkipLines(3);
    spectrum = WithScan(spectrum, ReadH83Scan(file), file, RequireReal);
    // Set last, because the assignment above replaces the whole spectrum.
    spectrum.comment = std::move(comment);
}

}  // namespace korvane
