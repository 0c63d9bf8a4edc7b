/*
 * Minimises without derivatives, by moving a simplex of n + 1 vertices through the space of n
 * parameters. Each iteration calls Rank, Step and Size in that order: Rank finds the best and
 * worst vertices, and the other two rely on its indices, which Step does not update. Values pass
 * through At, which makes them comparable before they are ranked.
 */
#include <cmath>
#include <limits>

#include "base/rounding.h"
#include "numerics/minimise/methods.h"
#include "numerics/minimise/stop_tests.h"

namespace korvane {
namespace {

constexpr double kFirstStretch = 1.05;
// Stretching a zero would leave it zero and the simplex flat along that axis. A start of (2, 0)
// gives the vertices (2.1, 0), (2, 0.0025) and (2, 0).
constexpr double kFirstStepFromZero = 0.0025;

struct Vertex {
    TVector x;
    double y;
};

/// The point p·a + q·b.
TVector Mix(double p, TVector a, double q, const TVector& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = p * a[i] + q * b[i];
    return a;
}

class Simplex {
public:
    Simplex(const ScalarField& f, const TVector& start) : f_(f) {
        for (std::size_t i = 0; i < start.size(); ++i) {
            TVector x = start;
            x[i] = x[i] == 0 ? kFirstStepFromZero : x[i] * kFirstStretch;
            vertices_.push_back(At(std::move(x)));
        }
        vertices_.push_back(At(start));
    }

    /// As found by the last call of Rank.
    const Vertex& best() const { return vertices_[lo_]; }

    void Rank() {
        // Both indices start at vertex 0, and ties keep the earlier vertex. A value below the
        // lowest cannot also be above the highest, so one branch per vertex is enough.
        lo_ = hi_ = 0;
        for (std::size_t i = 1; i < vertices_.size(); ++i) {
            if (vertices_[i].y < vertices_[lo_].y) {
                lo_ = i;
            } else if (vertices_[i].y > vertices_[hi_].y) {
                hi_ = i;
            }
        }
    }

    /// Moves the worst vertex through the middle of the others, or failing that draws the simplex together.
    void Step() {
        // A reference, so the assignments below replace the vertex in place.
        Vertex& worst = vertices_[hi_];
        const TVector centroid = CentroidOfOthers();
        // In one dimension, with the worst vertex at 1 and the centroid at 3, the reflected point
        // is 5, the expanded one 9 and the contracted one 2.
        const Vertex reflected = At(Mix(2, centroid, -1, worst.x));
        if (reflected.y < best().y) {
            const Vertex expanded = At(Mix(3, reflected.x, -2, centroid));
            // The expanded point has only to beat the best vertex, even if the reflected one is
            // lower still.
            worst = expanded.y < best().y ? expanded : reflected;
        } else if (IsBelowAnother(reflected.y)) {
            // Being below some other vertex, the new one will not rank worst next time. If it did,
            // the next reflection would bring it straight back.
            worst = reflected;
        } else {
            // Taking the reflected point first moves the contraction to its side of the centroid:
            // in the example above, to 4 instead of 2.
            if (reflected.y <= worst.y) worst = reflected;
            const Vertex contracted = At(Mix(0.5, worst.x, 0.5, centroid));
            if (contracted.y > worst.y) return Shrink();
            worst = contracted;
        }
    }

    /// The largest distance along an axis between the vertices that were ranked best and worst.
    double Size() const {
        double size = 0;
        for (const double edge : Mix(1, vertices_[hi_].x, -1, best().x)) size = MaxOf(std::abs(edge), size);
        return size;
    }

private:
    /// NaN ranks as the worst of values, so that the simplex backs out of where the objective is undefined.
    Vertex At(TVector x) const {
        // Comparisons with NaN are false, so a NaN in vertex 0 would keep `lo_` there and pass for
        // the best. The value is taken before `x` is moved from.
        const double y = f_(x);
        return {std::move(x), std::isnan(y) ? std::numeric_limits<double>::infinity() : y};
    }

    TVector CentroidOfOthers() const {
        TVector centroid(best().x.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (i != hi_) centroid = Along(std::move(centroid), 1, vertices_[i].x);
        }
        // The number of coordinates is also the number of vertices summed, as n + 1 less the worst
        // leaves n.
        for (double& coordinate : centroid) coordinate /= static_cast<double>(centroid.size());
        return centroid;
    }

    bool IsBelowAnother(double y) const {
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (i != hi_ && vertices_[i].y > y) return true;
        }
        return false;
    }

    // Halves the distance of the other vertices to the best one, which keeps its place and value.
    // This costs n evaluations.
    void Shrink() {
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (i != lo_) vertices_[i] = At(Mix(0.5, vertices_[i].x, 0.5, best().x));
        }
    }

    const ScalarField& f_;
    std::vector<Vertex> vertices_;
    std::size_t lo_ = 0;
    std::size_t hi_ = 0;
};

}  // namespace

Minimum MinimizeSimplex(const ScalarField& f, const TVector& start, const MinimiseOptions& options) {
    return RunToLowestPoint(f, options, [&](const ScalarField& watched) {
        const IterationLog log(options.Verbose, "Simplex", "Iteration Fun", options.Tolerance);
        Simplex simplex(watched, start);
        Minimum result;
        while (result.reason == OptResNotFound) {
            simplex.Rank();
            log.Write(result.iterations, {simplex.best().y});
            simplex.Step();
            if (simplex.Size() < options.Tolerance) result.reason = OptResConverged;
            // The counter starts at 0 and must exceed the limit, so a limit of 10 ends the run
            // after the eleventh step. This reason then replaces OptResConverged from the same
            // step.
            if (++result.iterations > options.MaxIterations) result.reason = OptResMaxIter;
        }
        result.x = simplex.best().x;
        // An infinite rank may stand for NaN.
        result.value = std::isfinite(simplex.best().y) ? simplex.best().y : watched(result.x);
        return result;
    });
}

}  // namespace korvane
