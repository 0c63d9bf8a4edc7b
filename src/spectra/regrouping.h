// Averages of an image over rings. The mon of a bin that has points is (1 + the sum of their mons) / count;
// an empty bin has the value 0 and the mon 1.
#pragma once

#include "spectra/spectlist.h"

namespace korvane {

/// The mean of the points whose mon is positive, in rings `step` wide, up to but without the ring of the
/// farthest point. Throws OperationError unless step > 0 and the centre lies on the image.
spectre RadialAverage(const spectre& image, double xc, double yc, double step);

/// A small-angle detector that faces the sample at its middle column.
struct QRegrouping {
    double X0;  ///< the pixel indices of the direct beam
    double Y0;
    double bins;  ///< how many lie between q = 0 and the farthest corner
    double lambda;
    double delta;     ///< the pixel size
    double distance;  ///< from sample to detector, in the unit of delta
};

/// The mean of the pixels in bins of q. When `images` holds a spectrum named `maskName`, only pixels where it
/// is exactly 1 count. Throws OperationError for a beam outside the image, a mask of another size, and for
/// settings that give no range of q.
spectre RegroupInQ(const spectre& image, const spectlist& images, const std::string& maskName,
                   const QRegrouping& settings);

}  // namespace korvane
