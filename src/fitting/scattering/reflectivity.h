// Reflection from a flat substrate. Angles are in radians from the surface, unless a field says otherwise.
#pragma once

#include <complex>

#include "fitting/maps.h"
#include "fitting/scattering/model.h"
#include "fitting/scattering/q_grid.h"

namespace korvane {

struct GrazingIncidence {
    double substrate = 5.75;  ///< its scattering-length density, in 10⁻⁴ nm⁻²
    double thetaIn = 0.77;    ///< in degrees

    /// In nm⁻².
    double Nb() const { return substrate * 1e-4; }
    /// Throws OperationError unless the substrate's density is a finite number above 0 and the angle finite.
    void RequireSound() const;
    /// The omega of an object that stands upright on the surface.
    double uprightOmega() const { return 90 - thetaIn; }
};

struct FresnelIntensities {
    double R;
    double T;  ///< the intensity at the surface, which reaches 4 at the critical angle
};

struct FresnelAmplitudes {
    std::complex<double> r;
    std::complex<double> t;
};

/// In degrees.
double CriticalAngle(double refractiveIndex);
double RefractiveIndex(double wavelength, double Nb);

/// The square of the wave vector's normal component inside the substrate; negative below the critical angle.
double RefractedNormalSquared(double theta, double wavelength, double Nb);

FresnelIntensities ComputeFresnelRT(double theta, double wavelength, double Nb);
FresnelAmplitudes ComputeFresnelAmplitudes(double theta, double wavelength, double Nb);
/// |r|² and |t|², as a check of the amplitudes against ComputeFresnelRT.
FresnelIntensities SquaredFresnelAmplitudes(double theta, double wavelength, double Nb);

/// One ray of a beam that has a divergence and a band of wavelengths.
struct Ray {
    double deviation;
    double wavelength;
};

SamplesOf<Ray> RaysOf(const Population& population);

using FresnelRoutine = FresnelIntensities (*)(double theta, double wavelength, double Nb);

/// The curves R and T against qz, averaged over the beam's rays. Nb is checked as in GrazingIncidence.
std::array<spectre, 2> PlotRandT(const ScatteringModel& model, const QGrid& grid, double Nb,
                                 FresnelRoutine fresnel);

/// The specular spot: a Gaussian of those full widths whose height is the reflectivity, centred on the mirror
/// direction at x = k sin 2θ, y = 0, where x and y are kf's components across the beam as on the DWBA maps.
spectre PlotSpecularMap(const ScatteringModel& model, const QGrid& grid, const GrazingIncidence& incidence,
                        double dQx, double dQy, const Progress& progress = {});

}  // namespace korvane
