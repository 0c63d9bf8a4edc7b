// A 1D spectrum as the 1D window plots it, and what is measured on the plotted points.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "spectra/spectre.h"

namespace korvane {

struct CurvePoint {
    double x;
    double y;

    bool operator==(const CurvePoint&) const = default;
};

struct PlottedSeries {
    std::string name;
    LargeArray<CurvePoint> points;
};

struct PlottedCurve {
    PlottedSeries real;
    PlottedSeries imaginary;  ///< nameless and empty unless the spectrum is complex
};

/// The row j = 0, its values multiplied by `factor`. typX decides which points are shown: a "reflec" curve
/// only those appended so far; a "raw", "TZKdir", "TZK" or "FFT" curve drops x ≤ 0 on a logarithmic X axis.
/// These five kinds also show their imaginary part, when "Complex" is their one parameter.
PlottedCurve PlotCurve(const spectre& spectrum, double factor, bool logarithmicX);

/// The sum of y over the points with lower < x ≤ upper, each bound within the grid tolerance of the points'
/// mean spacing.
double SumBetween(std::span<const CurvePoint> points, double lower, double upper);

/// The index of the first point nearest to x.
std::optional<std::size_t> NearestInX(std::span<const CurvePoint> points, double x);

}  // namespace korvane
