/*
 * Turns raw detector maps, channel by row, into maps over wavelength, angle and Qz.
 * ProcessTrajectory averages the device's strokes, and InvertTrajectory makes such a mean a lookup
 * of time by position. MapLambda uses the rising one to turn channels into wavelengths, while
 * PlotTraj marks the falling one on the raw map. NormLambda divides by the white beam, CalcTi
 * replaces rows by angles, and MapQ needs a map with wavelengths along x and angles in degrees
 * along y.
 */
#include "fitting/quorin/processing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/error.h"
#include "base/rounding.h"
#include "base/text.h"
#include "spectra/cuts.h"
#include "spectra/interpolation.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

/// A neutron of 1 Å covers this many mm in 1 µs.
constexpr double kSpeedAtOneAngstrom = 3.956;
constexpr double kMicrosecondsPerMillisecond = 1000;
constexpr double kTrajectoryMark = 1e8;

/// How many channels after the start of its stroke the device passes a row.
class PassageChannel {
public:
    PassageChannel(const spectre& invertedTrajectory, const QuorinSetup& setup)
        : timeAt_(invertedTrajectory), setup_(setup) {
        // PlotTraj does not check the setup's lengths itself, so this is what keeps its channels
        // from a division by 0.
        if (setup.channelWidth == 0) throw OperationError("The channel width must not be 0");
    }

    // The row gives a position, which equals calibrationPosition at the calibration row, and the
    // inverted trajectory gives the time of that position. A time of 2 ms with channels of 100 µs
    // is channel 20.
    double operator()(double row) const {
        const double position =
            (setup_.calibrationRow - row) * setup_.pixelTravel + setup_.calibrationPosition;
        return timeAt_(position) * kMicrosecondsPerMillisecond / setup_.channelWidth;
    }

private:
    Interpolator1D timeAt_;
    QuorinSetup setup_;
};

/// `sourceOfRow(y)` gives that row's function from the new x to the old one.
template <typename SourceOfRow>
Remapped RemapRows(const spectre& source, const RegularGrid& grid, const SourceOfRow& sourceOfRow) {
    // The cut below reads the last row, so the source must have points before anything else
    // happens.
    RequirePoints(source);
    Remapped result{spectre::Unset(grid.Count(), source.ny()),
                    CutAlongX(source, source(0, source.ny() - 1).y)};
    // Each task writes only to its own row j of the result, so the rows need no lock.
    ParallelFor(source.ny(), 8 * (source.nx() + result.map.nx()), [&](int j) {
        const double y = source(0, j).y;
        const spectre row = CutAlongX(source, y);
        const Interpolator1D valueAt(row);
        const auto sourceX = sourceOfRow(y);
        // The mapping runs backwards, from each new x to the old x it comes from, so every point
        // of the new grid gets a value, however the two spacings differ.
        for (int i = 0; i < result.map.nx(); ++i) {
            result.map(i, j) = {.mon = 1, .x = grid[i], .y = y, .z = 0, .value = valueAt(sourceX(grid[i]))};
        }
    });
    return result;
}

/// The point-by-point sum of the strokes of one direction.
class StrokeSum {
public:
    void Add(double time, double position) {
        // The list grows only when a stroke outlasts all earlier ones of its direction; otherwise
        // the point is added to the sum at the same place in the stroke.
        if (length_ == sums_.size()) sums_.emplace_back();
        sums_[length_].first += time;
        sums_[length_++].second += position;
    }

    void EndStroke() {
        // The mean is cut to the shortest ended stroke, since later places lack a contribution
        // from that stroke.
        shortest_ = std::min(shortest_.value_or(length_), length_);
        length_ = 0;
    }

    spectre Mean(int periods) {
        constexpr std::size_t kLengthWithoutAStroke = 999;
        // When no stroke of this direction has ended, the mean has at least 999 points, filled up
        // with zeros. A trajectory that never falls thus gives a falling mean of 999 zero points.
        sums_.resize(shortest_.value_or(std::max(kLengthWithoutAStroke, sums_.size())));
        spectre mean(static_cast<int>(sums_.size()));
        for (int i = 0; i < mean.nx(); ++i) {
            mean(i).x = sums_[i].first / periods;
            mean(i).value = sums_[i].second / periods;
        }
        return mean;
    }

private:
    std::vector<std::pair<double, double>> sums_;
    std::size_t length_ = 0;
    std::optional<std::size_t> shortest_;
};

/// A length of 0, NaN or an infinity would put every point at NaN or at an infinite angle or wavelength.
void RequireLength(const char* what, double length) {
    if (!(length > 0 && std::isfinite(length)))
        throw OperationError(Concat(what, " must be a finite number above 0, not ", length));
}

/// Lengths that are each sound may still have a ratio beyond the range of numbers, as 1 over 1E-320.
void RequireFiniteScale(const char* what, double scale) {
    // A scale of 0 arises when a tiny ratio underflows, and would put all wavelengths or all rows
    // at one place.
    if (!std::isfinite(scale) || scale == 0)
        throw OperationError(Concat(what, " is ", scale, ": beyond the range of numbers"));
}

double ChannelsPerAngstrom(const QuorinSetup& setup) {
    RequireLength("The distance", setup.distance);
    RequireLength("The channel width", setup.channelWidth);
    // With the distance in mm and the channel width in µs, 7912 mm and 100 µs give 7912 / 100 /
    // 3.956 = 20 channels per Å.
    const double scale = setup.distance / setup.channelWidth / kSpeedAtOneAngstrom;
    RequireFiniteScale("The distance over the channel width", scale);
    return scale;
}

