#include <gmock/gmock.h>

#include <ranges>

#include "numerics/minimise/brent.h"
#include "numerics/minimise/iteration_log.h"
#include "numerics/minimise/line_search.h"
#include "numerics/minimise/optimization.h"
#include "numerics/minimise/stop_tests.h"

namespace korvane {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr TOptMethod kMethods[] = {optSimplex, optMarquardt, optBFGS, optDFP, optConjGradFR, optConjGradPR};

double Rosenbrock(const TVector& x) {
    return 100 * std::pow(x[1] - x[0] * x[0], 2) + std::pow(1 - x[0], 2);
}

double Bowl(const TVector& x) {
    return std::pow(x[0] - 3, 2) + 2 * std::pow(x[1] + 1, 2) + (x[0] - 3) * (x[1] + 1);
}

TOptimization Minimiser(TOptMethod method, const ScalarField& f, const TVector& start) {
    TOptimization minimiser;
    minimiser.SetOptimizationMethod(method);
    minimiser.SetObjective([f](const TVector& x, const TVector&) { return f(x); });
    minimiser.SetVariableParameters(start);
    return minimiser;
}

/// The points at which a run evaluates its objective, and their values.
struct Evaluations {
    ScalarField Of(ScalarField f) {
        return [this, f = std::move(f)](const TVector& x) {
            points.push_back(x);
            values.push_back(f(x));
            return values.back();
        };
    }

    /// Whether the run's method stepped onto `x`, where f is `value`, on its way.
    bool Passed(const TVector& x, double value, double error = 1e-9) const {
        return std::ranges::any_of(std::views::iota(0u, points.size()), [&](std::size_t n) {
            return std::abs(values[n] - value) <= error &&
                   std::ranges::equal(points[n], x,
                                      [&](double a, double b) { return std::abs(a - b) <= error; });
        });
    }

    /// Whether `minimiser` ended on the lowest point evaluated.
    bool EndedOnTheLowest(const TOptimization& minimiser) const {
        const auto lowest = std::ranges::min_element(values) - values.begin();
        return minimiser.FinalValue() == values[lowest] && minimiser.VariableParameters() == points[lowest];
    }

