#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <sstream>

#include "base/angles.h"
#include "base/text.h"
#include "fitting/fits/formula_fit.h"
#include "fitting/fits/sans_fit.h"
#include "fitting/scattering/form_factor_plots.h"
#include "numerics/minimise/stop_tests.h"
#include "support/files.h"
#include "support/spectra.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr TOptMethod kOfferedMethods[] = {optSimplex, optBFGS, optMarquardt, optDFP};
constexpr TOptMethod kEveryMethod[] = {optSimplex, optMarquardt,  optBFGS,
                                       optDFP,     optConjGradFR, optConjGradPR};

/// The mean of `f` over five samples around `centre`, a half width at half maximum apart.
double Smeared(double centre, double fwhm, const std::function<double(double)>& f) {
    const double step = 1.1774100225154747 * fwhm / 2;
    return (f(centre - 2 * step) + 8 * f(centre - step) + 16 * f(centre) + 8 * f(centre + step) +
            f(centre + 2 * step)) /
           34;
}

double SphereIntensity(double q, double radius) {
    return std::pow(4 * kPi * radius * radius * std::sph_bessel(1, q * radius) / q, 2);
}

/// y = A·(1 − exp(−B·x)), whose least squares 0.12455138894447805 lie at A = 238.942122, B = 5.50156452e-4
/// (scipy).
const spectre kSaturation =
    Curve({10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02, 44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78},
          {77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8, 378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0});

/// A pulse at every evaluation of the objective, so that the observer hears of everything a fit passes.
bool EveryEvaluation() {
    return true;
}

/// The values of a fit's objective at each point evaluated, and those that its observer was shown.
struct Watch {
    ScalarField Of(ScalarField f) {
        return [this, f = std::move(f)](const TVector& x) { return evaluated.emplace_back(f(x)); };
    }
    FitObserver Observer() {
        return [this](const Minimum& reached, int, int) { return shown.push_back(reached.value), true; };
    }

    std::vector<double> evaluated;
    std::vector<double> shown;
};

TEST(FitInRuns, EndsOnTheLowestPointEvaluatedAndShowsNoValueThatRises) {
    const FormulaFit unscaled({"A*(1-exp(-B*X))", {500, 1e-4}}, kSaturation, Dimension::k1D);
    const FormulaFit scaled({"A*(1-exp(-1e-4*B*X))", {500, 1}}, kSaturation, Dimension::k1D);
    int runs = 0;
    for (const auto& [fit, start] : {std::pair{&unscaled, TVector{500, 1e-4}}, {&scaled, {500, 1}}}) {
        for (const TOptMethod method : kEveryMethod) {
            for (const int iterations : {20, 200}) {
                Watch watch;
                const Minimum found =
                    FitInRuns(watch.Of([&](const TVector& x) { return fit->FormulaObjective(x); }), start,
                              {method, 1e-8, iterations, {}, EveryEvaluation}, watch.Observer());
                ++runs;
                const std::string where =
                    testing::PrintToString(std::tuple{fit == &scaled, int{method}, iterations});
                EXPECT_EQ(found.value, std::ranges::min(watch.evaluated)) << where;
                EXPECT_TRUE(std::ranges::is_sorted(watch.shown, std::greater<>())) << where;
                EXPECT_EQ(watch.shown.back(), found.value) << where;
                EXPECT_EQ(found.value, fit->FormulaObjective(found.x)) << where;
            }
        }
    }
    EXPECT_EQ(runs, 24);
}

