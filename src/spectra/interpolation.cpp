#include "spectra/interpolation.h"

namespace korvane {
namespace {

bool Covers(const Axis& axis, double coordinate) {
    return axis.increasing() && coordinate >= axis.first() && coordinate <= axis.last();
}

/// Inside the cell (i, j) of the layer k.
double Bilinear(const spectre& grid, int i, int j, int k, double fx, double fy) {
    return (1 - fx) * (1 - fy) * grid(i, j, k).value + (1 - fx) * fy * grid(i, j + 1, k).value +
           fx * (1 - fy) * grid(i + 1, j, k).value + fx * fy * grid(i + 1, j + 1, k).value;
}

}  // namespace

double Interpolator1D::operator()(double x) const {
    if (x_.size() < 2) return curve_.empty() ? 0 : curve_(0).value;
    if (x_.increasing() ? x > x_.last() : x <= x_.last()) return curve_(x_.size() - 1).value;
    if (x_.increasing() ? x <= x_.first() : x >= x_.first()) return curve_(0).value;

    const int i = x_.CellOf(x);
    const spectrepoint& before = curve_(i);
    const spectrepoint& after = curve_(i + 1);
    return before.value + (after.value - before.value) / (after.x - before.x) * (x - before.x);
}

double Interpolator2D::operator()(double x, double y) const {
    if (!Covers(x_, x) || !Covers(y_, y)) return 0;
    const int i = x_.CellOf(x);
    const int j = y_.CellOf(y);
    const double fx = (x - image_(i, j).x) / x_.firstStep();
    const double fy = (y - image_(i, j).y) / y_.firstStep();
    return Bilinear(image_, i, j, 0, fx, fy);
}

double Interpolator3D::operator()(double x, double y, double z) const {
    if (!x_.increasing() || !y_.increasing() || !z_.increasing()) return 0;
    const int i = x_.CellOf(x);
    const int j = y_.CellOf(y);
    const int k = z_.CellOf(z);
    const spectrepoint& corner = volume_(i, j, k);
    const double fx = (x - corner.x) / x_.firstStep();
    const double fy = (y - corner.y) / y_.firstStep();
    const double fz = (z - corner.z) / z_.firstStep();
    return (1 - fz) * Bilinear(volume_, i, j, k, fx, fy) + fz * Bilinear(volume_, i, j, k + 1, fx, fy);
}

}  // namespace korvane