    std::vector<TVector> points;
    std::vector<double> values;
};

TEST(Minimiser, EveryMethodFindsRosenbrocksMinimum) {
    for (const TOptMethod method : kMethods) {
        for (const bool soft : {true, false}) {
            SCOPED_TRACE(testing::Message() << "method " << int{method} << ", soft " << soft);
            TOptimization minimiser = Minimiser(method, Rosenbrock, {-1.2, 1});
            minimiser.SetSoftSearch(soft);
            // Ten runs, as a fit makes: with the soft search, DFP crawls here until it is restarted.
            minimiser.SetMaxIterations(1000);
            for (int run = 0; run < 10; ++run) minimiser.Recalculate();
            // Marquardt's plain central differences are off by h²·f‴/6 in this valley.
            const double error = method == optMarquardt ? 5e-3 : 1e-3;
            EXPECT_THAT(minimiser.VariableParameters(), Pointwise(DoubleNear(error), {1.0, 1.0}));
            EXPECT_EQ(minimiser.FinalValue(), Rosenbrock(minimiser.VariableParameters()));
            EXPECT_THAT(minimiser.StopReason(), testing::Not(testing::AnyOf(OptResNotFound, OptResMaxIter)));
        }
    }
}

TEST(Minimiser, TheGradientMethodsTakeTheirOwnPaths) {
    // After twelve iterations, worked out with numpy and the exact gradient.
    const std::pair<TOptMethod, TVector> cases[] = {{optBFGS, {0.024475495, -0.006421129}},
                                                    {optDFP, {-0.356062641, 0.126790621}},
                                                    {optConjGradFR, {-1.024422341, 1.057246571}},
                                                    {optConjGradPR, {-0.748212808, 0.564231610}}};
    // The run ends on the lowest point evaluated, which may be a derivative probe beside the method's own.
    for (const auto& [method, expected] : cases) {
        Evaluations evaluations;
        TOptimization minimiser = Minimiser(method, evaluations.Of(Rosenbrock), {-1.2, 1});
        minimiser.SetMaxIterations(11);
        minimiser.Recalculate();
        EXPECT_TRUE(evaluations.Passed(expected, Rosenbrock(expected), 1e-6)) << int{method};
        EXPECT_TRUE(evaluations.EndedOnTheLowest(minimiser)) << int{method};
    }
}

TEST(Minimiser, TheSimplexAndMarquardtTakeTheirOwnPaths) {
    // Worked out by a plain reading of each method's steps in Python; Marquardt's line minimum by scipy's
    // fminbound. The simplex's zero start components begin at 0.0025.
    const ScalarField valleys = [](const TVector& x) { return std::abs(x[0] - 1) + 2 * std::abs(x[1] + 2); };
    const struct {
        TOptMethod method;
        ScalarField f;
        TVector start;
        int maxIterations;
        TVector x;
        double value;
        int iterations;
    } cases[] = {
        {optSimplex, Bowl, {1, 2}, 5, {2.6, -1.9}, 2.14, 6},
        {optSimplex, Bowl, {1, 2}, 20, {3.044248199462884, -1.0168777465820358}, 0.0017808099178360844, 21},
        {optSimplex,
         Rosenbrock,
         {-1.2, 1},
         39,
         {0.24853981018067228, 0.04232435226438937},
         0.6025136619924246,
         40},
        {optSimplex, valleys, {0, 0}, 39, {0.9977647813316362, -2.000161823658286}, 0.002558865984935599, 40},
        {optMarquardt,
         Rosenbrock,
         {-1.2, 1},
         3,
         {-0.784963257642044, 0.5861828694170119},
         3.2760005339094374,
         4},
        {optMarquardt,
         Rosenbrock,
         {-1.2, 1},
         8,
         {0.06765337957961445, -0.02997975785814715},
         0.9886870321493075,
         9},
    };
    // Each run passes through the method's own point, and ends there or on a lower point that it evaluated
    // (a probe of a derivative or of the end test).
    for (const auto& [method, f, start, maxIterations, x, value, iterations] : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int{method} << ", limit " << maxIterations);
        Evaluations evaluations;
        TOptimization minimiser = Minimiser(method, evaluations.Of(f), start);
        minimiser.SetMaxIterations(maxIterations);
        minimiser.Recalculate();
        EXPECT_TRUE(evaluations.Passed(x, value));
        EXPECT_TRUE(evaluations.EndedOnTheLowest(minimiser));
        EXPECT_LE(minimiser.FinalValue(), value);
        EXPECT_EQ(minimiser.IterationsDone(), iterations);
        EXPECT_EQ(minimiser.StopReason(), OptResMaxIter);
    }
    // Run to its end, the simplex stops on its size.
    Evaluations evaluations;
    TOptimization minimiser = Minimiser(optSimplex, evaluations.Of(Bowl), {1, 2});
    minimiser.Recalculate();
    EXPECT_EQ(minimiser.StopReason(), OptResConverged);
    EXPECT_EQ(minimiser.IterationsDone(), 68);
    EXPECT_TRUE(evaluations.Passed({3.000000011899594, -0.9999999992006463},
                                   Bowl({3.000000011899594, -0.9999999992006463})));
    EXPECT_TRUE(evaluations.EndedOnTheLowest(minimiser));
}

TEST(IterationLog, ShowsOneSignificantDigitWithTheTolerancesDecimals) {
    const struct {
        double tolerance;
        int iteration;
        double value;
        const char* line;
    } cases[] = {
        {1e-8, 7, 0.0345, "0007      0.03000000"}, {1e-8, 12345, -0.0345, "12345      -0.03000000"},
        {1e-8, 0, 0.96, "0000      1.00000000"},   {1e-8, 0, 9.6, "0000      1E1"},
        {1e-8, 0, 12345, "0000      1E4"},         {1e-3, 0, 0.00004, "0000      0.000"},
        {1e-5, 0, 0.0004, "0000      0.00040"},
    };
    for (const auto& [tolerance, iteration, value, line] : cases) {
        std::vector<std::string> lines;
        IterationLog([&](const std::string& each) { lines.push_back(each); }, "Method", "Columns", tolerance)
            .Write(iteration, {value});
        EXPECT_THAT(lines, ElementsAre("Method", "Columns", line));
    }
}

