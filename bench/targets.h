// Declaring speed targets. Each file of this folder lists its own; report.py measures and prints them.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "spectra/spectre.h"

namespace korvane {

using State = benchmark::State;

/// The time allowed: `factor` times that of `reference`, which is the name of a Reference below or of a
/// function in references/*.py.
struct Limit {
    double factor;
    std::string reference;
};

/// One copy is a memcpy of the points of a 2048 × 2048 spectrum between warm buffers.
inline Limit Copies(double count) {
    return {count, "copy"};
}
inline Limit TimesAsFastAs(double times, std::string reference) {
    return {1 / times, std::move(reference)};
}

/// Objects of these two are declared at namespace scope, and register themselves.
struct Target {
    Target(const std::string& name, const Limit& limit, const std::function<void(State&)>& body);
};
struct Reference {
    Reference(const std::string& name, const std::function<void(State&)>& body);
};

/// Runs `work` once, and adds a row for the most memory that it held. Call it before the timed loop.
void MeasurePeakMemory(State& state, double allowedBytes, const std::function<void()>& work);

/// A detector-like image with values of full precision; `noisy_image` in references/common.py is its twin.
spectre NoisyImage(int nx, int ny);

/// A path in memory, so that no flush to disk is timed. It is removed at the end of the run.
std::string ScratchPath(const std::string& name);

}  // namespace korvane
