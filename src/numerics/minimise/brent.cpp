/*
 * Narrows an interval around a minimum of a one-variable function without using derivatives. Each
 * round of MinBrent asks the Bracket for a parabolic step, takes a golden section if it gets none,
 * evaluates f once and passes the probe to Take, which moves an end of the interval and reorders
 * the lowest points. LineFunction reduces a function of many variables to one along a line.
 */
#include "numerics/minimise/brent.h"

#include <cmath>
#include <optional>
#include <utility>

#include "numerics/minimise/derivatives.h"

namespace korvane {
namespace {

const double kGoldenSection = (3 - std::sqrt(5.0)) / 2;

struct Probe {
    double x;
    double f;
};

/// The interval that holds the minimum, and the three lowest points found in it.
struct Bracket {
    double a;
    double b;
    // All three points start equal, and StepToVertex gives nothing until they differ.
    Probe best;
    Probe second = best;
    Probe third = best;

    double middle() const { return (a + b) / 2; }

    /// The step from `best` to the lowest point of the parabola through the three points, unless it leaves
    /// the interval or is as long as half of `earlierStep`.
    std::optional<double> StepToVertex(double earlierStep) const {
        const double x = best.x;
        const double r = (x - second.x) * (best.f - third.f);
        double q = (x - third.x) * (best.f - second.f);
        double p = (x - third.x) * q - (x - second.x) * r;
        q = 2 * (q - r);
        // Moves the sign into p, so that the step is p / q with q positive. For f = (x − 1)² with
        // points 0.5, 2 and 0, p = 1.5 and q = 3, a step of 0.5 to the vertex at 1.
        if (q > 0) p = -p;
        q = std::abs(q);
        // Tested before dividing: coincident points or points on a straight line give q = 0, which
        // fails the strict first comparison.
        if (std::abs(p) < std::abs(q * earlierStep / 2) && p > q * (a - x) && p < q * (b - x)) return p / q;
        return std::nullopt;
    }

    void Take(const Probe& probe) {
        // The old best point becomes the end behind the new one. On a tie the newer point wins.
        if (probe.f <= best.f) {
            (probe.x >= best.x ? a : b) = best.x;
            third = std::exchange(second, std::exchange(best, probe));
            return;
        }
        (probe.x < best.x ? a : b) = probe.x;
        // Equal x values mark places still filled by copies, which any probe may replace.
        if (probe.f <= second.f || second.x == best.x) {
            third = std::exchange(second, probe);
        } else if (probe.f <= third.f || third.x == best.x || third.x == second.x) {
            third = probe;
        }
    }
};

double WithSignOf(double size, double sign) {
    return sign >= 0 ? size : -size;
}

}  // namespace

BrentResult MinBrent(const std::function<double(double)>& f, double a, double b, double tolerance,
                     int maxIterations, const LineSink& log) {
    const IterationLog table(log, "MinBrent", "Iteration x", tolerance);
    if (b < a) std::swap(a, b);
    const double start = a + kGoldenSection * (b - a);
    Bracket bracket{a, b, {start, f(start)}};
    double step = 0;
    double earlierStep = 0;

    for (int iteration = 1;; ++iteration) {
        const double x = bracket.best.x;
        // The smallest step worth taking; the tolerance term keeps it above zero at x = 0 when the
        // tolerance is positive.
        const double least = std::abs(x) * kRootEpsilon + tolerance / 3;
        // |x − middle| plus half the width is the distance to the farther end, so this asks
        // whether both ends lie within 2·least of x. With a = 0, b = 1 and x = 0.4 it is 0.1 + 0.5
        // = 0.6.
        const bool isNarrow = std::abs(x - bracket.middle()) <= 2 * least - (bracket.b - bracket.a) / 2;
        if (isNarrow || iteration > maxIterations) return {x, iteration};

        // earlierStep is 0 at first, so the first round is a golden section.
        if (const auto toVertex =
                std::abs(earlierStep) > least ? bracket.StepToVertex(earlierStep) : std::nullopt) {
            earlierStep = std::exchange(step, *toVertex);
            const bool isNearAnEnd = x + step - bracket.a < 2 * least || bracket.b - (x + step) < 2 * least;
            if (isNearAnEnd) step = WithSignOf(least, bracket.middle() - x);
        } else {
            // The golden section goes into the longer side of the interval.
            earlierStep = (x >= bracket.middle() ? bracket.a : bracket.b) - x;
            step = kGoldenSection * earlierStep;
        }
        // A probe closer than `least` would tell little but rounding error, so shorter steps are
        // lengthened and keep their direction.
        const double next = x + (std::abs(step) >= least ? step : WithSignOf(least, step));
        bracket.Take({next, f(next)});
        table.Write(iteration + 1, {bracket.best.x});
    }
}

std::function<double(double)> LineFunction(ScalarField f, TVector x, TVector step) {
    // The closure owns its copies, so it may outlive the arguments.
    return [f = std::move(f), x = std::move(x), step = std::move(step)](double t) {
        return f(Along(x, t, step));
    };
}

}  // namespace korvane
