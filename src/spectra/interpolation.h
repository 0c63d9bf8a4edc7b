// Linear interpolation of a spectrum's values at any coordinates. An empty spectrum gives 0.
//
// An interpolator reads the axes once, and then serves any number of points from any number of threads. The
// spectrum must outlive it and keep its grid.
#pragma once

#include "spectra/axis.h"

namespace korvane {

/// The x axis may run either way and need not be uniform. Beyond its ends, the end values hold.
class Interpolator1D {
public:
    explicit Interpolator1D(const spectre& curve) : curve_(curve), x_(Axis::X(curve)) {}
    double operator()(double x) const;

private:
    const spectre& curve_;
    Axis x_;
};

/// The grid is taken as uniform. 0 outside it, at a NaN coordinate, and unless both axes increase.
class Interpolator2D {
public:
    explicit Interpolator2D(const spectre& image) : image_(image), x_(Axis::X(image)), y_(Axis::Y(image)) {}
    double operator()(double x, double y) const;

private:
    const spectre& image_;
    Axis x_;
    Axis y_;
};

/// The grid is taken as uniform, and its outer cells are extrapolated. 0 unless all three axes increase.
class Interpolator3D {
public:
    explicit Interpolator3D(const spectre& volume)
        : volume_(volume), x_(Axis::X(volume)), y_(Axis::Y(volume)), z_(Axis::Z(volume)) {}
    double operator()(double x, double y, double z) const;

private:
    const spectre& volume_;
    Axis x_;
    Axis y_;
    Axis z_;
};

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
