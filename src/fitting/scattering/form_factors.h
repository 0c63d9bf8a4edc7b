// The form factors of the seven shapes, averaged over a population. Only the dumbbell has contrasts.
//
// Each shape is a product of factors that depend on one size each, so an average costs the sum of the numbers
// of samples rather than their product.
#pragma once

#include "fitting/scattering/model.h"

namespace korvane {

/// F over the sizes and contrasts. At q = 0 it is the volume, the area of a disc, or the width of a wall.
/// It is real, since every shape has a centre of symmetry.
Moments FormFactorAmplitude(const Population& population, const ObjectQ& q);

/// <|F|²> over the sizes and contrasts, taken 10⁻⁵ nm⁻¹ away from q.
double FormFactorIntensity(const Population& population, const ObjectQ& q);

/// F over the orientations too, for a vector in the laboratory's frame.
Moments OrientedAmplitude(const Population& population, const Vector3& q);

/// norm × <|F|²> across the objects' axis.
double ModelIntensity1D(const Population& population, double q);

/// norm × <|F|²> over the orientations too, at a point of the detector.
double ModelIntensity2D(const Population& population, double qy, double qx);

/// What one average over the sizes takes, and one over the orientations too, as ParallelBlocks counts.
double SizeAverageCost(const Population& population);
double OrientedAverageCost(const Population& population);

}  // namespace korvane
