// Finding the centres of an image and of the spots in it. Positions are point indices.
//
// Spots are sought in a binary image, such as Thresholded makes. An image of centres holds 1 at each centre
// and 0 elsewhere.
#pragma once

#include "spectra/maps/box.h"

namespace korvane {

/// The mean of the indices, weighted by the values. Throws OperationError for an image of 0 points, and for
/// values that add up to 0 or to no finite number, which leave the centre undefined.
MapPosition CentreOfMass(const spectre& image);

/// 1 where the value reaches the threshold, else 0.
spectre Thresholded(const spectre& image, double threshold);

/// Wears the spots down to single points, then merges centres that are at most 7 points apart.
spectre CentresByErosion(const spectre& image);

struct WindowCentres {
    spectre centres;
    spectre eroded;  ///< the image without the rim of each spot
};

/// Takes the rim off the spots, then finds the mean position of what is left in windows of 11 × 11 points.
WindowCentres CentresByWindows(const spectre& image);

}  // namespace korvane
