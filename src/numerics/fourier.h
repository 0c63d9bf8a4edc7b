// Discrete Fourier transforms of complex tables. A table of 1 × n numbers gives the 1D transform.
#pragma once

#include <complex>
#include <memory>

#include "numerics/array_2d.h"

struct fftw_plan_s;

namespace korvane {

using ComplexArray2D = Array2D<std::complex<double>>;

/// The forward transform, X(k) = Σ x(m) exp(-2πi k m / n) along each index, without normalisation. Made once
/// for given sizes, it serves any number of tables from any number of threads.
class FourierTransform {
public:
    /// Any sizes from 1 up.
    FourierTransform(int nx, int ny);

    /// In place. The table must have the sizes given above.
    void operator()(ComplexArray2D& table) const;

private:
    struct PlanDeleter {
        void operator()(fftw_plan_s* plan) const;
    };
    using Plan = std::unique_ptr<fftw_plan_s, PlanDeleter>;

    static Plan PlanFor(int length);
    void TransformAlongX(ComplexArray2D& table, int firstJ) const;

    Plan alongX_;
    Plan alongY_;
};

}  // namespace korvane
