// What the fuzzers share. Each is started in an empty folder of its own, and first fills "corpus" there with
// seeds.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "base/memory.h"
#include "support/files.h"

namespace korvane {

/// Each fuzzer defines these two. Throwing Error is a right answer to bad input; anything else is a fault.
std::vector<std::string> Seeds();
void Try(const std::string& input);

inline void Check(bool holds, const char* claim) {
    if (holds) return;
    std::cerr << "It does not hold that " << claim << '\n';
    std::abort();
}

}  // namespace korvane

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    korvane::SetMemoryLimit(24e6);
    for (int number = 0; const std::string& seed : korvane::Seeds())
        korvane::WriteBytes("corpus/seed" + std::to_string(++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        korvane::Try({reinterpret_cast<const char*>(data), size});
    } catch (const korvane::Error&) {
    }
    return 0;
}
