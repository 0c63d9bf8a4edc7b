// Pictures as 2D spectra: point (i, j) is the pixel of column i and row j.
#pragma once

#include <QImage>

#include "spectra/spectre.h"

namespace korvane {

/// Each pixel's colour number, red + 256 green + 65536 blue, less the smallest of them.
spectre ColourNumbers(const QImage& image);

/// 0 where the colour number is below the threshold, else 1.
spectre ThresholdOf(const QImage& image, int threshold);

}  // namespace korvane
