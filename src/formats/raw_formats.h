// Two bare formats for exchange with other programs: an image as integers, and a volume as four columns.
#pragma once

#include <string>

#include "spectra/workspace.h"

namespace korvane {

/// The rounded values of the layer k = 0 as signed 32-bit little-endian integers, the second index varying
/// fastest, without a header. Values that do not fit are clamped (NaN to 0), and the user is told.
void SaveSigned32(const spectre& spectrum, const std::string& path, User& user);

/// A comment, nx, ny and nz on a line each, then lines "x y z value", the last index varying fastest.
spectre ReadFourColumns(const std::string& path);

}  // namespace korvane
