/*
 * A scattering vector is reduced to a few projections, each size's factor is averaged over its own
 * samples, and the averages are multiplied, which holds because the sizes are independent. The
 * average over orientations wraps around this and turns the laboratory's vector into each object's
 * frame first. Amplitudes are taken exactly at q, intensities slightly beside it.
 */
#include "fitting/scattering/form_factors.h"

#include <functional>

#include "base/angles.h"

namespace korvane {
namespace {

/// The part of a scattering vector that each kind of factor depends on.
struct Projections {
    // The whole vector serves the ball, the part across the axis the discs, and the part along the
    // axis the segments.
    double length;
    double radial;
    double axial;
    double normal;  ///< to a wall
};

// The offset moves the length and the radial and axial parts off 0 but leaves the normal one, so a
// wall at q.c = 0 relies on the limit in its segment.
Projections Project(const ObjectQ& q, double offset) {
    const double radialSquared = q.b * q.b + q.c * q.c + offset * offset;
    return {std::sqrt(q.a * q.a + radialSquared), std::sqrt(radialSquared), q.a + offset, q.c};
}

/// The Fourier transforms of a segment, a disc and a ball, each equal to its size at q = 0.
double Segment(double q, double length) {
    // Only x = 0 itself needs a case, as sin x / x stays accurate near it. The first zero is at q
    // * length = 2π.
    const double x = q * length / 2;
    return x == 0 ? length : length * std::sin(x) / x;
}

double Disc(double q, double radius) {
    const double x = q * radius;
    return kPi * radius * radius * (x == 0 ? 1 : 2 * j1(x) / x);
}

double Ball(double q, double radius) {
    // Below this, sin x − x·cos x has lost more digits than the series leaves out.
    constexpr double kSeriesLimit = 0.1;
    const double x = q * radius;
    const double x2 = x * x;
    // The series is 1 − x²/10 + x⁴/280 − …, nested. At x = 0.1 the first term left out is below
    // 10⁻¹⁸. It also covers x = 0, where the closed form would divide by 0.
    const double shape = std::abs(x) < kSeriesLimit
                             ? 1 - x2 / 10 * (1 - x2 / 28 * (1 - x2 / 54 * (1 - x2 / 88)))
                             : 3 * (std::sin(x) - x * std::cos(x)) / (x2 * x);
    return 4 * kPi / 3 * radius * radius * radius * shape;
}

template <double (*kFactor)(double, double)>
Moments AverageOf(double q, const Samples& sizes) {
    return Average(sizes, [q](double size) { return kFactor(q, size); });
}

/// A bar with a disc on each of its ends.
Moments Dumbbell(const Population& population, const Projections& q) {
    const Moments barSection =
        Average(population[kContrast2], std::identity()) * AverageOf<Disc>(q.radial, population[kRadius]);
    const Moments endSection =
        Average(population[kContrast1], std::identity()) *
        Average(population[kDiameter], [&](double diameter) { return Disc(q.radial, diameter / 2); });
    // The length is averaged outermost because the bar and the ends share it. The ends are centred
    // at ±(length + thickness) / 2, so 10 and 2 put them at ±6, and the pair of them gives the
    // factor 2·cos(6q).
    return Average(population[kLength], [&](double length) {
        const Moments bothEnds = Average(population[kThickness], [&](double thickness) {
            return 2 * std::cos(q.axial * (length + thickness) / 2) * Segment(q.axial, thickness);
        });
        return endSection * bothEnds + barSection * Segment(q.axial, length);
    });
}

Moments AmplitudeAt(const Population& population, const Projections& q) {
    const Samples& radii = population[kRadius];
    switch (population.objectShape) {
        case Shape::kSphere: return AverageOf<Ball>(q.length, radii);
        case Shape::kDisc: return AverageOf<Disc>(q.radial, radii);
        case Shape::kCylinder:
            return AverageOf<Disc>(q.radial, radii) * AverageOf<Segment>(q.axial, population[kLength]);
        case Shape::kDumbbell: return Dumbbell(population, q);
        // The radius samples serve as the wall's full width, not half of it.
        case Shape::kWall: return AverageOf<Segment>(q.normal, radii);
        case Shape::kCone:
        case Shape::kPoint: break;
    }
    // A cone and a point scatter alike at every q, whatever their sizes.
    return 1;
}

}  // namespace

Moments FormFactorAmplitude(const Population& population, const ObjectQ& q) {
    return AmplitudeAt(population, Project(q, 0));
}

double FormFactorIntensity(const Population& population, const ObjectQ& q) {
    constexpr double kOffset = 1e-5;
    // The shift is tiny: at q = 0 a disc of radius 100 has x = 0.001 and loses about 10⁻⁷ of its
    // amplitude.
    return AmplitudeAt(population, Project(q, kOffset)).meanSquare();
}

Moments OrientedAmplitude(const Population& population, const Vector3& q) {
    return Average(population.orientations,
                   [&](const ObjectFrame& frame) { return FormFactorAmplitude(population, frame(q)); });
}

double ModelIntensity1D(const Population& population, double q) {
    return population.norm * FormFactorIntensity(population, {0, 0, q});
}

double ModelIntensity2D(const Population& population, double qy, double qx) {
    const Vector3 q = OnEwaldSphere(qx, qy, population.k0);
    const auto intensity = [&](const ObjectFrame& frame) {
        return FormFactorIntensity(population, frame(q));
    };
    // The values averaged are mean squares already, so their mean is the intensity.
    return population.norm * Average(population.orientations, intensity).mean;
}

double SizeAverageCost(const Population& population) {
    constexpr double kFactorCost = 30;
    // Length and thickness multiply since the dumbbell nests them; the other averages stand side
    // by side.
    return kFactorCost * (population[kRadius].size() + population[kDiameter].size() +
                          population[kLength].size() * population[kThickness].size());
}

double OrientedAverageCost(const Population& population) {
    return population.orientations.size() * SizeAverageCost(population);
}

}  // namespace korvane
