// Linear interpolation of a spectrum's values at any coordinates. An empty spectrum gives 0.
//
// Each axis may run either way, and need not be uniform: each cell is divided by its own step, so the same
// data give the same values whichever way they are listed. A map or a volume listed out of order is refused.
// An interpolator reads the axes once, and then serves any number of points from any number of threads. The
// spectrum must outlive it and keep its grid.
#pragma once

#include <span>

#include "spectra/grid_ranges.h"

namespace korvane {

/// Beyond the ends of the axis, the end values hold. On an axis that turns back, the first crossing counts.
class Interpolator1D {
public:
    explicit Interpolator1D(const spectre& curve) : curve_(curve), x_(Axis::X(curve)) {}
    double operator()(double x) const;

private:
    const spectre& curve_;
    Axis x_;
};

/// 0 outside the grid and at a NaN coordinate. An axis of one point is a line, which only its own coordinate
/// lies on: a map of one row gives the values along that row, interpolated along x.
class Interpolator2D {
public:
    explicit Interpolator2D(const spectre& image)
        : image_(image), x_(InOrder(image, Axis::X(image), 'x')), y_(InOrder(image, Axis::Y(image), 'y')) {}
    double operator()(double x, double y) const;
    /// Whether (x, y) lies on the grid, where the values come from the image rather than being 0.
    bool Covers(double x, double y) const;
    /// The values at the points (xs[n], ys[n]), the same as a call for each gives, and faster. The three
    /// spans have one length.
    void ValuesAt(std::span<const double> xs, std::span<const double> ys, std::span<double> values) const;

private:
    const spectre& image_;
    Axis x_;
    Axis y_;
};

/// The outer cells are extrapolated. Along an axis of one point, a layer, the layer's values hold.
class Interpolator3D {
public:
    explicit Interpolator3D(const spectre& volume)
        : volume_(volume),
          x_(InOrder(volume, Axis::X(volume), 'x')),
          y_(InOrder(volume, Axis::Y(volume), 'y')),
          z_(InOrder(volume, Axis::Z(volume), 'z')) {}
    double operator()(double x, double y, double z) const;

private:
    const spectre& volume_;
    Axis x_;
    Axis y_;
    Axis z_;
};

/// Throws OperationError unless the map has points and extends along both x and y. A map of one row or
/// column is refused by the operations that read it all over, on which its line would show only by chance.
void RequireExtentInXAndY(const spectre& map);

/// For a single point. In a loop, keep an interpolator.
inline double Interpolate1D(const spectre& curve, double x) {
    return Interpolator1D(curve)(x);
}

inline double Interpolate2D(const spectre& image, double x, double y) {
    return Interpolator2D(image)(x, y);
}

inline double Interpolate3D(const spectre& volume, double x, double y, double z) {
    return Interpolator3D(volume)(x, y, z);
}

}  // namespace korvane