TEST(Minimiser, ALimitOfZeroAllowsOneIterationWhichIsLogged) {
    // f = 2(x − 3)² from 8. The simplex has 8.4 and 8; the first quasi-Newton value is 50; the conjugate
    // gradient's step of 1/32 is doubled once, to f(7.9375) = 48.8; Newton's step lands on the minimum.
    const std::pair<TOptMethod, std::vector<std::string>> cases[] = {
        {optSimplex, {"Simplex", "Iteration Fun", "0000      5E1"}},
        {optDFP, {"BFGS", "Iteration Fun", "0001      5E1"}},
        {optConjGradPR, {"ConjGrad", "Iteration Fun", "0001      5E1"}},
        {optMarquardt,
         {"Marquardt", "Iteration Fun                Lambda", "0001      5E1  0.030", "0002      0.040"}},
    };
    for (const auto& [method, expected] : cases) {
        auto minimiser = Minimiser(method, [](const TVector& x) { return 2 * std::pow(x[0] - 3, 2); }, {8});
        std::vector<std::string> log;
        minimiser.SetVerbose([&](const std::string& line) { log.push_back(line); });
        minimiser.SetMaxIterations(0);
        minimiser.SetTolerance(1e-3);
        minimiser.SetLambda0(0.028);
        minimiser.Recalculate();
        EXPECT_EQ(log, expected);
        EXPECT_EQ(minimiser.StopReason(), OptResMaxIter);
        EXPECT_EQ(minimiser.IterationsDone(), method == optMarquardt ? 2 : 1);
    }
}

TEST(Minimiser, NeverConvergesOnNaN) {
    const ScalarField undefined = [](const TVector& x) { return std::sqrt(-1 - x[0] * x[0]); };
    const ScalarField constant = [](const TVector&) { return 1.0; };
    for (const TOptMethod method : kMethods) {
        for (auto minimiser : {Minimiser(method, undefined, {1, 2}), Minimiser(method, constant, {NAN, 2})}) {
            minimiser.Recalculate();
            EXPECT_EQ(minimiser.StopReason(), OptResNotFound) << int{method};
        }
    }
}

TEST(Minimiser, TheSimplexEvaluatesItsVerticesAgainAfterAShrink) {
    // From 21 and 20, the reflection (19) and the contraction (20.5) both fail: the simplex shrinks.
    TVector visited;
    const auto spiky = [&](const TVector& x) {
        visited.push_back(x[0]);
        return x[0] == 20 ? 0 : x[0] == 21 ? 1 : 2.0;
    };
    MinimizeSimplex(spiky, {20}, {.MaxIterations = 0, .JudgeTheEnd = false});
    EXPECT_THAT(visited, ElementsAre(21, 20, 19, 20.5, 20.5));

    visited.clear();
    MinimizeSimplex(spiky, {0}, {.MaxIterations = 0});
    EXPECT_EQ(visited[0], 0.0025);
}

TEST(Minimiser, LeavesTheInverseHessianUnlessItIsSingular) {
    const TVector inverse{4 / 7.0, -1 / 7.0, -1 / 7.0, 2 / 7.0};
    for (const TOptMethod method : {optBFGS, optDFP, optMarquardt}) {
        TOptimization minimiser = Minimiser(method, Bowl, {0, 0});
        minimiser.SetSoftSearch(false);
        minimiser.Recalculate();
        EXPECT_THAT(minimiser.Covariance().elements, Pointwise(DoubleNear(1e-3), inverse)) << int{method};
        if (method != optMarquardt) continue;

        minimiser.SetObjective([](const TVector& x, const TVector&) { return std::pow(x[0] - 9, 2); });
        minimiser.Recalculate();
        EXPECT_EQ(minimiser.StopReason(), OptResSingular);
        EXPECT_THAT(minimiser.Covariance().elements, Pointwise(DoubleNear(1e-3), inverse));
    }
}

TEST(Minimiser, MarquardtGivesUpWhenNoDampingHelps) {
    // The derivatives point uphill, and a damping of 0 must still be able to grow.
    Evaluations evaluations;
    TOptimization minimiser = Minimiser(optMarquardt, evaluations.Of(Bowl), {1, 1});
    minimiser.SetLambda0(0);
    minimiser.SetTolerance(1e-14);
    minimiser.SetJacobianFunction([](const ScalarField& f, const TVector& x, TMatrix* hessian) {
        return Along({0, 0}, -1, NumericJacobian(f, x, hessian));
    });
    minimiser.Recalculate();
    EXPECT_EQ(minimiser.StopReason(), OptResBigLambda);
    // Every step was rejected, so the run ends where it began, or on a lower probe of the derivatives.
    EXPECT_LT(minimiser.FinalValue(), Bowl({1, 1}));
    EXPECT_TRUE(evaluations.EndedOnTheLowest(minimiser));
}