double AnglePerRow(const QuorinSetup& setup) {
    RequireLength("The distance", setup.distance);
    RequireLength("The pixel size", setup.pixelSize);
    // The reflected beam turns by twice the angle of the sample.
    const double angle = ToDegrees(setup.pixelSize / setup.distance) / 2;
    RequireFiniteScale("The pixel size over the distance", angle);
    return angle;
}

}  // namespace

// Both scales are computed only for their checks, and the results are dropped.
void RequireLengths(const QuorinSetup& setup) {
    ChannelsPerAngstrom(setup);
    AnglePerRow(setup);
}

// Time and position change places. A position must belong to one time for the lookup to be
// unambiguous, so this suits a single stroke rather than a whole trajectory, which passes the same
// positions again.
spectre InvertTrajectory(const spectre& trajectory) {
    RequirePoints(trajectory);
    spectre inverse(trajectory.nx());
    for (int i = 0; i < inverse.nx(); ++i) {
        inverse(i).x = trajectory(i).value;
        inverse(i).value = trajectory(i).x;
    }
    return inverse;
}

Remapped MapLambda(const spectre& raw, const spectre& invertedRising, const QuorinSetup& setup,
                   const RegularGrid& lambda) {
    const double channelsPerAngstrom = ChannelsPerAngstrom(setup);
    const PassageChannel passageOf(invertedRising, setup);
    return RemapRows(raw, lambda, [&](double row) {
        // The departure depends on the row alone, so it is found once per row; the channel then
        // grows linearly with the wavelength. At 20 channels per Å and a departure of 50, 4 Å lies
        // in channel 130.
        const double departure = passageOf(row) + setup.risingChannel;
        return [=](double wavelength) { return wavelength * channelsPerAngstrom + departure; };
    });
}

spectre NormLambda(const spectre& map, const spectre& whiteBeam) {
    RequirePoints(map);
    const Interpolator1D beamAt(whiteBeam);
    spectre result = spectre::Unset(map.nx(), map.ny());
    ForEachPoint(result, [&](spectrepoint& point, int i, int j, int /*k*/) {
        const spectrepoint& source = map(i, j);
        const double beam = beamAt(source.x);
        // Where the beam is 0, negative or NaN the result is 0, so no division there can spoil the
        // map.
        point = {.mon = 1, .x = source.x, .y = source.y, .z = 0, .value = beam > 0 ? source.value / beam : 0};
    });
    return result;
}

spectre CalcTi(const spectre& map, const QuorinSetup& setup) {
    RequirePoints(map);
    const double anglePerRow = AnglePerRow(setup);
    spectre result = spectre::Unset(map.nx(), map.ny());
    ForEachPoint(result, [&](spectrepoint& point, int i, int j, int /*k*/) {
        // Rows are taken from the last to the first because the angle falls as the row number
        // rises; y then ascends with j. With 3 rows, calibration row 1, 0.1° per row and a
        // calibration angle of 0.5°, j = 0 reads row 2 at 0.4° and j = 2 reads row 0 at 0.6°.
        const int row = map.ny() - 1 - j;
        const double angle = anglePerRow * (setup.calibrationRow - row) + setup.calibrationAngle;
        point = {.mon = 1, .x = map(i, row).x, .y = angle, .z = 0, .value = map(i, row).value};
    });
    return result;
}

Remapped MapQ(const spectre& map, const RegularGrid& qz) {
    return RemapRows(map, qz, [](double theta) {
        // Qz times λ is fixed by the row's angle, so it is computed once for each row. At 30° it
        // is 2π, and a Qz of 2 then reads the map at a wavelength of 3.14.
        return [qzTimesLambda = QzOf(theta, 1)](double q) { return qzTimesLambda / q; };
    });
}

spectre PlotTraj(const spectre& raw, const spectre& invertedFalling, const QuorinSetup& setup) {
    RequirePoints(raw);
    const PassageChannel passageOf(invertedFalling, setup);
    spectre marked(raw.nx(), raw.ny());
    ForEachPoint(marked,
                 [&](spectrepoint& point, int i, int j, int /*k*/) { point.value = raw(i, j).value; });
    for (int row = 0; row < raw.ny(); ++row) {
        const int channel = RoundToInt(setup.fallingChannel + passageOf(row));
        // The passage may fall outside the recorded channels, and such a row stays unmarked.
        if (marked.Contains(channel, row)) marked(channel, row).value = kTrajectoryMark;
    }
    return marked;
}

MeanTrajectories ProcessTrajectory(const spectre& trajectory) {
    RequirePoints(trajectory);
    StrokeSum up;
    StrokeSum down;
    bool rising = true;
    int periods = 1;
    double strokeStart = trajectory(0).x;
    for (int i = 0; i < trajectory.nx(); ++i) {
        const spectrepoint& point = trajectory(i);
        // The first point is compared with itself, so it can never end a stroke.
        const double previous = trajectory(std::max(i - 1, 0)).value;
        // Only a strict reversal ends a stroke, so equal neighbours stay in it. The values 0, 1,
        // 2, 1, 0, 1 split into a rise 0, 1, 2, a fall 1, 0 and a new rise from 1, which makes 2
        // periods.
        if (rising ? point.value < previous : point.value > previous) {
            (rising ? up : down).EndStroke();
            rising = !rising;
            // Times count from the first point after the turn, so that strokes from different
            // periods can be summed point by point.
            strokeStart = point.x;
            if (rising) ++periods;
        }
        (rising ? up : down).Add(point.x - strokeStart, point.value);
    }
    return {up.Mean(periods), down.Mean(periods)};
}

}  // namespace korvane
