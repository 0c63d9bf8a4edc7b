/*
 * Times smoothing, remapping and the search for spots against scipy functions. Inputs are built
 * before each loop, and results pass through DoNotOptimize so that the work can't be dropped. The
 * remap runs twice, on one core and on all, through one body that sets the number of threads and
 * puts it back.
 */
#include <omp.h>

#include "spectra/images/spots.h"
#include "spectra/reflectometry/remaps.h"
#include "spectra/reshaping/regridding.h"
#include "spectra/smoothing.h"
#include "spectra/transforms.h"
#include "targets.h"

namespace korvane {
namespace {

constexpr int kSide = 1024;

const Target kSmooth("Smooth2D 2048 × 2048, width 15", TimesAsFastAs(1, "scipy_uniform_filter"),
                     [](State& state) {
                         const spectre image = NoisyImage(2048, 2048);
                         for (auto _ : state) benchmark::DoNotOptimize(SmoothedImage(image, 15));
                     });

/// Of all the remaps, this one computes the most sines. Every point falls inside the source. scipy's
/// map_coordinates works on one core.
void RemapOn(State& state, int threads) {
    spectre image = NoisyImage(kSide, kSide);
    // The x axis covers 0.016 around zero in 1024 steps, and the y axis below runs from 0 up to
    // 0.9.
    SetXAxis(image, -0.008, 0.016 / kSide, "");
    SetYAxis(image, 0, 0.9 / kSide, "");
    const UniformAxis angles{.first = 0, .step = 2.0 / kSide, .size = kSide};
    // The setting outlives this function, so it is saved and restored; otherwise later benchmarks
    // would run on one thread.
    const int allThreads = omp_get_max_threads();
    omp_set_num_threads(threads);
    for (auto _ : state) benchmark::DoNotOptimize(Remapped(image, kQxQzToTiTf, 0.5, angles, angles));
    omp_set_num_threads(allThreads);
}

const Target kRemapOnOneCore("RemapQxQztoTiTf 1024 × 1024, one core",
                             TimesAsFastAs(1, "scipy_map_coordinates"),
                             [](State& state) { RemapOn(state, 1); });
const Target kRemap("RemapQxQztoTiTf 1024 × 1024", TimesAsFastAs(4, "scipy_map_coordinates"),
                    [](State& state) { RemapOn(state, omp_get_max_threads()); });

/// Disks with radii from 3 to 14 points, in cells of 32 × 32.
spectre ThousandSpots() {
    constexpr int kCell = 32;
    return ImageOf(kSide, kSide, [](spectrepoint& point, int i, int j) {
        // Numbers the 32 × 32 = 1024 cells row by row, of which the first 1000 get a disk. The
        // point i = 40, j = 70 is in cell 1 · 32 + 2 = 34, with radius 3 + 34 % 12 = 13. The
        // largest radius, 14, is less than half a cell, so disks never touch.
        const int spot = i / kCell * (kSide / kCell) + j / kCell;
        point.value =
            spot < 1000 && std::hypot(i % kCell - kCell / 2, j % kCell - kCell / 2) <= 3 + spot % 12;
    });
}

const Target kSpots("FindCentres3 1024 × 1024, 1,000 spots", {0.5, "scipy_thousand_fft2"}, [](State& state) {
    const spectre image = ThousandSpots();
    for (auto _ : state) {
        // The table is built anew in each iteration, so its making and the conversion back to an
        // image are part of the time.
        const Array2D<double> values = ValueTable(image);
        benchmark::DoNotOptimize(AnalyseSpots(values));
        benchmark::DoNotOptimize(ImageOfTable(values));
    }
});

}  // namespace
}  // namespace korvane
