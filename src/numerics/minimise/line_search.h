// The search along a direction that the gradient methods make in each iteration.
#pragma once

#include "numerics/minimise/objective.h"

namespace korvane {

/// The objective and its slope at the step t along the direction.
struct LinePoint {
    double t;
    double f;
    double slope;
};

struct LineSearchOptions {
    /// The soft search is content with a fair decrease; the exact one closes in on the minimum.
    bool soft = true;
    double c1 = 0.01;  ///< soft: the share of the first slope's promise to be kept; exact: the last bracket
    double c2 = 0.99;  ///< soft: the slope must have flattened to this share of the first one
    double maxStep = 32;
    int maxEvaluations = 20;  ///< not counting the first
};

inline constexpr LineSearchOptions kSoftSearch{};
inline constexpr LineSearchOptions kExactSearch{.soft = false, .c1 = 0.0001, .c2 = 0.0001};

/// A function's value and gradient at one point.
struct Tangent {
    double f;
    TVector gradient;
};

struct LineSearchResult {
    double t = 0;         ///< the accepted step; 0 when the direction does not descend
    Tangent tangent;      ///< at x + t·direction
    int evaluations = 0;  ///< not counting the first
};

/// `start` is the tangent at x.
LineSearchResult LineSearch(const ScalarField& f, const GradientRoutine& gradient, const TVector& x,
                            const TVector& direction, const Tangent& start, const LineSearchOptions& options);

/// The next step to try between `lo` and `hi`: the lowest point of the parabola through them, kept a tenth of
/// the bracket away from its ends, or the middle when the curvature is lost in the rounding of n parameters.
double ParabolicStep(const LinePoint& lo, const LinePoint& hi, std::size_t n);

}  // namespace korvane