TEST(FormulaFit, AStalledFitSaysSoAndAScaledOneReachesTheMinimum) {
    // B is so far below 1 that the derivative steps of 0.0015·(|B| + 1) find no slope: each run stops soon,
    // and the next goes on from the lowest of their probes, which takes it below the 181.76 where the
    // methods' own steps stall, but not to the minimum.
    const FormulaFit unscaled({"A*(1-exp(-B*X))", {500, 1e-4}}, kSaturation, Dimension::k1D);
    for (const TOptMethod method : {optBFGS, optDFP}) {
        const Minimum found = unscaled.LancerFit({method, 1e-8, 1000});
        EXPECT_EQ(found.reason, OptResZeroStep) << int{method};
        EXPECT_GT(found.value, 10) << int{method};
        EXPECT_LT(found.value, 181.76) << int{method};
    }
    // Written with B scaled to be of order 1, as the manual advises, every method reaches the minimum, and
    // says so where it stands within the tolerance of it: Levenberg stops 9e-9 of the value above.
    const FormulaFit scaled({"A*(1-exp(-1e-4*B*X))", {500, 1}}, kSaturation, Dimension::k1D);
    for (const auto& [method, reason] : {std::pair{optSimplex, OptResConverged},
                                         {optBFGS, OptResConverged},
                                         {optMarquardt, OptResSmallStep},
                                         {optDFP, OptResConverged}}) {
        const Minimum found = scaled.LancerFit({method, 1e-10, 10000});
        EXPECT_NEAR(found.value, 0.12455138894447805, 1e-8) << int{method};
        EXPECT_THAT(found.x, Pointwise(DoubleNear(2e-3), {238.942122, 5.50156452})) << int{method};
        EXPECT_EQ(found.reason, reason) << int{method};
    }
}

/// A least-squares problem with its published starts and certified least sum of squares.
struct Problem {
    std::string name;
    std::string formula;
    spectre data;
    std::vector<TVector> starts;
    double minimum = 0;
    TVector certified;
};

/// Reads a problem in the layout of the public nonlinear regression reference files: lines "b1 = start
/// start certified deviation", the "Residual Sum of Squares", and then the data under "Data:  y  x".
Problem ReadReferenceProblem(const std::string& name, const std::string& formula) {
    std::ifstream file(KORVANE_SOURCE_DIR "/tests/fitting/data/" + name + ".dat");
    Problem problem{name, formula, {}, {{}, {}}, 0, {}};
    const std::regex parameter(R"(\s*b\d+ =\s+(\S+)\s+(\S+)\s+(\S+).*)");
    const std::regex sum(R"(Residual Sum of Squares:\s+(\S+).*)");
    const std::regex table(R"(Data:\s+y\s+x.*)");
    std::vector<double> x, y;
    bool isData = false;
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isData) {
            double value = 0, at = 0;
            if (std::istringstream(line) >> value >> at) y.push_back(value), x.push_back(at);
        } else if (std::regex_match(line, match, parameter)) {
            problem.starts[0].push_back(std::stod(match[1]));
            problem.starts[1].push_back(std::stod(match[2]));
            problem.certified.push_back(std::stod(match[3]));
        } else if (std::regex_match(line, match, sum)) {
            problem.minimum = std::stod(match[1]);
        } else {
            isData = std::regex_match(line, table);
        }
    }
    problem.data = Curve(y, x);
    return problem;
}

/// How far the rounding of f can move its value at x: the largest change that a move of each parameter by
/// a few units of its last place makes, where any true change of f is far smaller.
double RoundingOf(const FormulaFit& fit, const TVector& x, double value) {
    constexpr double kUlps = 4 * std::numeric_limits<double>::epsilon();
    double rounding = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (const double sign : {-1.0, 1.0}) {
            TVector moved = x;
            moved[i] *= 1 + sign * kUlps;
            rounding = std::max(rounding, std::abs(fit.FormulaObjective(moved) - value));
        }
    }
    return rounding;
}

/// The least sums of squares of the published problems to more digits than the certified 11
/// (tests/references/least_squares_minima.py).
const std::map<std::string, double> kLeastSums{{"MGH10", 87.94585517085108},
                                               {"Chwirut2", 513.0480294068657},
                                               {"Lanczos3", 1.6117193593573174e-08},
                                               {"BoxBOD", 1168.0088765555524},
                                               {"MGH17", 5.4648946974829115e-05},
                                               {"saturation", 0.12455138894440512},
                                               {"scaled saturation", 0.12455138894440512}};

