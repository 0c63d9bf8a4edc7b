// Numeric derivatives, for objectives that do not supply their own.
#pragma once

#include "numerics/minimise/objective.h"

namespace korvane {

/// ε^(1/7) / 4: the relative step that suits central differences of the sixth order.
extern const double DifferenceStepFactor;

/// √ε: the relative step that suits forward differences.
inline constexpr double kRootEpsilon = 1.4901161194e-8;

/// Central differences with Richardson extrapolation: exact up to degree 6, for 6n evaluations.
TVector NumericGradRichardson(const ScalarField& f, const TVector& x);

/// Forward differences: n + 1 evaluations.
TVector NumericGradDifference(const ScalarField& f, const TVector& x);

/// The gradient by central differences and, unless `hessian` is null, the second derivatives.
TVector NumericJacobian(const ScalarField& f, const TVector& x, TMatrix* hessian);

}  // namespace korvane
