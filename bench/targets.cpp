/*
 * Registers the benchmarks, supplies their shared tools and runs them. Targets and references are
 * global objects whose constructors register them before main starts; main then prepares the
 * environment, creates the application and runs what was registered.
 */
#include "targets.h"

#include <malloc.h>

#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/random.h"
#include "base/text.h"
#include "platform/application.h"

namespace korvane {
namespace {

void Register(const std::string& name, const std::function<void(State&)>& body) {
    // Wall time is used because CPU time of the main thread would miss the work of other threads.
    benchmark::RegisterBenchmark(name.c_str(), body)->Unit(benchmark::kMillisecond)->UseRealTime();
}

double StatusBytes(const std::string& key) {
    // Reads word by word up to the key and takes the number after it, which the kernel gives in
    // kB: "VmRSS: 2048 kB" gives 2,097,152. If the key is missing, the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

const Reference kCopy("copy", [](State& state) {
    const spectre source(2048, 2048);
    spectre destination(2048, 2048);
    for (auto _ : state) {
        std::memcpy(destination.data().data(), source.data().data(), source.data().size_bytes());
        // Makes the compiler treat the copied bytes as read, so the memcpy stays.
        benchmark::ClobberMemory();
    }
});

}  // namespace

Target::Target(const std::string& name, const Limit& limit, const std::function<void(State&)>& body) {
    Register(name, [limit, body](State& state) {
        state.SetLabel(Concat(limit.factor, ' ', limit.reference));
        body(state);
    });
}

Reference::Reference(const std::string& name, const std::function<void(State&)>& body) {
    Register("reference " + name, body);
}

void MeasurePeakMemory(State& state, double allowedBytes, const std::function<void()>& work) {
    // Gives free heap pages back to the system first. Otherwise the work could reuse pages that
    // are already counted in the starting size, and its peak would look too small.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    const double before = StatusBytes("VmRSS:");
    work();
    // The peak since the reset, less the resident size just before the work.
    state.counters["peak_bytes"] = StatusBytes("VmHWM:") - before;
    state.counters["allowed_bytes"] = allowedBytes;
}

spectre NoisyImage(int nx, int ny) {
    spectre image(nx, ny);
    for (spectrepoint& point : image.data()) point.value = 100 * RandomUniform();
    return image;
}

std::string ScratchPath(const std::string& name) {
    // Created on the first call and shared by all later ones; its destructor removes the folder
    // when the program ends.
    static const QTemporaryDir folder("/dev/shm/korvane-XXXXXX");
    return folder.path().toStdString() + '/' + name;
}

}  // namespace korvane

int main(int argc, char** argv) {
    // Takes the benchmark flags out of argv before the application sees it.
    benchmark::Initialize(&argc, argv);

    // The window benchmarks start the program, which must not touch the user's settings or log.
    const std::string home = korvane::ScratchPath("");
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.c_str());
    // Qt reads these variables when the application is constructed, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const korvane::Application application(argc, argv);
    std::filesystem::current_path(home);

    benchmark::RunSpecifiedBenchmarks();
}
