// Integration by fixed Gauss-Legendre rules.
#pragma once

#include <functional>

#include "base/error.h"

namespace korvane {

class EQuadratureError : public Error {
public:
    using Error::Error;
};

/// Handed unchanged to every call of an integrand.
struct IntegrandParameters {
    double p1 = 0;
    double p2 = 0;
    double p3 = 0;
    double p4 = 0;
    double p5 = 0;
    double p6 = 0;
};

using Integrand = std::function<double(double x, const IntegrandParameters&)>;

/// The integral from a to b by the rule of n points. Throws EQuadratureError unless n is 2 to 6, 10 or 15.
double GaussLegendreIntegrate(int n, const Integrand& f, double a, double b,
                              const IntegrandParameters& p = {});

/// The same in pieces of π / q, half a period of sin(qx); in one piece unless q > 0. Throws OperationError
/// for more than a million pieces.
double IntegrateOscillating(int n, const Integrand& f, double a, double b, double q,
                            const IntegrandParameters& p = {});

/// What the structure factor of hard spheres integrates over x = r / diameter, from 0 to 1: their direct
/// correlation function p4 + p5 x + p6 x³, which vanishes beyond one diameter, times the kernel x² sin(u) / u
/// of a radial Fourier transform, u = x p1 p2 being x times q times the diameter. p3 is not used.
double PercusYevickIntegrand(double x, const IntegrandParameters& p);

}  // namespace korvane
