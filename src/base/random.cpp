/*
 * Scales the top 53 bits of a 64-bit draw, so 1.0 is never reached.
 */
#include "base/random.h"

#include <chrono>
#include <random>

namespace korvane {

double RandomUniform() {
    static std::mt19937_64 generator(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace korvane
