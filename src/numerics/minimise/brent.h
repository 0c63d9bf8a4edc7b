// Brent's minimisation of a function of one variable.
#pragma once

#include "numerics/minimise/iteration_log.h"
#include "numerics/minimise/objective.h"

namespace korvane {

struct BrentResult {
    double x;
    int iterations;  ///< counted from 1
};

/// Looks between a and b, in either order, by parabolic steps where they are safe and golden sections else.
BrentResult MinBrent(const std::function<double(double)>& f, double a, double b, double tolerance,
                     int maxIterations, const LineSink& log = {});

/// The function t → f(x + t·step).
std::function<double(double)> LineFunction(ScalarField f, TVector x, TVector step);

}  // namespace korvane
