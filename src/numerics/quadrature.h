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

/// x² sin(u) / u × (p4 + p5 x + p6 x³) with u = x p1 p2. Its integral from 0 to 1 is the Fourier transform of
/// the direct correlation function of hard spheres, p1 p2 being q times their diameter.
double PercusYevickIntegrand(double x, const IntegrandParameters& p);

}  // namespace korvane
