/*
 * Times formula evaluation, formula fits, a form-factor map and an induction map, each against a
 * reference that does comparable work in a simpler way. The plain loops here serve twice: as the
 * clock to beat and as the values that the library's results must match. The checks stand outside
 * the timed loops and turn a wrong result into a failed benchmark, so speed can't be bought with
 * accuracy. The map targets share one page-like struct, and the end-test target reuses the peak
 * fit whose time it is compared with.
 */
#include "base/angles.h"
#include "base/random.h"
#include "fitting/fits/formula_fit.h"
#include "fitting/magnetisation.h"
#include "fitting/scattering/form_factor_plots.h"
#include "numerics/minimise/stop_tests.h"
#include "spectra/point_formula.h"
#include "targets.h"

namespace korvane {
namespace {

/// Fails the benchmark unless the values agree within 10⁻¹² of the largest.
void RequireAgreement(State& state, const spectre& ours, const spectre& plain) {
    const auto [lowest, highest] = plain.MinMaxValue();
    // The larger of −lowest and highest is the largest magnitude, also for data below zero: values
    // from −3 to 2 allow a difference of 3·10⁻¹². A NaN on either side compares as false and so
    // fails the check.
    const auto agree = [allowed = 1e-12 * std::max(-lowest, highest)](const auto& a, const auto& b) {
        return std::abs(a.value - b.value) <= allowed;
    };
    // The ranges also count as unequal when their sizes differ. Only values are compared, not
    // coordinates.
    if (!std::ranges::equal(ours.data(), plain.data(), agree))
        state.SkipWithError("differs from the plain loops");
}

const Target kSumOfSquares("Formula's sum of squares 512 × 512", TimesAsFastAs(1, "numpy_sum_of_squares"),
                           [](State& state) {
                               // The formula is set up once, outside the loop, so only evaluations
                               // of the objective are timed.
                               const FormulaFit fit({"A*exp(-sqr(X-B)/C)*exp(-sqr(Y-B)/C)"},
                                                    NoisyImage(512, 512), Dimension::k2D);
                               for (auto _ : state)
                                   benchmark::DoNotOptimize(fit.FormulaObjective({50, 60, 8000}));
                           });

constexpr int kMapSide = 2048;
constexpr double kMapBytes = 1.0 * kMapSide * kMapSide * sizeof(spectrepoint);

/// The fitting page's default formula and start values.
const FormulaModel kMapModel{"A*exp(-sqr(X-B)/C)*exp(-sqr(Y-B)/C)", {50, 60, 8000}};

/// A list with a detector image, as the fitting page sees it.
struct MapToFit {
    MapToFit() { maps.Store("ACUP", NoisyImage(kMapSide, kMapSide)); }

    double Plot() { return PlotFormula(kMapModel, maps.Get("ACUP"), Dimension::k2D, output); }
    // One press of the page's fit: the simplex finds the parameters, then the fitted function and
    // the difference are written as spectra. The fit is built anew in each call, so its setup is
    // part of the time.
    double Fit() {
        FormulaFit fit(kMapModel, maps.Get("ACUP"), Dimension::k2D);
        const TVector fitted = fit.LancerFit({optSimplex, 1e-8, 10}).x;
        // This call takes the fit as an rvalue, so the fitted parameters are copied out first and
        // the fit isn't used again.
        return std::move(fit).ComputeFitSpectra(fitted, output);
    }

