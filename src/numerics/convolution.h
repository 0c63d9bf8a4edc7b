// Convolutions of real tables, with zeros beyond their borders.
//
// Sums are taken term by term while that is affordable, which keeps faint tails exact, and else through
// Fourier transforms. Either way, a datum that is not finite spoils only the results that it reaches.
#pragma once

#include "numerics/array_2d.h"

namespace korvane {

/// As many results as data. The kernel's origin is its point (nx div 2, ny div 2).
Array2D<double> SameSizeConvolution(const Array2D<double>& data, const Array2D<double>& kernel);

}  // namespace korvane