TEST(Minimiser, ALineSearchThatFindsNoStepHasConvergedOnlyAtTheMinimum) {
    // The gradient points uphill, so no step lowers the objective and the point never moves. The bowl's
    // minimum 0 lies at (3, −1): 2e-8 from it the gradient is above its tolerance, and Newton's step would
    // remove all of the value, but the parameters are as good as the tolerance of 1e-8 can tell. A third
    // parameter that the bowl ignores has no say.
    const struct {
        TVector start;
        std::vector<bool> unused;
        TOptStopReason reason;
    } cases[] = {
        {{1, 1}, {}, OptResZeroStep},
        {{3 + 2e-8, -1}, {}, OptResConverged},
        {{3 + 2e-8, -1, 7}, {false, false, true}, OptResConverged},
        // Unless it is known not to be read, a parameter that does not change f shows no minimum.
        {{3 + 2e-8, -1, 7}, {}, OptResZeroStep},
    };
    for (const auto& [start, unused, reason] : cases) {
        for (const TOptMethod method : {optBFGS, optDFP, optConjGradFR, optConjGradPR}) {
            Evaluations evaluations;
            TOptimization minimiser = Minimiser(method, evaluations.Of(Bowl), start);
            minimiser.SetUnusedParameters(unused);
            minimiser.SetGradientFunction([](const ScalarField& f, const TVector& x) {
                return Along(TVector(x.size()), -1, NumericGradRichardson(f, x));
            });
            minimiser.Recalculate();
            EXPECT_EQ(minimiser.StopReason(), reason)
                << int{method} << " from " << testing::PrintToString(start);
            EXPECT_TRUE(evaluations.EndedOnTheLowest(minimiser));
            EXPECT_EQ(minimiser.IterationsDone(), 1);
        }
    }
}

TEST(IsAtMinimum, SettlesMostPointsThatAreNoMinimumAtItsFirstProbesAndPassesNoneAboveTheLeastValue) {
    const ScalarField raisedBowl = [](const TVector& x) { return Bowl(x) + 5; };
    const ScalarField saddle = [](const TVector& x) {
        return std::pow(x[0] - 3, 2) - std::pow(x[1] + 1, 2) + 5;
    };
    // Its minimum 1e-6 lies at 1000.5, half a unit from 1000: within a tolerance of 1e-3 of the parameter,
    // but 0.25 above the least value, which the first probe, 0.0076 towards it, shows.
    const ScalarField narrowWell = [](const TVector& x) { return std::pow(x[0] - 1000.5, 2) + 1e-6; };
    // Its minimum lies 0.001 from 1000, closer than the probes: f at 1000 is twice its least value 1e-6,
    // which shows no minimum to within 1e-3 of f, though the parameter is within 1e-3 of its own. Where the
    // least value is 0, only the parameter can tell.
    const ScalarField nearWell = [](const TVector& x) { return std::pow(x[0] - 1000.001, 2) + 1e-6; };
    const ScalarField nearZero = [](const TVector& x) { return std::pow(x[0] - 1000.001, 2); };
    // The test ends at the first probe one step along a parameter that f falls below, or once both probes
    // along one show no upward curvature. Otherwise it makes all n(n + 3) evaluations of the model, and at
    // these minima no more, as the steps are so short that f need not be evaluated at their ends.
    const struct {
        const ScalarField& f;
        TVector x;
        double tolerance;
        bool isAtMinimum;
        std::size_t evaluations;
    } cases[] = {
        {raisedBowl, {3, -1}, 1e-8, true, 10},    {raisedBowl, {0, 0}, 1e-8, false, 1},
        {raisedBowl, {3, -1.01}, 1e-8, false, 1}, {saddle, {3, -1}, 1e-8, false, 4},
        {narrowWell, {1000}, 1e-3, false, 1},     {nearWell, {1000}, 1e-3, false, 4},
        {nearZero, {1000}, 1e-3, true, 4},
    };
    for (const auto& [f, x, tolerance, isAtMinimum, evaluations] : cases) {
        Evaluations made;
        EXPECT_EQ(IsAtMinimum(made.Of(f), x, f(x), tolerance), isAtMinimum) << testing::PrintToString(x);
        EXPECT_EQ(made.values.size(), evaluations) << testing::PrintToString(x);
    }
}

TEST(Minimiser, AFlatStartCostsOneGradientOfTheKindLastChosen) {
    int calls = 0;
    TOptimization minimiser = Minimiser(optBFGS, {}, {1, 2});
    minimiser.SetObjective([&](const TVector&, const TVector& constants) { return ++calls, constants[0]; });
    minimiser.SetConstantParameters({7});
    minimiser.SetNumericGradMethod(numDifference);
    EXPECT_TRUE(minimiser.Dirty());
    minimiser.Recalculate();
    EXPECT_FALSE(minimiser.Dirty());
    // The value, the gradient of six evaluations a parameter, and the end test's probes along the first
    // parameter, which show no curvature: there the test ends.
    EXPECT_EQ(std::exchange(calls, 0), 1 + 12 + 2);
    EXPECT_EQ(minimiser.StopReason(), OptResSmallGrad);
    EXPECT_EQ(minimiser.IterationsDone(), 0);
    EXPECT_EQ(minimiser.FinalValue(), 7);

    minimiser.SetGradientFunction(nullptr);
    minimiser.Recalculate();
    EXPECT_EQ(calls, 1 + 3 + 2);
}

