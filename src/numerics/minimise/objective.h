// What the minimisers work on: vectors, matrices, and functions of several variables.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace korvane {

using TVector = std::vector<double>;

/// A square matrix, stored column after column.
struct TMatrix {
    TMatrix() = default;
    /// All zeros.
    explicit TMatrix(std::size_t size) : size(size), elements(size * size) {}

    double& operator()(std::size_t row, std::size_t column) { return elements[column * size + row]; }
    double operator()(std::size_t row, std::size_t column) const { return elements[column * size + row]; }

    std::size_t size = 0;
    std::vector<double> elements;
};

using ScalarField = std::function<double(const TVector& x)>;
using GradientRoutine = std::function<TVector(const ScalarField& f, const TVector& x)>;
/// Returns the gradient, and fills `hessian` unless it is null.
using JacobianRoutine = std::function<TVector(const ScalarField& f, const TVector& x, TMatrix* hessian)>;

/// The point x + t·direction.
inline TVector Along(TVector x, double t, const TVector& direction) {
    for (std::size_t i = 0; i < x.size(); ++i) x[i] += t * direction[i];
    return x;
}

/// The point x with one coordinate moved by `step`.
inline TVector Shifted(TVector x, std::size_t axis, double step) {
    x[axis] += step;
    return x;
}

}  // namespace korvane
