/*
 * Fills the three lists of a workspace with computed sample spectra. Each one starts as a reset
 * grid, whose coordinates equal its indices, so a formula in x, y and z is in effect a formula in
 * the indices. The finished grid is then moved into its list under the name in its header.
 */
#include "spectra/start_spectra.h"

#include <cmath>

#include "base/random.h"

namespace korvane {
namespace {

// `spread` is a squared distance: with 10000, the bell falls to 1/e, about 0.37, at 100 points
// from the centre.
double Bell(double position, double centre, double spread) {
    return std::exp(-(position - centre) * (position - centre) / spread);
}

template <typename ValueAt>
void Add(spectlist& list, SpectrumHeader header, spectre grid, const ValueAt& valueAt) {
    // Replaces the whole header, so this must precede Store, which gets the name only through the
    // grid.
    grid.header() = std::move(header);
    for (spectrepoint& point : grid.data()) point.value = valueAt(point);
    list.Store(std::move(grid));
}

double Noise(const spectrepoint& /*point*/) {
    return RandomUniform();
}

void AddImages(spectlist& list) {
    const spectre grid(128, 128);
    // The braces fill name, comment, typX and typY in the order of declaration. The grid is passed
    // by value, so each call works on its own copy. The peak of 100 lies at (64, 64).
    Add(list, {"ACUP", "spectre upup", "raw", "raw"}, grid,
        [](const spectrepoint& p) { return 100 * Bell(p.x, 64, 10000) * Bell(p.y, 64, 10000); });
    // The centre x = 128 is one past the last index, so the largest value is at (127, 32), just
    // under 40.
    Add(list, {"ACDOWN", "spectre updown", "raw", "raw"}, grid,
        [](const spectrepoint& p) { return 40 * Bell(p.x, 128, 10000) * Bell(p.y, 32, 10000); });
    Add(list, {"RAND", "spectre updown", "raw", "raw"}, grid, Noise);
}

void AddCurves(spectlist& list) {
    const SpectrumHeader headers[] = {
        {"C1H", "curseur 1, coupe horizontale", "reflec", "single"},
        {"C1V", "réflectivité downdown", "reflec", "single"},
        {"C2H", "réflectivité downdown", "reflec", "single"},
        {"C2V", "réflectivité downdown", "reflec", "single"},
        {"PH", "projection horizontale", "raw", "raw"},
        {"PV", "projection verticale", "raw", "raw"},
    };
    for (const SpectrumHeader& header : headers) {
        Add(list, header, spectre(512), [](const spectrepoint&) { return 0.00001; });
    }
}

void AddVolumes(spectlist& list) {
    Add(list, {"data3D", "spectre updown", "raw", "raw", "lambda"}, spectre(64, 64, 64),
        [](const spectrepoint& p) {
            // The cosine term runs between 0 and 2 and repeats about every 31 layers; the peak of
            // 2 is at (32, 32, 31).
            return (std::cos((p.z - 31) / 5) + 1) * Bell(p.x, 32, 2000) * Bell(p.y, 32, 1000);
        });
    Add(list, {"rand", "spectre updown", "raw", "raw", "raw"}, spectre(16, 16, 16), Noise);
}

}  // namespace

void AddStartSpectra(Workspace& workspace) {
    AddImages(workspace.spectra2D);
    AddCurves(workspace.spectra1D);
    AddVolumes(workspace.spectra3D);
}

}  // namespace korvane