TEST(LineSearch, AcceptsExtendsOrRetreats) {
    const ScalarField square = [](const TVector& x) { return x[0] * x[0]; };
    // The exact search from 1 along −0.3 doubles to 2, overshoots at 4, meets the minimum 10/3 by the
    // parabola, and then narrows the bracket by tenths until it is below 0.0001 wide.
    const struct {
        bool soft;
        double direction, t;
        int evaluations;
    } cases[] = {{true, 1, 0, 0},      {true, -1, 1, 0},     {true, -0.003, 4, 2}, {true, -1e-6, 32, 5},
                 {true, -4, 0.25, 1},  {true, -50, 0.02, 2}, {false, 1, 0, 0},     {false, -0.3, 10 / 3.0, 7},
                 {false, -4, 0.25, 5}, {false, -1e-6, 32, 5}};
    for (const auto& [soft, direction, t, evaluations] : cases) {
        SCOPED_TRACE(testing::Message() << "soft " << soft << ", direction " << direction);
        const auto found = LineSearch(square, NumericGradRichardson, {1}, {direction}, {1, {2}},
                                      soft ? kSoftSearch : kExactSearch);
        EXPECT_NEAR(found.t, t, 1e-12) << direction;
        EXPECT_EQ(found.evaluations, evaluations) << direction;
        EXPECT_NEAR(found.tangent.gradient[0], 2 * (1 + t * direction), 1e-9);
    }
}

TEST(ParabolicStep, TakesTheParabolasLowestPointKeptInsideTheBracket) {
    const struct {
        LinePoint lo, hi;
        double t;
    } cases[] = {
        {{0, 1, -2}, {2, 1, 0}, 1},       // the parabola's own minimum
        {{0, 1, -0.01}, {1, 5, 0}, 0.1},  // too near lo
        {{0, 1, -10}, {1, -7, 0}, 0.9},   // beyond hi's tenth
        {{0, 1, -1}, {2, -1, 0}, 1},      // no curvature: the middle
        {{1, 0, -1}, {3, -5, 0}, 2},      // bending down: the middle
    };
    for (const auto& [lo, hi, t] : cases) EXPECT_NEAR(ParabolicStep(lo, hi, 1), t, 1e-15) << lo.slope;
}

TEST(MinBrent, TakesTheStepsOfScipysFminbound) {
    int calls = 0;
    const auto found = MinBrent([&](double x) { return ++calls, std::cos(x); }, 5, 0, 1e-5, 100);
    EXPECT_NEAR(found.x, 3.141591917502512, 1e-9);
    EXPECT_EQ(calls, 8);
}

TEST(Derivatives, MatchThoseOfPolynomials) {
    const ScalarField sextic = [](const TVector& x) { return std::pow(x[0], 6) + x[0] * x[1]; };
    EXPECT_THAT(NumericGradRichardson(sextic, {2, 5}), Pointwise(DoubleNear(1e-10), {197.0, 2.0}));
    EXPECT_THAT(NumericGradDifference(sextic, {2, 5}), Pointwise(DoubleNear(1e-4), {197.0, 2.0}));

    TMatrix hessian;
    const ScalarField saddle = [](const TVector& x) { return x[0] * x[0] + 3 * x[0] * x[1]; };
    EXPECT_THAT(NumericJacobian(saddle, {1, 2}, &hessian), Pointwise(DoubleNear(1e-9), {8.0, 3.0}));
    EXPECT_THAT(hessian.elements, Pointwise(DoubleNear(1e-8), {2.0, 3.0, 3.0, 0.0}));
}

TEST(TestConvergence, IsRelativeExceptAtZero) {
    EXPECT_TRUE(TestConvergence({1e6, 0}, {1e6 + 1e-3, 9e-9}, 1e-8));
    EXPECT_FALSE(TestConvergence({1e6, 0}, {1e6, 1e-8}, 1e-8));
    EXPECT_FALSE(TestConvergence({1e-6}, {1e-6 + 1e-12}, 1e-8));
}

}  // namespace
}  // namespace korvane
