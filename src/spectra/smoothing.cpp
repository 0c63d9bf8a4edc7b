#include "spectra/smoothing.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "base/text.h"
#include "spectra/grid_ranges.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

/// Lines along x are summed this many at a time, so that whole cache lines are used.
constexpr int kStripWidth = 32;

/// Replaces each of the first count - window + 1 items by the sum of the window that starts there. An item is
/// `kLanes` numbers side by side.
///
/// Each window is the tail of one block plus the head of the next. That takes constant time for any width,
/// and never subtracts: a bright peak or a NaN leaves no trace in the windows that follow it.
template <int kLanes>
void SumWindows(double* items, std::ptrdiff_t stride, int count, int window) {
    const auto add = [](double* sum, const double* term) {
        for (int lane = 0; lane < kLanes; ++lane) sum[lane] += term[lane];
    };
    const auto item = [&](int index) { return items + index * stride; };
    const int lastStart = count - window;
    for (int block = 0; block <= lastStart; block += window) {
        for (int at = block + window - 2; at >= block; --at) add(item(at), item(at + 1));
        std::array<double, kLanes> head{};
        for (int start = block + 1; start < block + window && start <= lastStart; ++start) {
            add(head.data(), item(start + window - 1));
            add(item(start), head.data());
        }
    }
}

/// No more than `size`, which already leaves every point as it is.
int HalfWidth(double width, int size) {
    if (!(width > 0)) throw OperationError(Concat("The width of a smoothing must be positive, not ", width));
    return std::min(RoundToInt((width - 1) / 2), size / 2 + 1);
}

struct Sample {
    std::array<int, 3> index;
    double value;
};

/// In the order of the points.
std::vector<Sample> SamplesOf(const spectre& volume) {
    std::vector<Sample> samples;
    for (int i = 0; i < volume.nx(); ++i) {
        for (int j = 0; j < volume.ny(); ++j) {
            for (int k = 0; k < volume.nz(); ++k) {
                if (volume(i, j, k).mon != 0) samples.push_back({{i, j, k}, volume(i, j, k).value});
            }
        }
    }
    return samples;
}

void SpreadOverPlane(spectre& sums, int i, const Sample& sample, int radius) {
    const auto [si, sj, sk] = sample.index;
    for (int j = std::max(sj - radius, 0); j <= std::min(sj + radius, sums.ny() - 1); ++j) {
        for (int k = std::max(sk - radius, 0); k <= std::min(sk + radius, sums.nz() - 1); ++k) {
            const double di = i - si;
            const double dj = j - sj;
            const double dk = k - sk;
            const double divisor = di * dj * dk == 0 ? 1 : std::sqrt(di * di + dj * dj + dk * dk);
            sums(i, j, k).value += sample.value / divisor;
        }
    }
}

}  // namespace

spectre SmoothedCurve(const spectre& curve, double width) {
    const int size = WidthOf(curve);
    const int h = HalfWidth(width, size);
    const int window = 2 * h + 1;
    Array2D<double> sums = TableOf(1, size, [&](int, int i) { return curve(i).value; });
    SumWindows<1>(sums.data().data(), 1, size, window);

    spectre smoothed = CurveOf(
        size, [&](int i) { return curve(i).x; },
        [&](int i) { return i >= h && i < size - h ? sums(0, i - h) / window : curve(i).value; });
    smoothed.typX = curve.typX;
    return smoothed;
}

spectre SmoothedImage(const spectre& image, double width) {
    RequirePoints(image);
    // The window runs over neighbouring indices, which are neighbours in space only on an axis in order.
    InOrder(image, Axis::X(image), 'x');
    InOrder(image, Axis::Y(image), 'y');
    const int nx = image.nx();
    const int ny = image.ny();
    const int h = HalfWidth(width, std::min(nx, ny));
    const int window = 2 * h + 1;

    const int strips = (ny - 1) / kStripWidth + 1;
    Array2D<double> sums(nx, strips * kStripWidth);
    ParallelFor(nx, ny, [&](int i) {
        for (int j = 0; j < ny; ++j) sums(i, j) = image(i, j).value;
        SumWindows<1>(&sums(i, 0), 1, ny, window);
    });
    ParallelFor(strips, static_cast<std::size_t>(nx) * kStripWidth, [&](int strip) {
        SumWindows<kStripWidth>(&sums(0, strip * kStripWidth), sums.ny(), nx, window);
    });

    const double summed = 1.0 * window * window;
    spectre smoothed = ImageLike(image, [&](int i, int j) {
        const bool inside = i >= h && i < nx - h && j >= h && j < ny - h;
        return inside ? sums(i - h, j - h) / summed : image(i, j).value;
    });
    smoothed.typX = image.typX;
    smoothed.typY = image.typY;
    return smoothed;
}

spectre NeighbourSums(const spectre& volume, int radius) {
    if (radius < 0) throw OperationError("The radius of a smoothing must be 0 or more");
    radius = std::min(radius, std::max({volume.nx(), volume.ny(), volume.nz()}));

    spectre sums = volume;
    ForEachPoint(sums, [](spectrepoint& point, int, int, int) { point.value = point.mon = 0; });
    const std::vector<Sample> samples = SamplesOf(volume);
    const auto plane = [](const Sample& sample) { return sample.index[0]; };
    ParallelFor(volume.nx(), samples.size(), [&](int i) {
        const auto begin = std::ranges::lower_bound(samples, i - radius, {}, plane);
        const auto end = std::ranges::upper_bound(samples, i + radius, {}, plane);
        for (const Sample& sample : std::span(begin, end)) SpreadOverPlane(sums, i, sample, radius);
    });
    return sums;
}

}  // namespace korvane
