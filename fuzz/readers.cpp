// The first byte chooses a reader, and the rest is its file.

#include "formats/all_readers.h"
#include "fuzzing.h"
#include "support/spectra.h"

namespace korvane {
namespace {

/// The input stands in for the start of a longer sample, whose rest follows it.
constexpr std::size_t kLongestSeed = 10000;

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = AllReaders();
    return readers;
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const Reader& reader : Readers())
        seeds.push_back(static_cast<char>(seeds.size()) + reader.good.substr(0, kLongestSeed));
    return seeds;
}

void Try(const std::string& input) {
    if (input.empty()) return;
    const Reader& reader = Readers()[static_cast<unsigned char>(input[0]) % Readers().size()];
    WriteBytes(kReaderInput,
               input.substr(1) + reader.good.substr(std::min(kLongestSeed, reader.good.size())));

    spectlist list("2D");
    const spectre before = list.Store("input", Curve({1, 2, 3}));
    try {
        reader.read(list, kReaderInput, "input");
    } catch (const Error& error) {
        Check(std::string(error.what()).starts_with(kReaderInput), "an error names its file");
        Check(list.Names().size() == 1 && list.Get("input") == before, "a failed read changes nothing");
    }
}

}  // namespace korvane
