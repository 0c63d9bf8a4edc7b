// A parameter with a Gaussian spread, stood in for by a few weighted samples.
#pragma once

#include <vector>

namespace korvane {

struct Distribution {
    static constexpr int kMostPoints = 99;

    bool enabled = false;
    double fwhm = 0;     ///< the standard deviation is taken as half of this
    int points = 5;      ///< an even number is raised to the next odd one
    int multiplier = 2;  ///< the samples reach this many half widths at half maximum on either side
};

template <typename Value>
struct Weighted {
    Value value;
    double weight;
};

/// An odd number of samples whose weights add up to 1. The central value is in the middle.
template <typename Value>
using SamplesOf = std::vector<Weighted<Value>>;
using Samples = SamplesOf<double>;

/// Samples the Gaussian that `distribution` describes around `centre`. When it is off, or has one point,
/// that is `centre` alone. A width of 0 or less has no shape to weigh the samples by, so they count alike.
/// Throws OperationError unless there are 1 to 99 points.
Samples SampleGaussian(double centre, const Distribution& distribution);

/// The samples of `combine(a, b)` for two independent parameters.
template <typename Combine>
auto Combined(const Samples& first, const Samples& second, const Combine& combine) {
    SamplesOf<decltype(combine(0.0, 0.0))> pairs;
    for (const auto& a : first) {
        for (const auto& b : second) pairs.push_back({combine(a.value, b.value), a.weight * b.weight});
    }
    return pairs;
}

/// The mean and variance of a quantity over a population. A plain number has no variance.
struct Moments {
    Moments(double mean, double variance = 0) : mean(mean), variance(variance) {}

    double meanSquare() const { return mean * mean + variance; }

    /// The sum and product of quantities that vary independently.
    friend Moments operator+(const Moments& a, const Moments& b) {
        return {a.mean + b.mean, a.variance + b.variance};
    }
    friend Moments operator*(const Moments& a, const Moments& b) {
        return {a.mean * b.mean, a.variance * b.meanSquare() + b.variance * a.mean * a.mean};
    }

    double mean;
    double variance;
};

/// The moments of `quantity(sample)`, which is a number or has moments of its own over other parameters.
template <typename Value, typename Quantity>
Moments Average(const SamplesOf<Value>& samples, const Quantity& quantity) {
    // Summing the distances from the central value keeps the digits of a small variance.
    const auto& middle = samples[samples.size() / 2];
    const Moments centre = quantity(middle.value);
    double offset = 0;
    double spread = middle.weight * centre.variance;
    for (const auto& sample : samples) {
        if (&sample == &middle) continue;
        const Moments each = quantity(sample.value);
        const double distance = each.mean - centre.mean;
        offset += sample.weight * distance;
        spread += sample.weight * (distance * distance + each.variance);
    }
    return {centre.mean + offset, spread - offset * offset};
}

}  // namespace korvane
