// Images of the VELM (128 × 128) and VELK (64 × 64) small-angle detectors: a text header of 256 bytes, then
// rows of big-endian 16-bit counts.
#pragma once

#include <string>

#include "spectra/workspace.h"

namespace korvane {

inline constexpr int kVelmSide = 128;
inline constexpr int kVelkSide = 64;

/// The fields of the header that have no place in a spectrum, blanks included.
struct DetectorHeader {
    std::string title;
    std::string sample;
    std::string date;
    std::string time;
    std::string code;  ///< the six characters that follow the sample's name
};

/// These set the monitor, the comment, typX, typY and the points' x, y and value, and keep the rest.
DetectorHeader ReadVelmDat(spectre& spectrum, const std::string& path);
DetectorHeader ReadVelkDat(spectre& spectrum, const std::string& path);

/// Writes the first 128 × 128 values under a fixed header, with 0 where the spectrum has none. The last row
/// comes first, so the image reads back mirrored in y. Values are truncated and clamped to 0..65535, NaN is
/// written as 0, and the user is told how many pixels were clamped and how many were not a number.
void WriteVelmDat(const spectre& spectrum, const std::string& path, User& user);

}  // namespace korvane