TEST(FitInRuns, EndsOnTheLowestPointItEvaluatedAndConvergedExactlyWithinTheToleranceOfTheMinimum) {
    // The published problems, of which the saturation curve is one (Misra1a); written scaled, it has the
    // same. Each is also started at its certified values.
    std::vector<Problem> problems{
        ReadReferenceProblem("MGH10", "A*exp(B/(X+C))"),
        ReadReferenceProblem("Chwirut2", "exp(-A*X)/(B+C*X)"),
        ReadReferenceProblem("Lanczos3", "A*exp(-B*X)+C*exp(-D*X)+E*exp(-M*X)"),
        ReadReferenceProblem("BoxBOD", "A*(1-exp(-B*X))"),
        ReadReferenceProblem("MGH17", "A+B*exp(-X*D)+C*exp(-X*E)"),
        {"saturation",
         "A*(1-exp(-B*X))",
         kSaturation,
         {{500, 1e-4}, {250, 5e-4}, {100, 1e-5}},
         0.12455138894,
         {238.94212918, 5.5015643181e-4}},
        {"scaled saturation",
         "A*(1-exp(-1e-4*B*X))",
         kSaturation,
         {{500, 1}, {250, 5}},
         0.12455138894,
         {238.94212918, 5.5015643181}},
    };
    const std::pair<int, double> budgets[] = {{1000, 1e-8}, {500, 1e-4},  {10000, 1e-10},
                                              {300, 1e-3},  {2000, 1e-6}, {20000, 1e-12}};
    struct Run {
        const Problem* problem;
        TVector start;
        TOptMethod method;
        int iterations;
        double tolerance;
        Minimum found;
    };
    std::vector<Run> runs;
    for (Problem& problem : problems) {
        EXPECT_NEAR(kLeastSums.at(problem.name), problem.minimum, 5e-11 * problem.minimum) << problem.name;
        problem.minimum = kLeastSums.at(problem.name);
        problem.starts.push_back(problem.certified);
        for (const TVector& start : problem.starts) {
            const FormulaFit fit({problem.formula, start}, problem.data, Dimension::k1D);
            for (const TOptMethod method : kEveryMethod) {
                for (const auto& [iterations, tolerance] : budgets) {
                    // The conjugate gradients, which no page offers, crawl through ten thousand iterations;
                    // and only a start at the minimum is worth so many.
                    const bool isConjugate = method == optConjGradFR || method == optConjGradPR;
                    if ((isConjugate && iterations > 1000) ||
                        (iterations > 10000 && start != problem.certified))
                        continue;
                    std::vector<double> shown;
                    const auto watch = [&](const Minimum& reached, int, int) {
                        return shown.push_back(reached.value), true;
                    };
                    const Minimum found =
                        fit.LancerFit({method, tolerance, iterations, {}, EveryEvaluation}, watch);
                    runs.push_back({&problem, start, method, iterations, tolerance, found});
                    // The observer hears of the lowest value after every evaluation, so a run that ends on it
                    // ends on no value above one it evaluated.
                    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>())) << problem.name;
                    EXPECT_EQ(found.value, shown.back()) << problem.name;
                }
            }
        }
    }

    int converged = 0, unknowable = 0;
    for (const auto& [problem, start, method, iterations, tolerance, found] : runs) {
        const std::string where = Concat(problem->name, " from ", testing::PrintToString(start), ", method ",
                                         int{method}, ", ", iterations, " iterations, tolerance ", tolerance);
        const bool isAtMinimum = found.value <= problem->minimum * (1 + tolerance);
        const bool isConverged = found.reason == OptResConverged;
        converged += isConverged;
        if (isConverged) {
            EXPECT_TRUE(isAtMinimum) << where << ": " << found.value;
        }
        if (isConverged || !isAtMinimum) continue;
        const FormulaFit fit({problem->formula, found.x}, problem->data, Dimension::k1D);
        if (RoundingOf(fit, found.x, found.value) >= tolerance * found.value) {
            ++unknowable;
            continue;
        }
        ADD_FAILURE() << where << ": " << found.value << " ends " << int{found.reason};
    }
    EXPECT_EQ(runs.size(), 600u);
    // Half the runs reach the minimum; so an end test that never says yes fails too.
    EXPECT_GE(converged, 290);
    // MGH10 from its certified values at 1E-12, where rounding moves its sum by 3.6e-12 of it.
    EXPECT_LE(unknowable, 1);
}

