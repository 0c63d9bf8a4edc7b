#include <gmock/gmock.h>

#include "numerics/minimise/brent.h"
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
    for (const auto& [method, expected] : cases) {
        TOptimization minimiser = Minimiser(method, Rosenbrock, {-1.2, 1});
        minimiser.SetMaxIterations(11);
        minimiser.Recalculate();
        EXPECT_THAT(minimiser.VariableParameters(), Pointwise(DoubleNear(1e-6), expected)) << int{method};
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
    MinimizeSimplex(spiky, {20}, {.MaxIterations = 0});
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
    TOptimization minimiser = Minimiser(optMarquardt, Bowl, {1, 1});
    minimiser.SetLambda0(0);
    minimiser.SetTolerance(1e-14);
    minimiser.SetJacobianFunction([](const ScalarField& f, const TVector& x, TMatrix* hessian) {
        return Along({0, 0}, -1, NumericJacobian(f, x, hessian));
    });
    minimiser.Recalculate();
    EXPECT_EQ(minimiser.StopReason(), OptResBigLambda);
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
    EXPECT_EQ(std::exchange(calls, 0), 1 + 12);
    EXPECT_EQ(minimiser.StopReason(), OptResSmallGrad);
    EXPECT_EQ(minimiser.IterationsDone(), 0);
    EXPECT_EQ(minimiser.FinalValue(), 7);

    minimiser.SetGradientFunction(nullptr);
    minimiser.Recalculate();
    EXPECT_EQ(calls, 1 + 3);
}

TEST(LineSearch, AcceptsExtendsOrRetreats) {
    const ScalarField square = [](const TVector& x) { return x[0] * x[0]; };
    const struct {
        double direction, t;
        int evaluations;
    } cases[] = {{1, 0, 0}, {-1, 1, 0}, {-0.003, 4, 2}, {-1e-6, 32, 5}, {-4, 0.25, 1}, {-50, 0.02, 2}};
    for (const auto& [direction, t, evaluations] : cases) {
        const auto found = LineSearch(square, NumericGradRichardson, {1}, {direction}, {1, {2}}, kSoftSearch);
        EXPECT_NEAR(found.t, t, 1e-12) << direction;
        EXPECT_EQ(found.evaluations, evaluations) << direction;
        EXPECT_NEAR(found.tangent.gradient[0], 2 * (1 + t * direction), 1e-9);
    }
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
