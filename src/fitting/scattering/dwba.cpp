#include "fitting/scattering/dwba.h"

#include "base/angles.h"
#include "fitting/scattering/form_factors.h"
#include "spectra/interpolation.h"

namespace korvane {
namespace {

/// How one ray reaches one point of the detector.
struct Path {
    double weight;
    double wavelength;
    double thetaIn;
    double thetaOut;
    double qb;  ///< the two components of q in the surface
    double qc;
    double structure;  ///< S at their length
};

class Experiment {
public:
    Experiment(const ScatteringModel& model, const GrazingIncidence& incidence,
               const spectre& structureFactor)
        : population((incidence.RequireSound(), BuildModelDistributions(model))),
          rays(RaysOf(population)),
          thetaIn_(ToRadians(incidence.thetaIn)),
          structure_(structureFactor) {}

    double PointCost() const {
        constexpr double kPathCost = 300;
        return rays.size() * (kPathCost + SizeAverageCost(population));
    }

    /// Calls `visit(path)` for each ray that leaves above the horizon on its way to that point.
    ///
    /// The beam runs along z and meets the surface at the angle `in`: the surface's normal is
    /// n = (cos in, 0, −sin in), and t = (sin in, 0, cos in) lies in it and in the plane of incidence. The
    /// exit angle is that of kf to the surface, and q = kf − ki has the components q·t and y along the
    /// surface, so that at the mirror direction q stands normal to it.
    template <typename Visit>
    void ForEachPath(const spectrepoint& point, const Visit& visit) const {
        for (const auto& [ray, weight] : rays) {
            const double k = WaveNumber(ray.wavelength);
            const double in = thetaIn_ + ray.deviation;
            const Vector3 q = OnEwaldSphere(point.x, point.y, k);
            const double out = std::asin((std::cos(in) * q.x - std::sin(in) * (q.z + k)) / k);
            if (!(out > 0)) continue;
            const double qc = std::sin(in) * q.x + std::cos(in) * q.z;
            visit(Path{weight, ray.wavelength, in, out, point.y, qc, structure_(std::hypot(qc, point.y))});
        }
    }

    const Population population;
    const SamplesOf<Ray> rays;

private:
    double thetaIn_;
    Interpolator1D structure_;
};

/// The normal component of the wave vector inside the substrate; 0 for an evanescent wave.
double RefractedNormal(double theta, double wavelength, double Nb) {
    return std::sqrt(MaxOf(RefractedNormalSquared(theta, wavelength, Nb), 0));
}

std::array<std::complex<double>, 4> SurfaceTerms(const Population& population, const Path& path, double Nb) {
    const double k = WaveNumber(path.wavelength);
    const double kzIn = -k * std::sin(path.thetaIn);
    const double kzOut = k * std::sin(path.thetaOut);
    const auto rIn = ComputeFresnelAmplitudes(path.thetaIn, path.wavelength, Nb).r;
    const auto rOut = ComputeFresnelAmplitudes(path.thetaOut, path.wavelength, Nb).r;
    // F is even along the axis, so two amplitudes serve the four terms.
    const double direct = FormFactorAmplitude(population, {kzOut - kzIn, path.qb, path.qc}).mean;
    const double mirrored = FormFactorAmplitude(population, {kzOut + kzIn, path.qb, path.qc}).mean;
    return {direct, rIn * mirrored, rOut * mirrored, rIn * rOut * direct};
}

}  // namespace

std::array<spectre, 2> PlotDwbaBuried(const ScatteringModel& model, const QGrid& grid,
                                      const GrazingIncidence& incidence, const spectre& structureFactor,
                                      const Progress& progress) {
    const Experiment experiment(model, incidence, structureFactor);
    const Population& population = experiment.population;
    const double Nb = incidence.Nb();
    return MapsOn<2>(grid.HalfMap(), experiment.PointCost(), progress, [&](const spectrepoint& point) {
        double intensity = 0;
        double transmission = 0;
        experiment.ForEachPath(point, [&](const Path& path) {
            const double both = path.weight * ComputeFresnelRT(path.thetaIn, path.wavelength, Nb).T *
                                ComputeFresnelRT(path.thetaOut, path.wavelength, Nb).T;
            const double qa = RefractedNormal(path.thetaIn, path.wavelength, Nb) +
                              RefractedNormal(path.thetaOut, path.wavelength, Nb);
            intensity += both * path.structure * FormFactorIntensity(population, {qa, path.qb, path.qc});
            transmission += both;
        });
        return std::array{population.norm * intensity, transmission};
    });
}

std::array<spectre, 6> PlotDwbaSurface(const ScatteringModel& model, const QGrid& grid,
                                       const GrazingIncidence& incidence, const spectre& structureFactor,
                                       const Progress& progress) {
    const Experiment experiment(model, incidence, structureFactor);
    const double lastK = WaveNumber(experiment.rays.back().value.wavelength);
    return MapsOn<6>(grid.HalfMap(), experiment.PointCost(), progress, [&](const spectrepoint& point) {
        std::array<double, 6> values{};
        experiment.ForEachPath(point, [&](const Path& path) {
            const double weight = experiment.population.norm * path.weight;
            std::complex<double> total;
            for (int map = 1; const auto& term : SurfaceTerms(experiment.population, path, incidence.Nb())) {
                values[map++] += weight * std::norm(term);
                total += term;
            }
            values.front() += weight * path.structure * std::norm(total);
        });
        values.back() = OnEwaldSphere(point.x, point.y, lastK).z;
        return values;
    });
}

}  // namespace korvane
