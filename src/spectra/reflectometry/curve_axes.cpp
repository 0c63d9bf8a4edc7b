/*
 * Gives a reflectivity curve a wavelength axis in place, or makes a new curve against Q. TimeOf
 * turns a channel index into a time, which a constant scales to a wavelength, and AgainstQ accepts
 * either such wavelengths or those stored in x. Each axis is checked before a point is written.
 */
#include "spectra/reflectometry/curve_axes.h"

#include <cmath>

#include "base/angles.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

// The wavelength of a neutron that covers the instrument's flight path in one unit of time.
constexpr double kAngstromsPerTime = 0.00059;
constexpr double kNanometresPerTime = 0.000059;

double TimeOf(const TimeChannels& channels, int index) {
    return index * channels.width + channels.offset;
}

template <typename WavelengthAt>
spectre AgainstQ(const spectre& curve, double angle, const WavelengthAt& wavelengthAt) {
    const double qTimesLambda = std::sin(ToRadians(angle)) * 4 * kPi;
    const int last = curve.nx() - 1;
    // Point i reads from the other end: for wavelengths 2, 4 and 8 the divisors run 8, 4, 2, so Q
    // rises.
    const auto qAt = [&](int i) { return qTimesLambda / wavelengthAt(last - i); };
    // An angle of 0 makes every Q equal, so a curve of several points is refused here.
    RequireFiniteAxis('Q', WidthOf(curve), qAt);
    return CurveOf(WidthOf(curve), qAt, [&](int i) { return curve(last - i).value; });
}

}  // namespace

void SetWavelengthAxis(spectre& curve, const TimeChannels& channels, const std::string& type) {
    const auto wavelengthAt = [&](int i) { return TimeOf(channels, i) * kAngstromsPerTime; };
    RequireFiniteAxis('x', WidthOf(curve), wavelengthAt);
    ForEachPoint(curve, [&](spectrepoint& point, int i, int, int) { point.x = wavelengthAt(i); });
    curve.typX = type;
}

spectre WavelengthsAsQ(const spectre& curve, double angle) {
    return AgainstQ(curve, angle, [&](int i) { return curve(i).x; });
}

spectre ChannelsAsQ(const spectre& curve, const TimeChannels& channels, double angle) {
    return AgainstQ(curve, angle, [&](int i) { return TimeOf(channels, i) * kNanometresPerTime; });
}

}  // namespace korvane