    spectlist maps{"2D"};
    // Members are initialised in the order of their declaration, so this must stay below the list
    // that it is given. Results written through it are found in that list by RequireFormulaOfMap.
    const FitOutput output{maps, {"FitFunc", "DiffFunc"}};
};

/// Fails the benchmark unless the results are the plain formula within 10⁻¹⁵ of the largest value, and data
/// − formula, at the data's coordinates.
void RequireFormulaOfMap(State& state, const spectlist& maps) {
    const auto data = maps.Get("ACUP").data();
    const auto function = maps.Get("FitFunc").data();
    const auto difference = maps.Get("DiffFunc").data();
    for (std::size_t n = 0; n < data.size(); ++n) {
        const auto [mon, x, y, z, value] = data[n];
        // The numbers repeat the start values of kMapModel and must change with them. At x = 160,
        // y = 60 the first exponent is −10000 / 8000 = −1.25 and the second is 0, which gives
        // about 14.3.
        const double plain =
            50 * std::exp(-(x - 60) * (x - 60) / 8000) * std::exp(-(y - 60) * (y - 60) / 8000);
        // The formula may differ by rounding, 10⁻¹⁵ of its peak of 50, but the difference must
        // equal data − function exactly, since it is one subtraction of the stored values.
        const bool agrees =
            std::abs(function[n].value - plain) <= 50e-15 && difference[n].value == value - function[n].value;
        const auto where = [&](const spectrepoint& point) {
            return point.mon == 1 && point.x == x && point.y == y && point.z == 0;
        };
        // The first bad point ends the check, so one error is reported and not millions.
        if (!agrees || !where(function[n]) || !where(difference[n]))
            return state.SkipWithError("differs from the plain formula");
    }
}

/// The same formula, typed into the image window's box.
const Reference kMiniParser("mini parser", [](State& state) {
    spectlist maps("2D");
    // The expression reads only the indices and no image, so the noise in F has no influence on
    // the result that replaces it.
    maps.Store("F", NoisyImage(kMapSide, kMapSide));
    for (auto _ : state) EvaluateExpression(maps, "F=50*exp(-sqr(i-60)/8000)*exp(-sqr(j-60)/8000)");
});

const Target kPlot("Fitting page's PLOT of 2048 × 2048", {3, "mini parser"}, [](State& state) {
    MapToFit page;
    // The two results, function and difference, take two maps' worth of points, which leaves half
    // a map for everything else. This first call also creates them, so the timed calls find them
    // in place.
    MeasurePeakMemory(state, 2.5 * kMapBytes, [&] { page.Plot(); });
    for (auto _ : state) page.Plot();
    RequireFormulaOfMap(state, page.maps);
});

/// The simplex evaluates about 70 sums of squares, each of which costs a little more than the mini parser.
/// The memory is measured on the first fit, which makes new results; later ones write over them.
const Target kMapFit("Formula fit of 2048 × 2048, 10 iterations", {120, "mini parser"}, [](State& state) {
    MapToFit page;
    MeasurePeakMemory(state, 2.5 * kMapBytes, [&] { page.Fit(); });
    for (auto _ : state) page.Fit();
});

/// A peak on a 1024 × 1024 detector with a little noise.
spectre NoisyPeak() {
    constexpr int kSide = 1024;
    spectre data(kSide, kSide);
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            // The squared distance from the centre at (500, 520), where the peak reaches 80 before
            // the noise is added.
            const double r2 = (i - 500) * (i - 500) + (j - 520) * (j - 520);
            data(i, j) = {.mon = 1,
                          .x = 1.0 * i,
                          .y = 1.0 * j,
                          .z = 0,
                          .value = 80 * std::exp(-r2 / 30000) + RandomUniform() - 0.5};
        }
    }
    return data;
}

/// The Levenberg fit of the peak's four parameters.
struct PeakFit {
    Minimum Run() const { return fit.LancerFit({optMarquardt, 1e-8, 1000}); }

    // The start values lie well off the peak that NoisyPeak makes with 80, 500, 520 and 30000, so
    // the fit has real steps to take.
    const FormulaFit fit{
        {"A*exp(-(sqr(X-B)+sqr(Y-C))/D)", {50, 480, 540, 20000}}, NoisyPeak(), Dimension::k2D};
};

const Reference kPeakFit("Levenberg fit of 1024 × 1024", [](State& state) {
    const PeakFit peak;
    for (auto _ : state) benchmark::DoNotOptimize(peak.Run());
});

/// The fit judges its end once, where it ends, and not at the end of each run: its share of the fit is that
/// of one judgement at the fit's end point.
const Target kPeakFitEndTest("End test of the Levenberg fit of 1024 × 1024",
                             {0.1, "Levenberg fit of 1024 × 1024"}, [](State& state) {
                                 const PeakFit peak;
                                 const Minimum found = peak.Run();
                                 // An error set before the loop makes the loop run no iterations,
                                 // so the end test is never timed at a point that isn't a minimum.
                                 if (found.reason != OptResConverged) state.SkipWithError("did not converge");
                                 const auto f = [&](const TVector& x) {
                                     return peak.fit.FormulaObjective(x);
                                 };
                                 for (auto _ : state)
                                     benchmark::DoNotOptimize(IsAtMinimum(f, found.x, found.value, 1e-8));
                             });

ScatteringModel Cylinders() {
    ScatteringModel model;
    model.values[kOmega] = 40;
    // Four distributed parameters give the 5⁴ = 625 samples that the target below names.
    for (const ParameterCode code : {kOmega, kChi, kRadius, kLength})
        model.distributions[code] = {true, 5, 5, 2};
    return model;
}

