/*
 * Moves reflectivity maps between systems of axes in two ways. Remapped fills a new grid by
 * pulling values back: a GridRemap's function takes a result point to its place in the source, and
 * the value is interpolated there. Trigonometry that hangs on one coordinate alone is done
 * beforehand through termsOfX and termsOfY, and AlongY turns a function of one point into the loop
 * that sourcesOf points to. The three functions at the end interpolate nothing: they multiply the
 * coordinates by a constant and carry the values over. Helpers differ in the unit of their angles
 * and wavelengths, so each fits only the remaps whose axes use that unit.
 */
#include "spectra/reflectometry/remaps.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/angles.h"
#include "base/error.h"
#include "base/parallel.h"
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
constexpr int kColumnsAtATime = 32;

// The x of a PmPp point is Pi - Pf and its y is Pi + Pf, so (0.2, 1.0) comes back as Pi = 0.6 and
// Pf = 0.4.
MapPosition PiPfOf(MapPosition pmpp) {
    return {(pmpp.y + pmpp.x) / 2, (pmpp.y - pmpp.x) / 2};
}

/// The cosine and sine of an angle in degrees.
RemapTerms AngleTerms(double coordinate, double degrees) {
    const double radians = ToRadians(degrees);
    return {coordinate, std::cos(radians), std::sin(radians)};
}

RemapTerms AngleInDegrees(double angle, const RemapSetting& /*setting*/) {
    return AngleTerms(angle, angle);
}

/// Here P is k times an angle in degrees.
RemapTerms AngleOfP(double p, const RemapSetting& lambda) {
    return AngleTerms(p, p / lambda.waveNumber);
}

/// In place of a wavelength in Å, its wave number.
RemapTerms WaveNumberTerms(double wavelength, const RemapSetting& /*setting*/) {
    // The wave number goes into `coordinate`, where QxQzOfTof reads it as k; the cosine and sine
    // stay 0.
    return {WaveNumber(wavelength / kAngstromsInNanometre)};
}

// With equal angles the cosines cancel, so the specular line falls on Qx = 0. Both sets of terms
// must come from angles, and k sets the unit of the result.
MapPosition QxQzOf(const RemapTerms& incidence, const RemapTerms& exit, double k) {
    return {k * (exit.cosine - incidence.cosine), k * (incidence.sine + exit.sine)};
}

MapPosition QxQzOfAngles(const RemapTerms& incidence, const RemapTerms& exit, const RemapSetting& lambda) {
    return QxQzOf(incidence, exit, lambda.waveNumber);
}

// This works out both angles at each point, because on PmPp axes each P depends on x and y
// together and cannot be prepared once per column or row.
MapPosition QxQzOfPiPf(MapPosition p, const RemapSetting& lambda) {
    return QxQzOf(AngleOfP(p.x, lambda), AngleOfP(p.y, lambda), lambda.waveNumber);
}

// In a TOF map the wave number varies along x and the incidence is fixed, so the incidence terms
// are put together from the setting.
MapPosition QxQzOfTof(const RemapTerms& k, const RemapTerms& exit, const RemapSetting& incidence) {
    return QxQzOf({incidence.value, incidence.cosine, incidence.sine}, exit, k.coordinate);
}

// Uses small angles, unlike QxQzOf: Qz is about k(Ti + Tf) and Qx about k(Ti - Tf)(Ti + Tf) / 2,
// so 2Qx / Qz gives the difference in radians. The two directions are therefore not exact inverses
// of each other.
MapPosition TiTfOfQxQz(MapPosition q, const RemapSetting& lambda) {
    const double qz = q.y + kQzOffset;
    const double sum = qz / lambda.waveNumber;
    const double difference = 2 * q.x / qz;
    return {ToDegrees((sum + difference) / 2), ToDegrees((sum - difference) / 2)};
}

/// Here P is k times an angle in radians.
MapPosition TiTfOfPiPf(MapPosition p, const RemapSetting& lambda) {
    const double k = lambda.waveNumber;
    return {ToDegrees(p.x / k), ToDegrees(p.y / k)};
}

