/*
 * Integrates a function by weighted sums over tabled Gauss-Legendre nodes, scaled from [-1, 1] to
 * the range asked for. The oscillating variant cuts its range into half periods and adds up the
 * plain rule over them, so it costs n evaluations per piece. Both hand the parameters through to
 * the integrand untouched.
 */
#include "numerics/quadrature.h"

#include <cmath>
#include <map>
#include <vector>

#include "base/angles.h"
#include "base/text.h"

namespace korvane {
namespace {

constexpr double kMostPieces = 1e6;

struct QuadratureNode {
    double position;
    double weight;
};

/// For each number of points, the nodes in [0, 1). The others are their mirror images.
const std::map<int, std::vector<QuadratureNode>> kRules = {
    {2, {{0.5773502691896257, 1}}},
    {3, {{0, 0.8888888888888888}, {0.7745966692414834, 0.5555555555555557}}},
    {4, {{0.3399810435848563, 0.6521451548625462}, {0.8611363115940526, 0.3478548451374537}}},
    {5,
     {{0, 0.5688888888888890},
      {0.5384693101056831, 0.4786286704993662},
      {0.9061798459386640, 0.2369268850561894}}},
    {6,
     {{0.2386191860831969, 0.4679139345726914},
      {0.6612093864662645, 0.3607615730481389},
      {0.9324695142031521, 0.1713244923791697}}},
    {10,
     {{0.1488743389816312, 0.2955242247147530},
      {0.4333953941292472, 0.2692667193099965},
      {0.6794095682990244, 0.2190863625159820},
      {0.8650633666889845, 0.1494513491505804},
      {0.9739065285171717, 0.0666713443086881}}},
    {15,
     {{0, 0.2025782419255609},
      {0.2011940939974345, 0.1984314853271112},
      {0.3941513470775634, 0.1861610000155619},
      {0.5709721726085388, 0.1662692058169938},
      {0.7244177313601701, 0.1395706779261539},
      {0.8482065834104272, 0.1071592204671718},
      {0.9372733924007060, 0.0703660474881081},
      {0.9879925180204854, 0.0307532419961186}}},
};

}  // namespace

double GaussLegendreIntegrate(int n, const Integrand& f, double a, double b, const IntegrandParameters& p) {
    const auto rule = kRules.find(n);
    if (rule == kRules.end())
        throw EQuadratureError(Concat("GaussLegendre:  ", n, "-point formula not implemented."));

    const double half = (b - a) / 2;
    const double middle = (a + b) / 2;
    double sum = 0;
    // The node at 0 is its own mirror image, so it counts once. With n = 3 from 0 to 2, f is read
    // at 1 and 1 ± 0.7746, and f = 1 gives 0.8889 + 2 · 0.5556 = 2.
    for (const auto& [t, weight] : rule->second)
        sum += weight * (t == 0 ? f(middle, p) : f(middle + half * t, p) + f(middle - half * t, p));
    return half * sum;
}

double IntegrateOscillating(int n, const Integrand& f, double a, double b, double q,
                            const IntegrandParameters& p) {
    // Written so that a NaN q also takes the single piece.
    if (!(q > 0)) return GaussLegendreIntegrate(n, f, a, b, p);
    const double step = kPi / q;
    if ((b - a) / step > kMostPieces)
        throw OperationError(Concat("Too many oscillations to integrate from ", a, " to ", b, " at q = ", q));

    double sum = 0;
    double start = a;
    // Ends are measured from a, so rounding does not build up. From 0 to 10 at q = 1 they are
    // 3.14, 6.28 and 9.42; the return adds the rest.
    for (int pieces = 1; a + pieces * step < b; ++pieces) {
        const double end = a + pieces * step;
        sum += GaussLegendreIntegrate(n, f, start, end, p);
        start = end;
    }
    return sum + GaussLegendreIntegrate(n, f, start, b, p);
}

double PercusYevickIntegrand(double x, const IntegrandParameters& p) {
    // At u = 0 the quotient below is 0/0, but the nodes lie strictly inside the range, so
    // integrating from x = 0 does not evaluate it there.
    const double u = x * p.p1 * p.p2;
    return std::sin(u) * x * x / u * (p.p4 + p.p5 * x + p.p6 * x * x * x);
}

}  // namespace korvane