double PlainCylinderIntensity(const ObjectQ& q, double radius, double length) {
    // The small offsets here and in the next line keep both divisors from being zero at q = 0.
    // There sin(u)/u tends to 1 and j1(u)/u to 1/2, so the amplitude tends to πR²L, the cylinder's
    // volume: about 125.7 for radius 2 and length 10.
    const double across = radius * std::sqrt(q.b * q.b + q.c * q.c + 1e-10);
    const double along = length * (q.a + 1e-5) / 2;
    const double amplitude =
        std::sin(along) / along * 2 * kPi * radius * radius * length * j1(across) / across;
    return amplitude * amplitude;
}

spectre PlainCylinderMap() {
    const Population population = BuildModelDistributions(Cylinders());
    spectre map = QGrid().Map();
    for (spectrepoint& point : map.data()) {
        for (const auto& [frame, weight] : population.orientations) {
            // q is turned into the object's frame once for each orientation, and the loops over
            // radius and length reuse it.
            const ObjectQ q = frame(OnEwaldSphere(point.x, point.y, population.k0));
            for (const auto& radius : population[kRadius]) {
                for (const auto& length : population[kLength]) {
                    // The terms are added to the value, so the map must start from zeros.
                    point.value += weight * radius.weight * length.weight *
                                   PlainCylinderIntensity(q, radius.value, length.value);
                }
            }
        }
    }
    return map;
}

const Reference kPlainCylinders("plain cylinder loops", [](State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainCylinderMap());
});

const Target kCylinders("Cylinder map 201 × 201, 625 samples", TimesAsFastAs(10, "plain cylinder loops"),
                        [](State& state) {
                            spectre map;
                            for (auto _ : state)
                                map =
                                    PlotFormFactorDetector(Cylinders(), {}, Dimension::k2D, [](int, int) {});
                            // The plain map is computed once, after the timing, and compared with
                            // the map of the last iteration.
                            RequireAgreement(state, map, PlainCylinderMap());
                        });

spectlist RandomField() {
    spectlist volumes("3D");
    // The names share the prefix "m", by which the field is later built from the list.
    for (const char* name : {"mx", "my", "mz"}) {
        for (spectrepoint& cell : volumes.NewSpectrum(name, 40, 40, 10).data())
            cell.value = RandomUniform() - 0.5;
    }
    return volumes;
}

/// Bx on the grid of `mx`, which holds the interpolated Mx. The cells are of unit size.
spectre PlainInduction(const MagnetisationField& field, spectre mx) {
    // Each point still holds Mx while the dipoles are summed, and is overwritten with Bx only at
    // the end. The sum runs over all cells for each point; the argument is a copy, so the caller's
    // map stays as it was.
    for (spectrepoint& point : mx.data()) {
        Vector3 sum;
        for (std::size_t index = 0; index < field.x.size(); ++index) {
            const spectrepoint& cell = field.x.data()[index];
            const Vector3 m{cell.value, field.y.data()[index].value, field.z.data()[index].value};
            // The points lie in the plane z = 0, so the cell's own z is the distance in z.
            const Vector3 d{cell.x - point.x, cell.y - point.y, cell.z};
            const double r = GetNorm(d);
            // A cell at the point itself has no direction, and dividing by r would give NaN. The
            // term 2 Mx / 3 below stands for the field inside that cell.
            if (r == 0) continue;
            const Vector3 unit = d / r;
            // The dipole field without its 1/4π. A moment (1, 0, 0) at a distance of (2, 0, 0)
            // adds (3 − 1) / 8 = 0.25 to x.
            sum += (3 * GetDotProduct(unit, m) * unit - m) / (r * r * r);
        }
        // Only x is used below, so without this the compiler could drop the work for y and z and
        // make the reference too fast.
        benchmark::DoNotOptimize(sum);
        point.value = sum.x / (4 * kPi) + 2 * point.value / 3;
    }
    return mx;
}

const Reference kPlainInduction("plain dipole loops", [](State& state) {
    const spectlist volumes = RandomField();
    const spectre mx = ComputeInduction({volumes, "m"}, {})[0];
    for (auto _ : state) benchmark::DoNotOptimize(PlainInduction({volumes, "m"}, mx));
});

const Target kInduction("Induction of 40 × 40 × 10", TimesAsFastAs(8, "plain dipole loops"),
                        [](State& state) {
                            const spectlist volumes = RandomField();
                            std::array<spectre, 7> maps;
                            for (auto _ : state) maps = ComputeInduction({volumes, "m"}, {}, [](int, int) {});
                            // Map 0 is Mx, from which the plain loops start, and map 4 is the Bx
                            // that they must reproduce.
                            RequireAgreement(state, maps[4], PlainInduction({volumes, "m"}, maps[0]));
                        });

}  // namespace
}  // namespace korvane