TEST(IsAtMinimum, PassesNoPointNearAPublishedMinimumThatLiesAboveItByMoreThanTheTolerance) {
    // Each point is the certified one with every parameter moved by ±d of itself, the signs in turn of the
    // bits of a counter: in a narrow valley even a move far below the tolerance can raise the sum of squares
    // by more than it.
    const Problem problems[] = {
        ReadReferenceProblem("MGH10", "A*exp(B/(X+C))"),
        ReadReferenceProblem("Chwirut2", "exp(-A*X)/(B+C*X)"),
        ReadReferenceProblem("Lanczos3", "A*exp(-B*X)+C*exp(-D*X)+E*exp(-M*X)"),
        ReadReferenceProblem("BoxBOD", "A*(1-exp(-B*X))"),
        ReadReferenceProblem("MGH17", "A+B*exp(-X*D)+C*exp(-X*E)"),
    };
    int judged = 0, passed = 0;
    for (const Problem& problem : problems) {
        const FormulaFit fit({problem.formula, problem.certified}, problem.data, Dimension::k1D);
        const ScalarField f = [&](const TVector& x) { return fit.FormulaObjective(x); };
        const double least = kLeastSums.at(problem.name);
        for (const double tolerance : {1e-3, 1e-4, 1e-6, 1e-8}) {
            for (const double d : {1e-8, 1e-7, 1e-6, 3e-6, 1e-5, 1e-4}) {
                for (unsigned signs = 0; signs < 8; ++signs) {
                    TVector x = problem.certified;
                    for (std::size_t i = 0; i < x.size(); ++i) x[i] *= 1 + ((signs >> (i % 3)) & 1 ? d : -d);
                    const double value = f(x);
                    ++judged;
                    if (!IsAtMinimum(f, x, value, tolerance)) continue;
                    ++passed;
                    EXPECT_LE(value, least * (1 + tolerance)) << problem.name << ", tolerance " << tolerance
                                                              << ", moved by " << d << ", signs " << signs;
                }
            }
        }
    }
    EXPECT_EQ(judged, 960);
    // About half of them stand within the tolerance of the minimum; so a test that never agrees fails too.
    EXPECT_GE(passed, 400);
}

TEST(FormulaFit, AFitAtItsMinimumSaysItConvergedAndNeverEndsAboveIt) {
    // The minima come from scipy's least_squares (tolerances 1e-15) and numpy's polyfit.
    const TVector atMinimum{238.94212918, 5.5015643181};
    const FormulaFit scaled({"A*(1-exp(-1e-4*B*X))", atMinimum}, kSaturation, Dimension::k1D);
    const FormulaFit line({"A*X+B", {100, -50}}, Curve({2.1, 3.9, 6.2, 7.8, 10.1, 12.0}, {1, 2, 3, 4, 5, 6}),
                          Dimension::k1D);
    // A valley so narrow that the curvature across it is lost unless the end test's differences are central.
    const Problem valley = ReadReferenceProblem("MGH10", "A*exp(B/(X+C))");
    const TVector certified{5.6096364710e-3, 6181.3463463, 345.22363462};
    const FormulaFit narrow({valley.formula, certified}, valley.data, Dimension::k1D);
    // A line that the data follow exactly, so that only rounding is left at the minimum.
    const FormulaFit exact({"A*X+B", {100, -50}}, Curve({2.5, 4.5, 6.5, 8.5, 10.5, 12.5}, {1, 2, 3, 4, 5, 6}),
                           Dimension::k1D);
    const struct {
        const FormulaFit& fit;
        TVector from;
        double minimum;
        std::vector<TOptMethod> methods;
        std::vector<double> tolerances;
        std::vector<int> budgets;
    } cases[] = {
        {scaled,
         atMinimum,
         0.12455138894439827,
         {optSimplex, optBFGS, optMarquardt, optDFP},
         {1e-6, 1e-8, 1e-10},
         {100, 1000, 10000}},
        {line, {100, -50}, 0.10704761904761848, {optBFGS, optDFP}, {1e-5}, {100}},
        {narrow, certified, valley.minimum, {optBFGS, optDFP}, {1e-8}, {100}},
        {exact, {100, -50}, 0, {optBFGS, optDFP}, {1e-8, 1e-10}, {100, 1000}},
    };
    for (const auto& [fit, from, minimum, methods, tolerances, budgets] : cases) {
        const double start = fit.FormulaObjective(from);
        for (const TOptMethod method : methods) {
            for (const double tolerance : tolerances) {
                for (const int budget : budgets) {
                    const std::string where =
                        testing::PrintToString(std::tuple{int{method}, tolerance, budget});
                    // The value at the end of each run; the observer also hears of the best point within one.
                    std::vector<double> ends{start};
                    int lastPosition = 0;
                    const auto atEachEnd = [&](const Minimum& reached, int position, int) {
                        if (position > lastPosition) ends.push_back(reached.value);
                        lastPosition = position;
                        return true;
                    };
                    const Minimum found =
                        fit.LancerFit({method, tolerance, budget, {}, EveryEvaluation}, atEachEnd);
                    EXPECT_TRUE(std::ranges::is_sorted(ends, std::greater<>()))
                        << where << testing::PrintToString(ends);
                    EXPECT_NEAR(found.value, minimum, 1e-9 * minimum + 1e-15) << where;
                    if (method != optSimplex && method != optMarquardt) {
                        EXPECT_THAT(found.reason, testing::AnyOf(OptResConverged, OptResSmallGrad)) << where;
                    }
                }
            }
        }
    }
}

