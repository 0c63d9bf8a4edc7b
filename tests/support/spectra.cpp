/*
 * Builds small spectra from numbers or functions, compares two of them regardless of storage
 * order, and prints them in failure messages. The comparison flattens both into samples, sorts
 * these and then walks the two lists in step.
 */
#include "support/spectra.h"

#include <algorithm>

namespace korvane {
namespace {

struct Sample {
    double x, y, z, value, mon;
    // The default order goes by x, then y, z, value and mon, so coordinates decide the sort and
    // the rest breaks ties.
    auto operator<=>(const Sample&) const = default;
};

std::vector<Sample> ByCoordinates(const spectre& spectrum) {
    std::vector<Sample> samples;
    for (const spectrepoint& point : spectrum.data())
        samples.push_back({point.x, point.y, point.z, point.value, point.mon});
    std::ranges::sort(samples);
    return samples;
}

bool Near(double expected, double actual) {
    // NaN is unequal even to itself, so a pair of them is accepted explicitly. The tolerance is
    // 1e-9 up to a magnitude of 1 and relative above it: 1000 may be off by 1e-6.
    return (std::isnan(expected) && std::isnan(actual)) ||
           std::abs(expected - actual) <= 1e-9 * std::max(1.0, std::abs(expected));
}

}  // namespace

testing::AssertionResult AgreeAtTheSameCoordinates(const spectre& expected, const spectre& actual) {
    const std::vector<Sample> a = ByCoordinates(expected);
    const std::vector<Sample> b = ByCoordinates(actual);
    // The total and the number of planes must agree, but not nx and ny: a 2 × 3 map may match its
    // 3 × 2 transpose.
    if (a.size() != b.size() || expected.nz() != actual.nz()) {
        return testing::AssertionFailure() << SizesText(expected) << " against " << SizesText(actual);
    }
    for (std::size_t n = 0; n < a.size(); ++n) {
        const Sample& p = a[n];
        const Sample& q = b[n];
        if (!Near(p.x, q.x) || !Near(p.y, q.y) || !Near(p.z, q.z) || !Near(p.value, q.value) ||
            !Near(p.mon, q.mon)) {
            return testing::AssertionFailure()
                   << "at (" << p.x << ", " << p.y << ", " << p.z << "): " << p.value << " mon " << p.mon
                   << " against (" << q.x << ", " << q.y << ", " << q.z << "): " << q.value << " mon "
                   << q.mon;
        }
    }
    return testing::AssertionSuccess();
}

spectre Curve(const std::vector<double>& values, const std::vector<double>& x) {
    spectre curve(static_cast<int>(values.size()));
    for (int i = 0; i < curve.nx(); ++i) {
        curve(i).value = values[i];
        // Without x the coordinates of the constructor stay. A list shorter than the values makes
        // at() throw.
        if (!x.empty()) curve(i).x = x.at(i);
    }
    return curve;
}

spectre Image(int nx, int ny, const std::function<double(int, int)>& valueAt) {
    spectre image(nx, ny);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) image(i, j).value = valueAt(i, j);
    }
    return image;
}

spectre Volume(int nx, int ny, int nz, const std::function<double(int, int, int)>& valueAt) {
    spectre volume(nx, ny, nz);
    for (spectrepoint& point : volume.data()) {
        // A new volume has its indices as coordinates, so reading them back gives i, j and k
        // without assuming a storage order.
        point.value =
            valueAt(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(point.z));
    }
    return volume;
}

std::vector<double> FieldOf(const spectre& spectrum, double spectrepoint::*field) {
    std::vector<double> numbers;
    for (const spectrepoint& point : spectrum.data()) numbers.push_back(point.*field);
    return numbers;
}

// GoogleTest finds these overloads through the argument's namespace, so they must stay in korvane.
void PrintTo(const spectrepoint& point, std::ostream* out) {
    *out << "{mon " << point.mon << ", at " << point.x << ' ' << point.y << ' ' << point.z << ", value "
         << point.value << '}';
}

void PrintTo(const spectre& spectrum, std::ostream* out) {
    *out << '"' << spectrum.name << "\" (" << spectrum.comment << ") of " << SizesText(spectrum) << " points";
}

}  // namespace korvane
