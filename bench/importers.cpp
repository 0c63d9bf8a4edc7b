/*
 * Times the reading of a three-column text file against numpy and measures the memory it takes.
 * The file is written once to the scratch folder before anything is measured, and then read again
 * and again.
 */
#include "formats/importers.h"

#include <filesystem>

#include "base/output_file.h"
#include "targets.h"

namespace korvane {
namespace {

constexpr int kSide = 1024;

/// With x varying fastest, the order that costs the reader more.
void WriteThreeColumns(const std::string& path) {
    const spectre image = NoisyImage(kSide, kSide);
    OutputFile file(path);
    // The header's two sizes must agree with kSide, which sets the number of rows written below.
    for (const char* line : {"comment", "1024", "1024"}) file.WriteLine(line);
    for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) file.WriteNumbers({image(i, j).x, image(i, j).y, image(i, j).value});
    }
    file.Commit();
}

const Target kThreeColumns("ReadThreeColumns 1024 × 1024", TimesAsFastAs(2, "numpy_loadtxt"),
                           [](State& state) {
                               const std::string path = ScratchPath("columns.txt");
                               WriteThreeColumns(path);
                               const auto read = [&] {
                                   // A new list for each read frees the image at the end, so every
                                   // read allocates its result again.
                                   spectlist list("2D");
                                   ReadThreeColumns(list, path, "image");
                               };
                               const auto fileBytes = static_cast<double>(std::filesystem::file_size(path));
                               // Room for the whole text of the file, the image's points and a
                               // quarter more.
                               MeasurePeakMemory(
                                   state, fileBytes + 1.25 * kSide * kSide * sizeof(spectrepoint), read);
                               for (auto _ : state) read();
                           });

}  // namespace
}  // namespace korvane