TEST(FitInRuns, AStopEndsTheRunAtOnceOnTheBestPointEvaluated) {
    std::vector<std::pair<double, TVector>> evaluated;
    const ScalarField parabola = [&](const TVector& x) {
        evaluated.emplace_back(std::pow(x[0] - 3, 2), x);
        return evaluated.back().first;
    };
    // The observer is due at the 50th evaluation, well within the first run.
    const FitPulse atTheFiftieth = [&] { return evaluated.size() == 50; };
    std::vector<int> positions;
    Minimum told;
    const auto stop = [&](const Minimum& reached, int position, int) {
        positions.push_back(position);
        told = reached;
        return false;
    };
    // With no tolerance the simplex would go on until its 2,000 iterations.
    const Minimum found = FitInRuns(parabola, {1}, {optSimplex, 0, 20'000, {}, atTheFiftieth}, stop);
    EXPECT_THAT(positions, ElementsAre(0)) << "asked during the first run";
    EXPECT_EQ(evaluated.size(), 50);
    const auto& best = *std::ranges::min_element(evaluated, {}, &std::pair<double, TVector>::first);
    EXPECT_EQ(found.reason, OptResStopped);
    EXPECT_EQ(found.value, best.first);
    EXPECT_EQ(found.x, best.second);
    EXPECT_EQ(told.x, found.x);
}

TEST(FormulaFit, EachMethodRecoversTheParametersOfCurvesAndImages) {
    for (const double fwhm : {0.0, 3.0}) {
        const auto peak = [&](int i, int j) {
            return Smeared(9, fwhm,
                           [&](double b) { return 7 * std::exp(-((i - b) * (i - b) + j * j) / 20); }) +
                   2;
        };
        spectre data = Image(24, 6, peak);
        data(3, 0) = {0, 3, 0, 0, 1e6};
        data(4, 0) = {NAN, 4, 0, 0, NAN};
        FormulaModel model{"A*exp(-(sqr(X-B)+sqr(Y))/C)+D", {6, 10, 17, 1.5}};
        model.distributions[1] = {fwhm > 0, fwhm, 5, 2};

        for (const Dimension dimension : {Dimension::k1D, Dimension::k2D}) {
            for (const TOptMethod method : kOfferedMethods) {
                const Minimum found = FormulaFit(model, data, dimension).LancerFit({method, 1e-8, 3000});
                EXPECT_THAT(found.x, Pointwise(DoubleNear(2e-3), {7.0, 9.0, 20.0, 2.0}))
                    << "method " << int{method} << ", width " << fwhm;
            }
        }
    }
}

TEST(FormulaFit, PlotAndFitEndWriteTheSameSpectraWhereverTheyGo) {
    spectre data = Curve({5, 100, 9}, {1, 2, 3});
    data(1).mon = 0;
    data.typX = "q";
    TVector parameters(16);
    parameters[5] = 2;
    parameters[15] = 1;
    const FormulaModel model{"M*X+W", parameters};
    spectre function = Curve({3, 0, 7}, {1, 2, 3});
    function.name = "FitFunc";
    function.typX = "q";
    spectre difference = Curve({2, 0, 2}, {1, 2, 3});
    difference.name = "DiffFunc";

    spectre other = Curve({4, 4, 4, 4});
    other.comment = "kept nowhere";
    other.typY = "t";
    // Spectra of the result names that are absent, of another grid, or of the data's grid with other
    // contents.
    for (const spectre* before : std::initializer_list<const spectre*>{nullptr, &other, &data}) {
        for (const bool fit : {false, true}) {
            spectlist list("1D");
            list.Store("data", spectre(data));
            list.Store("hole", spectre(1));
            if (before) {
                list.Store("FitFunc", spectre(*before));
                list.Store("DiffFunc", spectre(*before));
            }
            list.DeleteByName("hole");
            const FitOutput output{list, {"FitFunc", "DiffFunc"}};
            const double sum =
                fit ? FormulaFit(model, data, Dimension::k1D).ComputeFitSpectra(parameters, output)
                    : PlotFormula(model, data, Dimension::k1D, output);
            const std::string which = Concat(fit ? "fit, " : "plot, ", before ? before->nx() : 0);
            EXPECT_EQ(sum, 8) << which;
            EXPECT_EQ(list.Get("FitFunc"), function) << which;
            EXPECT_EQ(list.Get("DiffFunc"), difference) << which;
            // A spectrum written in place keeps its slot; a new one takes the lowest free slot.
            EXPECT_EQ(list.IndexOfName("FitFunc"), before == &data ? 3 : 2) << which;
        }
    }
}

TEST(FormulaFit, AResultMayBeNamedLikeItsData) {
    spectlist list("2D");
    list.Store("data", Image(3, 2, [](int i, int j) { return 10 * i + j; }));
    const FormulaModel model{"A*X", {10}};
    EXPECT_EQ(PlotFormula(model, list.Get("data"), Dimension::k2D, {list, {"data", "residuals"}}), 1 + 1 + 1);
    EXPECT_EQ(ValuesOf(list.Get("data")), (std::vector<double>{0, 0, 10, 10, 20, 20}));
    EXPECT_EQ(ValuesOf(list.Get("residuals")), (std::vector<double>{0, 1, 0, 1, 0, 1}));
}

// What START FIT refuses, PLOT refuses too, and nothing is stored.
TEST(FormulaFit, APlotRefusesWhatLeavesItNoFiniteValueOrNoPoint) {
    spectlist list("1D");
    list.Store("data", Curve({1, 2, 3}, {1, 2, 3}));
    list.Store("none", spectre(0));
    const std::tuple<FormulaModel, const char*, const char*> refused[] = {
        {{"A*X", {NAN}}, "data", "Start value 1 is NAN"},
        {{"A*X+B", {1, INFINITY}}, "data", "Start value 2 is INF"},
        {{"A/0", {1}}, "data", "gives NaN or an infinity at every point"},
        {{"sqrt(-A)", {1}}, "data", "gives NaN or an infinity at every point"},
        {{"exp(1000*A)", {1}}, "data", "gives NaN or an infinity at every point"},
        {{"A*X", {1}}, "none", ""},
    };
    for (const auto& [model, data, message] : refused) {
        EXPECT_THAT(
            [&] {
                PlotFormula(model, list.Get(data), Dimension::k1D, {list, {"FitFunc", "DiffFunc"}});
            },
            testing::ThrowsMessage<OperationError>(testing::HasSubstr(message)))
            << model.formula;
        EXPECT_THAT(list.Names(), ElementsAre("data", "none")) << model.formula;
    }
    // A formula that is finite only on the last of many blocks is plotted.
    std::vector<double> x(1000);
    std::iota(x.begin(), x.end(), 0.0);
    list.Store("long", Curve(std::vector<double>(x.size(), 1), x));
    PlotFormula({"sqrt(X-998)"}, list.Get("long"), Dimension::k1D, {list, {"FitFunc", "DiffFunc"}});
    EXPECT_EQ(list.Get("FitFunc")(999).value, 1);
    EXPECT_TRUE(std::isnan(list.Get("FitFunc")(0).value));
}

TEST(FormulaFit, SumsALargeImageInManyBlocks) {
    const spectre data = Image(300, 301, [](int i, int j) { return 2 * i + j + 3; });
    FormulaFit fit({"A*X+Y"}, data, Dimension::k2D);
    EXPECT_EQ(fit.FormulaObjective({2}), 9 * 300 * 301);
    spectlist list("2D");
    const FitOutput output{list, {"FitFunc", "DiffFunc"}};
    EXPECT_EQ(std::move(fit).ComputeFitSpectra({2}, output), 9 * 300 * 301);
    EXPECT_EQ(list.Get("FitFunc")(299, 17).value, 615);
    EXPECT_EQ(PlotFormula({"A*X+Y", {2}}, data, Dimension::k2D, output), 9 * 300 * 301);
    EXPECT_EQ(list.Get("DiffFunc")(299, 17).value, 3);
}

TEST(FormulaFit, PlotAndFitEndGiveTheSameSpectraOfAMaskedImageWithASpread) {
    spectre data = Image(300, 301, [](int i, int j) { return 50 * std::sin(i * 0.1) + j; });
    for (int i = 0; i < 300; i += 7) data(i, i * 13 % 301).mon = i % 2 ? 0 : NAN;
    FormulaModel model{"A*exp(-sqr(X-B)/C)*exp(-sqr(Y-B)/C)", {50, 60, 8000}};
    model.distributions[1] = {true, 3, 5, 2};
    spectlist list("2D");
    const double plotted = PlotFormula(model, data, Dimension::k2D, {list, {"plotted", "plottedDiff"}});
    FormulaFit fit(model, data, Dimension::k2D);
    const double objective = fit.FormulaObjective(model.fitParams);
    EXPECT_EQ(std::move(fit).ComputeFitSpectra(model.fitParams, {list, {"fitted", "fittedDiff"}}), objective);
    // The plot sums in blocks of all points, the fit in blocks of those that count.
    EXPECT_NEAR(plotted, objective, 1e-13 * objective);
    for (const auto& [plot, fitEnd] : {std::pair{"plotted", "fitted"}, {"plottedDiff", "fittedDiff"}})
        EXPECT_TRUE(std::ranges::equal(list.Get(plot).data(), list.Get(fitEnd).data())) << plot;
    EXPECT_EQ(list.Get("fittedDiff")(7, 91), (spectrepoint{1, 7, 91, 0, 0}));
}

TEST(FormulaFit, MakesTenRunsOfATenthOfTheBudget) {
    // A run stops once it is past its share, and halves round to even: 25 gives runs of 2 + 1 iterations.
    const FormulaFit fit({"A*X+B", {100, 100}}, Curve({1, 3, 5}), Dimension::k1D);
    std::vector<int> positions;
    // With no pulse during a run, the observer hears of the fit at the end of each.
    const auto never = [] { return false; };
    const Minimum found =
        fit.LancerFit({optSimplex, 1e-8, 25, {}, never},
                      [&](const Minimum&, int position, int) { return positions.push_back(position), true; });
    EXPECT_EQ(found.iterations, 30);
    EXPECT_THAT(positions, ElementsAre(2, 5, 7, 10, 12, 15, 17, 20, 22, 25));
}

TEST(SansFit, RecoversTheRadiusAndItsWidthFromACurve) {
    spectlist curves("1D");
    for (int i = 1; spectrepoint & point : curves.NewSpectrum("data", 60).data()) {
        point.x = 0.005 * i++;
        point.value = 3 * Smeared(27, 4, [&](double radius) { return SphereIntensity(point.x, radius); });
    }
    ScatteringModel model{Shape::kSphere};
    model.values[kNorm] = 3;
    model.distributions[kRadius] = {true, 3, 5, 2};
    const SansFit fit(model, {{kRadius}, {kRadius, true}}, curves, "data", Dimension::k1D);
    for (const TOptMethod method : kOfferedMethods)
        EXPECT_THAT(fit.RunSansFit({method, 1e-8, 3000}).x, Pointwise(DoubleNear(1e-3), {27.0, 4.0}))
            << int{method};
}

TEST(SansFit, EveryMethodReachesTheMinimumOfASphereCurveWithASmallNorm) {
    spectlist curves("1D");
    for (int i = 1; spectrepoint & point : curves.NewSpectrum("data", 100).data()) {
        point.x = 0.005 * i++;
        point.value = 1e-4 * SphereIntensity(point.x, 10);
    }
    ScatteringModel model{Shape::kSphere};
    model.values[kRadius] = 9;
    model.values[kNorm] = 1.2e-4;
    const SansFit fit(model, {{kRadius}, {kNorm}}, curves, "data", Dimension::k1D);
    // The simplex shrinks only within a run, so the budget must go to a few long runs; and a norm far below
    // its derivative step of 0.0015 would mislead the Marquardt method's mixed derivatives.
    for (const TOptMethod method : kOfferedMethods) {
        const Minimum found = fit.RunSansFit({method, 1e-8, 300});
        EXPECT_NEAR(found.x[0], 10, 1e-5) << int{method};
        EXPECT_NEAR(found.x[1], 1e-4, 1e-9) << int{method};
    }
}

TEST(SansFit, AFittedWavelengthBendsTheEwaldSphere) {
    spectlist images("2D");
    const double k = 2 * kPi / 5;
    for (spectrepoint& point : images.NewSpectrum("data", 10, 10).data()) {
        point.x = 0.03 * (point.x + 1);
        point.y *= -0.02;
        point.value = SphereIntensity(2 * k * std::sin(std::asin(std::hypot(point.x, point.y) / k) / 2), 25);
    }
    ScatteringModel model{Shape::kSphere};
    model.values[kWavelength] = 4;
    EXPECT_NEAR(SansFit(model, {{kWavelength}}, images, "data", Dimension::k2D).RunSansFit({}).x[0], 5, 1e-4);
}

TEST(SansFit, AMapPlottedInTheDetectorBasisIsFittedBackToItsOwnParameters) {
    const auto spread = [](std::initializer_list<ParameterCode> codes) {
        ScatteringModel model{Shape::kDumbbell};
        for (const ParameterCode code : codes) model.distributions[code] = {true, 2, 5, 2};
        return model;
    };
    for (const ScatteringModel& model :
         {spread({kContrast1}), spread({kContrast2}), spread({kContrast1, kContrast2, kThickness, kOmega})}) {
        spectlist images("2D");
        images.Store("data", PlotFormFactorDetector(model, {4, 0.05}, Dimension::k2D));
        const MeasuredPoints points(images.Get("data"), Dimension::k2D);
        EXPECT_EQ(SansChiSquare2D(points, BuildModelDistributions(model)), 0);

        ScatteringModel start = model;
        start.values[kNorm] = 0.8;
        const SansFit fit(start, {{kNorm}}, images, "data", Dimension::k2D);
        EXPECT_NEAR(fit.RunSansFit({optMarquardt}).x[0], 1, 1e-9);
    }
}

TEST(SansFit, WeightsEachResidualByTheFourthPowerOfQ) {
    const Population points = BuildModelDistributions({Shape::kPoint});
    EXPECT_EQ(SansChiSquare1D({Curve({4}, {2}), Dimension::k1D}, points), 3 * 16 * 3 * 16);
    EXPECT_EQ(SansChiSquare2D({Image(2, 2, [](int, int) { return 2; }), Dimension::k2D}, points), 1 + 1 + 16);
}

}  // namespace
}  // namespace korvane
