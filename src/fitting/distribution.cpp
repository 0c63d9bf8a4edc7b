/*
 * Turns a Gaussian spread into evenly spaced samples, weighted by the curve's height and then
 * scaled to sum to 1.
 */
#include "fitting/distribution.h"

#include <cmath>
#include <numbers>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

Samples SampleGaussian(double centre, const Distribution& distribution) {
    if (!distribution.enabled || distribution.points == 1) return {{centre, 1}};
    if (distribution.points < 1 || distribution.points > Distribution::kMostPoints) {
        throw OperationError(Concat("A distribution takes 1 to ", Distribution::kMostPoints, " points, not ",
                                    distribution.points));
    }

    // Halving 4 gives 2, hence five samples from -2 to 2. One point has already returned, so the
    // division by half is never by 0.
    const int half = distribution.points / 2;
    const double sigma = distribution.fwhm / 2;
    const double stepInSigmas = std::sqrt(2 * std::numbers::ln2) * distribution.multiplier / half;
    Samples samples;
    double total = 0;
    for (int j = -half; j <= half; ++j) {
        const double distance = j * stepInSigmas;
        // With 5 points and multiplier 2, the raw weights are 1/16, 1/2, 1, 1/2, 1/16.
        samples.push_back({centre + distance * sigma, sigma > 0 ? std::exp(-distance * distance / 2) : 1});
        total += samples.back().weight;
    }
    for (auto& sample : samples) sample.weight /= total;
    return samples;
}

}  // namespace korvane
