/*
 * Times saving and loading of the native binary and text formats in the scratch folder, and bounds
 * the memory of the binary ones.
 */
#include "formats/ascii_format.h"
#include "formats/binary_format.h"
#include "targets.h"

namespace korvane {
namespace {

constexpr double kImageBytes = 2048.0 * 2048 * sizeof(spectrepoint);

const Target kSaveBinary("SaveBinary 2048 × 2048", Copies(12), [](State& state) {
    const auto save = [](const spectre& image) { SaveBinary(image, ScratchPath("image.2Du")); };
    // The image is made inside the measured work, so the allowance covers it and leaves a quarter
    // of its size for saving.
    MeasurePeakMemory(state, 1.25 * kImageBytes, [&] { save(NoisyImage(2048, 2048)); });
    const spectre image = NoisyImage(2048, 2048);
    for (auto _ : state) save(image);
});

const Target kLoadBinary("LoadBinary 2048 × 2048", Copies(12), [](State& state) {
    // The file must exist before the first load, which is the measured one.
    SaveBinary(NoisyImage(2048, 2048), ScratchPath("image.2Du"));
    const auto load = [] {
        spectre image;
        LoadBinary(image, ScratchPath("image.2Du"));
    };
    MeasurePeakMemory(state, 1.25 * kImageBytes, load);
    for (auto _ : state) load();
});

const Target kSaveAscii("SaveAscii2D 1024 × 1024", TimesAsFastAs(5, "numpy_savetxt"), [](State& state) {
    const spectre image = NoisyImage(1024, 1024);
    for (auto _ : state) SaveAscii2D(image, ScratchPath("image.txt"));
});

}  // namespace
}  // namespace korvane
