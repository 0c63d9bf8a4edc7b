// A population of like objects in a neutron beam. Lengths are in nm, angles in degrees, vectors q in nm⁻¹.
#pragma once

#include <array>

#include "fitting/distribution.h"
#include "fitting/vector3.h"

namespace korvane {

enum class Shape { kSphere, kDisc, kCylinder, kCone, kPoint, kDumbbell, kWall };

enum ParameterCode {
    kOmega,  ///< rotation of the object's axis away from the beam, about y
    kChi,    ///< its tilt towards y
    kRadius,
    kLength,
    kDiameter,   ///< of a dumbbell's ends
    kThickness,  ///< of a dumbbell's ends
    kContrast1,  ///< of a dumbbell's ends; also the nuclear contrast against the magnetic one
    kContrast2,  ///< of a dumbbell's bar
    kDivergence,
    kWavelength,
    kNorm,
    kOmegaM,  ///< azimuth of the magnetisation about the beam
    kChiM,    ///< its angle to the beam
    kContrastM,
    kParameterCount
};

struct ScatteringModel {
    Shape objectShape = Shape::kCylinder;
    std::array<double, kParameterCount> values{0, 0, 25, 100, 10, 2, 1, 1, 0, 1, 1, 0, 0, 1};
    std::array<Distribution, kParameterCount> distributions{};

    bool anyDistribution() const;
};

/// A scattering vector in an object's own frame: `a` along its axis, `b` and `c` across it.
struct ObjectQ {
    double a;
    double b;
    double c;
};

/// The axes of a turned object, in the laboratory's frame, where the beam runs along z.
struct ObjectFrame {
    ObjectFrame(double omega, double chi);

    ObjectQ operator()(const Vector3& q) const {
        return {GetDotProduct(q, a), GetDotProduct(q, b), GetDotProduct(q, c)};
    }

    Vector3 a;
    Vector3 b;
    Vector3 c;
};

/// A model with its distributions sampled.
struct Population {
    const Samples& operator[](ParameterCode code) const { return samples[code]; }

    Shape objectShape;
    std::array<Samples, kParameterCount> samples;
    SamplesOf<ObjectFrame> orientations;
    double k0;  ///< of the central wavelength
    double norm;
};

/// The parameter's word in messages: "omega", "radius", "lambda" and so on.
const char* ParameterWord(ParameterCode code);

/// Throws OperationError, naming the parameter, unless every value and width is a finite number and the
/// wavelength lies above 0.
void RequireSoundModel(const ScatteringModel& model);
/// Checks the model as RequireSoundModel does, and that no sample of the wavelength falls to 0 or below.
Population BuildModelDistributions(const ScatteringModel& model);

/// The scattering vector that a detector sees at (qx, qy): it ends on the Ewald sphere of radius k.
inline Vector3 OnEwaldSphere(double qx, double qy, double k) {
    return {qx, qy, std::sqrt(k * k - qx * qx - qy * qy) - k};
}

}  // namespace korvane
