// Fourier transforms, convolution and modulus of named spectra, stored in the same list.
//
// A complex spectrum holds its imaginary part in mon. A result may be named like its source. What cannot be
// done throws OperationError, and nothing changes.
#pragma once

#include "numerics/array_2d.h"
#include "spectra/spectlist.h"

namespace korvane {

/// The values of the layer k = 0.
Array2D<double> ValueTable(const spectre& image);

/// The forward transform, without normalisation, of `count` points from `first` on. Any count serves.
void FFT1D(spectlist& curves, const std::string& source, int first, int count, const std::string& result);

/// The same for a block whose sizes are powers of two, with the zero frequency moved to the centre. A second
/// result, named `result` + "mod", holds the modulus, with 0 at the centre.
void FFT2D(spectlist& images, const std::string& source, int i0, int ni, int j0, int nj,
           const std::string& result);

/// Stores the convolution of the values as `image` + "C", with the image's sizes. The kernel's origin is its
/// point (nx div 2, ny div 2). Throws OperationError when either has no points.
void Convolve2D(spectlist& images, const std::string& image, const std::string& kernel);

/// Moves the values so that (0, 0) comes to the centre (nx div 2, ny div 2), where the value becomes 0.
void SwapQuadrants(spectre& image);

void Modulus1D(spectlist& curves, const std::string& source, const std::string& result);
void Modulus2D(spectlist& images, const std::string& source, const std::string& result);

}  // namespace korvane
