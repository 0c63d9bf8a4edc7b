// The files of scans: a numbered series of curves, a list of reflections, and two plain text tables.
#pragma once

#include <string>

#include "spectra/workspace.h"

namespace korvane {

/// The files `prefix` + number + `ending`, for the numbers from `first` to `last`.
struct FileSeries {
    std::string prefix;
    std::string ending;
    int first;
    double step;
    int last;
};

/// An image with one binary curve along y for each x, which is the file's number less the first. It is as
/// wide as the first curve found. A missing file leaves zeros; it is noted in the logbook, as is a curve of
/// another length. Throws OperationError when the numbers make no series, or no file exists.
spectre ReadCurveSeries(const FileSeries& series, User& user);

struct HklGrid {
    ValueRange h;
    ValueRange k;
    ValueRange l;
    double step;
};

/// Bins lines "H K L value". A point's value is the mean of its lines, NaN without any, and its mon their
/// count.
spectre ReadHklList(const std::string& path, const HklGrid& grid);

/// Two header lines, then 2048 lines of 256 counts, the highest y first.
spectre ReadSpnImage(const std::string& path);

/// One position of a scan with a position-sensitive detector.
struct PsdStep {
    double position;
    double centreChannel;
    double channelWidth;
};

/// Adds a line for each channel i: position, position + width × (centre - i), the value and its square root.
/// Numbers have the user's decimal separator.
void AppendPsdStep(const spectre& curve, const std::string& path, const PsdStep& step);

}  // namespace korvane