// Solves QxQzOf for k and the exit angle at a fixed incidence. Isolating the exit cosine and sine
// and setting the sum of their squares to 1 leaves 1 / 2k = (Qz sin Ti - Qx cos Ti) / |Q|². The
// wavelength is 2π / k, hence the 4π, and the exit sine is Qz / k - sin Ti. No small-angle step is
// involved. At Q = 0 the quotient is 0 / 0 and both results are NaN.
MapPosition TofOfQxQz(MapPosition q, const RemapSetting& incidence) {
    const double inverseOfTwoK = (incidence.sine * q.y - incidence.cosine * q.x) / (q.x * q.x + q.y * q.y);
    return {4 * kPi * inverseOfTwoK * kAngstromsInNanometre,
            ToDegrees(std::asin(2 * q.y * inverseOfTwoK - incidence.sine))};
}

/// Here P is k times the sine of an angle.
MapPosition TofOfPiPf(MapPosition p, const RemapSetting& incidence) {
    // Pi = k sin Ti gives k = Pi / sin Ti. The wavelength follows as 2π / k, and the exit sine as
    // Pf / k. A Pf too large for that k takes the sine beyond 1, and asin then returns NaN.
    return {incidence.sine * (2 * kPi / p.x) * kAngstromsInNanometre,
            ToDegrees(std::asin(incidence.sine * p.y / p.x))};
}

template <auto kOfPiPf>
MapPosition OfPmPp(MapPosition pmpp, const RemapSetting& setting) {
    return kOfPiPf(PiPfOf(pmpp), setting);
}

/// For a remap whose x and y are bound up in every term.
template <auto kOfPoint>
MapPosition AtPoint(const RemapTerms& x, const RemapTerms& y, const RemapSetting& setting) {
    return kOfPoint({x.coordinate, y.coordinate}, setting);
}

/// A remap's sourcesOf, which calls `kSourceOf(x, y, setting)` for each y: inlined, rather than called
/// through a pointer at every point.
template <auto kSourceOf>
void AlongY(const RemapTerms& x, std::span<const RemapTerms> y, const RemapSetting& setting,
            std::span<double> sourceX, std::span<double> sourceY) {
    // Both output spans must hold at least as many elements as `y`.
    for (std::size_t n = 0; n < y.size(); ++n) {
        const MapPosition source = kSourceOf(x, y[n], setting);
        sourceX[n] = source.x;
        sourceY[n] = source.y;
    }
}

std::vector<RemapTerms> TermsAlong(const UniformAxis& axis, const RemapSetting& setting,
                                   RemapTerms (*termsOf)(double, const RemapSetting&)) {
    std::vector<RemapTerms> terms(axis.size);
    ParallelFor(axis.size, kCostPerPoint, [&](int index) { terms[index] = termsOf(axis[index], setting); });
    return terms;
}

