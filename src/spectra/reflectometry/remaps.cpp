#include "spectra/reflectometry/remaps.h"

#include <atomic>

#include "base/angles.h"
#include "base/error.h"
#include "base/text.h"
#include "spectra/interpolation.h"
#include "spectra/maps/box.h"

namespace korvane {
namespace {

constexpr double kAngstromsInNanometre = 10;
constexpr double kMilliradiansInRadian = 1000;
/// Keeps the line Qz = 0 from dividing by 0, in 1/nm.
constexpr double kQzOffset = 1e-6;
constexpr std::size_t kCostPerPoint = 50;

MapPosition PiPfOf(MapPosition pmpp) {
    return {(pmpp.y + pmpp.x) / 2, (pmpp.y - pmpp.x) / 2};
}

/// The angles are in degrees.
MapPosition QxQzOf(double incidence, double exit, double k) {
    const double in = ToRadians(incidence);
    const double out = ToRadians(exit);
    return {k * (std::cos(out) - std::cos(in)), k * (std::sin(in) + std::sin(out))};
}

MapPosition TiTfOfQxQz(MapPosition q, const RemapSetting& lambda) {
    const double qz = q.y + kQzOffset;
    const double sum = qz / WaveNumber(lambda.value);
    const double difference = 2 * q.x / qz;
    return {ToDegrees((sum + difference) / 2), ToDegrees((sum - difference) / 2)};
}

MapPosition QxQzOfTiTf(MapPosition angles, const RemapSetting& lambda) {
    return QxQzOf(angles.x, angles.y, WaveNumber(lambda.value));
}

/// Here P is k times an angle in degrees.
MapPosition QxQzOfPiPf(MapPosition p, const RemapSetting& lambda) {
    const double k = WaveNumber(lambda.value);
    return QxQzOf(p.x / k, p.y / k, k);
}

MapPosition QxQzOfTof(MapPosition tof, const RemapSetting& incidence) {
    return QxQzOf(incidence.value, tof.y, WaveNumber(tof.x / kAngstromsInNanometre));
}

/// Here P is k times an angle in radians.
MapPosition TiTfOfPiPf(MapPosition p, const RemapSetting& lambda) {
    const double k = WaveNumber(lambda.value);
    return {ToDegrees(p.x / k), ToDegrees(p.y / k)};
}

MapPosition TofOfQxQz(MapPosition q, const RemapSetting& incidence) {
    const double inverseOfTwoK = (incidence.sine * q.y - incidence.cosine * q.x) / (q.x * q.x + q.y * q.y);
    return {4 * kPi * inverseOfTwoK * kAngstromsInNanometre,
            ToDegrees(std::asin(2 * q.y * inverseOfTwoK - incidence.sine))};
}

/// Here P is k times the sine of an angle.
MapPosition TofOfPiPf(MapPosition p, const RemapSetting& incidence) {
    return {incidence.sine * (2 * kPi / p.x) * kAngstromsInNanometre,
            ToDegrees(std::asin(incidence.sine * p.y / p.x))};
}

template <auto kOfPiPf>
MapPosition OfPmPp(MapPosition pmpp, const RemapSetting& setting) {
    return kOfPiPf(PiPfOf(pmpp), setting);
}

spectre WithScaledAxes(const spectre& source, double factor, const char* axisType) {
    RequireFiniteAxis('x', WidthOf(source), [&](int i) { return factor * source(i, 0).x; });
    RequireFiniteAxis('y', source.empty() ? 0 : source.ny(), [&](int j) { return factor * source(0, j).y; });
    spectre result = ImageOf(WidthOf(source), source.ny(), [&](spectrepoint& point, int i, int j) {
        point.x = factor * source(i, j).x;
        point.y = factor * source(i, j).y;
        point.value = source(i, j).value;
    });
    result.typX = result.typY = axisType;
    return result;
}

}  // namespace

const GridRemap kTiTfToQxQz{TiTfOfQxQz, "nm-1"};
const GridRemap kQxQzToTiTf{QxQzOfTiTf, "nm-1"};
const GridRemap kQxQzToPiPf{QxQzOfPiPf, "nm-1"};
const GridRemap kQxQzToTof{QxQzOfTof, "nm-1"};
const GridRemap kQxQzToPmPp{OfPmPp<QxQzOfPiPf>, "nm-1"};
const GridRemap kTiTfToPmPp{.sourceOf = OfPmPp<TiTfOfPiPf>, .axisType = "au", .findsHorizon = true};
const GridRemap kTofToQxQz{.sourceOf = TofOfQxQz, .axisType = "nm-1", .findsHorizon = true};
const GridRemap kTofToPiPf{.sourceOf = TofOfPiPf, .axisType = "au", .findsHorizon = true};
const GridRemap kTofToPmPp{.sourceOf = OfPmPp<TofOfPiPf>, .axisType = "au", .findsHorizon = true};

RemapSetting::RemapSetting(double value)
    : value(value), sine(std::sin(ToRadians(value))), cosine(std::cos(ToRadians(value))) {}

RemappedMaps Remapped(const spectre& source, const GridRemap& remap, double setting, const UniformAxis& x,
                      const UniformAxis& y) {
    RequirePoints(source);
    const RemapSetting fixed(setting);
    RequireExtentInXAndY(source);
    const Interpolator2D valueAt(source);
    std::atomic<bool> covered = false;
    RemappedMaps maps;
    if (remap.findsHorizon) maps.aboveHorizon = ImageOnAxes(x, y, [](int, int) { return 0; });
    const auto sample = [&](int i, int j) {
        const MapPosition position = remap.sourceOf({x[i], y[j]}, fixed);
        if (valueAt.Covers(position.x, position.y)) covered.store(true, std::memory_order_relaxed);
        const double value = valueAt(position.x, position.y);
        if (maps.aboveHorizon && position.y >= 0) (*maps.aboveHorizon)(i, j).value = value;
        return value;
    };
    maps.whole = ImageOnAxes(x, y, sample, kCostPerPoint);
    if (!covered) {
        throw OperationError(
            Concat("No point of the new grid comes from \"", source.name, '"', CoverageText(source)));
    }
    maps.whole.typX = maps.whole.typY = remap.axisType;
    return maps;
}

spectre TiTfAsPiPf(const spectre& source, double lambda) {
    return WithScaledAxes(source, ToRadians(WaveNumber(lambda)), "nm-1");
}

spectre PiPfAsTiTf(const spectre& source, double lambda) {
    return WithScaledAxes(source, ToDegrees(1 / WaveNumber(lambda)), "°");
}

spectre VrpxAsPiPf(const spectre& source, double lambda) {
    return WithScaledAxes(source, WaveNumber(lambda) / kMilliradiansInRadian, "nm-1");
}

}  // namespace korvane
