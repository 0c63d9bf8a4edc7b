// Airy functions, and Bessel functions of any real order at any real point.
//
// A negative x is taken just above the cut, at x + 0i, which is why the results are complex. Nothing here
// throws: what cannot be computed is NaN.
#pragma once

#include <complex>

namespace korvane {

double AiryAi(double x);
double AiryBi(double x);

std::complex<double> BesselJ(double order, double x);
/// At x = 0 both parts are the limit from above: −∞ for orders of 0 and more, and for a negative order −μ
/// the sign of −cos μπ times ∞, or 0 where cos μπ is 0.
std::complex<double> BesselY(double order, double x);
std::complex<double> BesselI(double order, double x);
/// Both parts are +∞ at x = 0.
std::complex<double> BesselK(double order, double x);
/// The Hankel function of the first kind, J + iY.
std::complex<double> BesselH(double order, double x);

}  // namespace korvane