spectre WithScaledAxes(const spectre& source, double factor, const char* axisType) {
    // Both axes are checked before the result is built, x along the first row and y along the
    // first column. An empty source has no column 0 to read, hence the size of 0 for y.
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

// In these names the source's axes come first and the result's second, while the function inside
// runs backwards: kTiTfToQxQz holds TiTfOfQxQz, since it starts from a result point. Remaps that
// go through AtPoint need the default terms, because it reads the plain coordinates.
const GridRemap kTiTfToQxQz{AlongY<AtPoint<TiTfOfQxQz>>, "nm-1"};
const GridRemap kQxQzToTiTf{.sourcesOf = AlongY<QxQzOfAngles>,
                            .axisType = "nm-1",
                            .termsOfX = AngleInDegrees,
                            .termsOfY = AngleInDegrees};
const GridRemap kQxQzToPiPf{
    .sourcesOf = AlongY<QxQzOfAngles>, .axisType = "nm-1", .termsOfX = AngleOfP, .termsOfY = AngleOfP};
const GridRemap kQxQzToTof{.sourcesOf = AlongY<QxQzOfTof>,
                           .axisType = "nm-1",
                           .termsOfX = WaveNumberTerms,
                           .termsOfY = AngleInDegrees};
const GridRemap kQxQzToPmPp{AlongY<AtPoint<OfPmPp<QxQzOfPiPf>>>, "nm-1"};
// `findsHorizon` belongs only on a remap whose source has the exit angle as its y, since Remapped
// tests the sign of that y.
const GridRemap kTiTfToPmPp{
    .sourcesOf = AlongY<AtPoint<OfPmPp<TiTfOfPiPf>>>, .axisType = "au", .findsHorizon = true};
const GridRemap kTofToQxQz{.sourcesOf = AlongY<AtPoint<TofOfQxQz>>, .axisType = "nm-1", .findsHorizon = true};
const GridRemap kTofToPiPf{.sourcesOf = AlongY<AtPoint<TofOfPiPf>>, .axisType = "au", .findsHorizon = true};
const GridRemap kTofToPmPp{
    .sourcesOf = AlongY<AtPoint<OfPmPp<TofOfPiPf>>>, .axisType = "au", .findsHorizon = true};

RemapTerms CoordinateTerms(double coordinate, const RemapSetting& /*setting*/) {
    return {coordinate};
}

// The value is read both as an angle and as a wavelength, whichever it is. A remap must use only
// the members that suit its map: sine and cosine for TOF, waveNumber for the others.
RemapSetting::RemapSetting(double value)
    : value(value),
      sine(std::sin(ToRadians(value))),
      cosine(std::cos(ToRadians(value))),
      waveNumber(WaveNumber(value)) {}

RemappedMaps Remapped(const spectre& source, const GridRemap& remap, double setting, const UniformAxis& x,
                      const UniformAxis& y) {
    RequirePoints(source);
    const RemapSetting fixed(setting);
    // This has to pass before the interpolator is built on the source.
    RequireExtentInXAndY(source);
    const Interpolator2D valueAt(source);
    const std::vector<RemapTerms> xTerms = TermsAlong(x, fixed, remap.termsOfX);
    const std::vector<RemapTerms> yTerms = TermsAlong(y, fixed, remap.termsOfY);
    RemappedMaps maps{.whole = spectre::Unset(x.size, y.size)};
    if (remap.findsHorizon) maps.aboveHorizon = spectre::Unset(x.size, y.size);
    // A block of rows is filled a few columns at a time, which keeps the part of the source that it reads in
    // the cache. Each block says whether it found the source in a flag of its own: one flag that every thread
    // wrote would make them wait for each other.
    const auto fillRows = [&](std::size_t begin, std::size_t end) {
        bool covered = false;
        std::array<double, kColumnsAtATime> sourceX;
        std::array<double, kColumnsAtATime> sourceY;
        std::array<double, kColumnsAtATime> values;
        // With 70 points along y the passes take 32, 32 and 6, so the spans are cut to `count` and
        // the tail of the arrays is never read.
        for (int first = 0; first < y.size; first += kColumnsAtATime) {
            const auto count = static_cast<std::size_t>(std::min(y.size - first, kColumnsAtATime));
            const auto termsOfY = std::span(yTerms).subspan(first, count);
            const auto xs = std::span(sourceX).first(count);
            const auto ys = std::span(sourceY).first(count);
            for (auto i = static_cast<int>(begin); i < static_cast<int>(end); ++i) {
                remap.sourcesOf(xTerms[i], termsOfY, fixed, xs, ys);
                valueAt.ValuesAt(xs, ys, std::span(values).first(count));
                for (std::size_t n = 0; n < count; ++n) {
                    // Once one point is covered, the short circuit spares the remaining lookups in
                    // this block.
                    covered = covered || valueAt.Covers(xs[n], ys[n]);
                    const int j = first + static_cast<int>(n);
                    maps.whole(i, j) = {.mon = 1, .x = x[i], .y = y[j], .z = 0, .value = values[n]};
                    // Here ys[n] is the exit angle in the source. A NaN fails the comparison too,
                    // and so gives 0.
                    if (maps.aboveHorizon) {
                        (*maps.aboveHorizon)(i, j) = {
                            .mon = 1, .x = x[i], .y = y[j], .z = 0, .value = ys[n] >= 0 ? values[n] : 0};
                    }
                }
            }
        }
        return static_cast<int>(covered);
    };
    // Each block returned 1 if it met the source, so a count of 0 means that the whole grid missed
    // it.
    if (std::ranges::count(ParallelPartials(x.size, kCostPerPoint * y.size, fillRows), 1) == 0) {
        throw OperationError(
            Concat("No point of the new grid comes from \"", source.name, '"', CoverageText(source)));
    }
    maps.whole.typX = maps.whole.typY = remap.axisType;
    return maps;
}

// The factor is k·π/180, so P is k times the angle in radians, with no sine taken. At k = 40 per
// nm, 1° becomes about 0.698. PiPfAsTiTf applies the reciprocal factor.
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
