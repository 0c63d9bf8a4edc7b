// Degrees, radians and wave numbers.
#pragma once

#include <numbers>

namespace korvane {

inline constexpr double kPi = std::numbers::pi;

constexpr double ToRadians(double degrees) {
    return degrees * (kPi / 180);
}

constexpr double ToDegrees(double radians) {
    return radians * (180 / kPi);
}

// The result has the inverse of the wavelength's unit: a wavelength of 2 nm gives about 3.14 per
// nm.
constexpr double WaveNumber(double wavelength) {
    return 2 * kPi / wavelength;
}

}  // namespace korvane
