// Images of the D17, KSF, HADAS and Tarnel detectors.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/error.h"
#include "base/notice.h"
#include "base/paths.h"
#include "base/text.h"
#include "formats/file_sizes.h"
#include "formats/importers.h"
#include "formats/text_fields.h"
#include "spectra/points.h"

namespace korvane {
namespace {

constexpr int kLampNx = 286;
constexpr int kLampNy = 500;
/// The count of values, which stands on the line before them. The last 500 are not pixels.
constexpr int kLampValues = 143500;
// The reader relies on 286 * 500 = 143000 being a multiple of this: the pixels end together with a
// line, the 14300th.
constexpr int kLampValuesPerLine = 10;

constexpr std::array kKsfSizes{1200, 1600, 2300, 2400};
constexpr int kHadasSide = 256;
constexpr std::size_t kHadasExtensionLength = 4;
constexpr int kTarnelNx = 800;
constexpr int kTarnelNy = 600;

spectre RawImage(int nx, int ny) {
    spectre image(nx, ny);
    image.typX = image.typY = "raw";
    return image;
}

void SkipToLampValues(LineReader& file) {
    while (!file.AtEnd()) {
        // The whole line must be this number; text lines of the header parse to no integer and are
        // passed over.
        if (ParseInteger(file.NextLine()) == kLampValues) return;
    }
    throw FileError(file.path(), Concat("has no line \"", kLampValues, "\" before its counts"));
}

/// The number of points that the window gives along one axis.
int KsfPoints(char axis, int first, int last, const KsfOptions& options) {
    if (first < 1 || first > last || last > options.imageSize) {
        throw OperationError(Concat("The KSF window, ", axis, " from ", first, " to ", last,
                                    ", must lie within 1 to ", options.imageSize));
    }
    // The window has been checked by now, so the width is at least 1, and the limit on the
    // sampling then ensures at least one point.
    const int width = last - first + 1;
    if (options.sampling < 1 || options.sampling > width) {
        throw OperationError(Concat("The KSF sampling must lie between 1 and the window's width, ", width));
    }
    // Pixels that do not fill a block are dropped: a width of 10 with a sampling of 4 gives 2
    // points and leaves out the last 2 pixels.
    return width / options.sampling;
}

std::vector<double> ReadHadasAxis(const std::string& path) {
    LineReader file(path);
    std::vector<double> axis;
    // A line is read before the end is looked for, so an axis that is returned has at least one
    // value.
    do {
        axis.push_back(RequireReal(file, file.NextLine()));
    } while (!file.AtEnd());
    return axis;
}

}  // namespace

void ImportLampD17(spectlist& list, const std::string& path, const std::string& name) {
    LineReader file(path);
    SkipToLampValues(file);
    spectre image = RawImage(kLampNx, kLampNy);
    // The lines of ten do not match the rows of 286, so n runs on across both: value 290 belongs
    // to i = 4, j = 1.
    for (int n = 0; n < kLampNx * kLampNy;) {
        const auto words = SplitWords(file.NextLine());
        // A line of another length would shift all later pixels, and a longer one could run past
        // the end of the image.
        if (words.size() != kLampValuesPerLine) file.Fail("ten whole numbers were expected");
        for (const std::string_view word : words) {
            image(n % kLampNx, n / kLampNx).value = RequireInteger(file, word);
            ++n;
        }
    }
    // The 500 values that are not pixels take 50 lines.
    file.SkipLines((kLampValues - kLampNx * kLampNy) / kLampValuesPerLine);
    // Storing comes last here and in the other importers, so a file that fails halfway leaves the
    // list alone.
    list.Store(name, std::move(image));
}

void ReadKsfImage(spectlist& list, const std::string& path, const std::string& name,
                  const KsfOptions& options) {
    if (std::ranges::count(kKsfSizes, options.imageSize) == 0)
        throw Notice("The image file does not have a standard size (1200, 1600, 2300 or 2400)");
    // The options are checked before the file is opened; KsfPoints also makes sure that the pixel
    // indices below stay inside the image.
    const int nx = KsfPoints('X', options.xmin, options.xmax, options);
    const int ny = KsfPoints('Y', options.ymin, options.ymax, options);

    InputFile file(path);
    const std::size_t side = options.imageSize;
    LargeArray<std::uint16_t> pixels(side * (side + 1));  // The last row is not used.
    file.Read(std::span(pixels));

    spectre image = RawImage(nx, ny);
    const int step = options.sampling;
    ForEachPoint(image, [&](spectrepoint& point, int i, int j, int) {
        const int firstRow = options.xmin + step * i;
        // The columns run backwards: with the default options ny is 575, so j = 0 starts at column
        // 2297 and j = 574 at column 1.
        const int firstColumn = options.ymin + step * (ny - 1 - j);
        const std::size_t lastRow = firstRow + step - 1;
        const std::size_t lastColumn = firstColumn + step - 1;
        point.x = firstRow;
        point.y = firstColumn;
        // Rows and columns count from 1, the array from 0. With the default options, i = 0 and j =
        // 574 take row 4 and column 4, which is element 3 * 2300 + 3 = 6903. The coordinates are
        // those of the block's first pixel, the value that of its last.
        point.value = pixels[(lastRow - 1) * side + (lastColumn - 1)];
    });
    list.Store(name, std::move(image));
}

void ImportHadasPsd(spectlist& list, const std::string& path) {
    LineReader file(path);
    spectre image = RawImage(kHadasSide, kHadasSide);
    for (int j = 0; j < kHadasSide; ++j) {
        // One number stands on each line, with the first index varying fastest, so 65536 lines are
        // read.
        for (int i = 0; i < kHadasSide; ++i) image(i, j).value = RequireReal(file, file.NextLine());
    }
    list.Store(ExtractBaseName(path), std::move(image));
}

// "glatt.dat" gives the base "glatt". In "a.b/c" the fourth character from the end is a point too,
// but it lies within the folder, so the path stays whole.
void ImportHadasGlatt(spectlist& list, const std::string& path, const std::string& name) {
    // A name without an extension is the base name itself; a point in a folder's name makes no extension.
    const bool extended = path.size() >= kHadasExtensionLength &&
                          path[path.size() - kHadasExtensionLength] == '.' &&
                          ExtractFolder(path).size() < path.size() - kHadasExtensionLength;
    const std::string base = extended ? path.substr(0, path.size() - kHadasExtensionLength) : path;
    const std::vector<double> xs = ReadHadasAxis(base + ".x");
    const std::vector<double> ys = ReadHadasAxis(base + ".y");
    const auto nx = static_cast<int>(xs.size());
    const auto ny = static_cast<int>(ys.size());

    LineReader file(base + ".logz");
    // The lengths of the two axis files give the size of the grid, which is checked against the
    // third file before the image is allocated.
    RequireGrid(file, nx, ny, 1);
    spectre image = spectre::Unset(nx, ny);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // The file holds decimal logarithms: 2 becomes 100 and 0 becomes 1.
            const double value = std::pow(10, RequireReal(file, file.NextLine()));
            // The image was made with Unset, so the whole point is assigned, not just its value.
            image(i, j) = {.mon = 1, .x = xs[i], .y = ys[j], .z = 0, .value = value};
        }
    }
    list.Store(name, std::move(image));
}

void ReadTarnelDat(spectlist& list, const std::string& path, const std::string& name) {
    spectre image(kTarnelNx, kTarnelNy);
    LargeArray<std::uint32_t> pixels(image.size());
    InputFile(path).Read(std::span(pixels));
    // The file lists x fastest: i = 5, j = 2 is element 2 * 800 + 5 = 1605. Only the value is set;
    // the coordinates stay as the constructor made them.
    ForEachPoint(image,
                 [&](spectrepoint& point, int i, int j, int) { point.value = pixels[j * kTarnelNx + i]; });
    list.Store(name, std::move(image));
}

}  // namespace korvane
