// The minimisers' vectors and matrices seen through Eigen. For source files only: it is slow to compile.
#pragma once

#include <Eigen/Core>

#include "numerics/minimise/objective.h"

namespace korvane {

inline Eigen::Map<const Eigen::VectorXd> View(const TVector& vector) {
    return {vector.data(), std::ssize(vector)};
}

inline Eigen::Map<Eigen::MatrixXd> View(TMatrix& matrix) {
    const auto size = static_cast<Eigen::Index>(matrix.size);
    return {matrix.elements.data(), size, size};
}

inline TVector ToVector(const Eigen::VectorXd& vector) {
    return {vector.begin(), vector.end()};
}

/// The largest absolute component; NaN if any is, so that a broken gradient never passes for a small one.
inline double MaxNorm(const Eigen::VectorXd& vector) {
    return vector.size() == 0 ? 0 : vector.cwiseAbs().maxCoeff<Eigen::PropagateNaN>();
}

}  // namespace korvane
