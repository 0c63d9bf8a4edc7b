#include "spectra/interpolation.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/text.h"
#include "spectra/new_grids.h"

namespace korvane {
namespace {

/// The points of one axis that an interpolation reads, with their weights. A point without weight is left
/// out: it may hold NaN, or lie beyond an axis of one point.
struct Neighbours {
    explicit Neighbours(const Axis::Place& place) {
        if (place.share != 1) add(place.cell, 1 - place.share);
        if (place.share != 0) add(place.cell + 1, place.share);
    }

    void add(int index, double weight) {
        indices[count] = index;
        weights[count++] = weight;
    }

    int indices[2]{};
    double weights[2]{};
    int count = 0;
};

double Linear(const spectre& grid, const Neighbours& x, const Neighbours& y, const Neighbours& z) {
    double sum = 0;
    for (int a = 0; a < x.count; ++a) {
        for (int b = 0; b < y.count; ++b) {
            for (int c = 0; c < z.count; ++c) {
                sum += x.weights[a] * y.weights[b] * z.weights[c] *
                       grid(x.indices[a], y.indices[b], z.indices[c]).value;
            }
        }
    }
    return sum;
}

/// Linear in x and y on the layer k = 0, as Linear is, with the four points read from one origin.
double Bilinear(const spectre& image, const Axis::Place& x, const Axis::Place& y) {
    const std::ptrdiff_t columnStride = image.nz();
    const std::ptrdiff_t rowStride = columnStride * image.ny();
    const spectrepoint* origin = &image(x.cell, y.cell);
    double sum = 0;
    if (x.share != 1) {
        if (y.share != 1) sum += (1 - x.share) * (1 - y.share) * origin[0].value;
        if (y.share != 0) sum += (1 - x.share) * y.share * origin[columnStride].value;
    }
    if (x.share != 0) {
        if (y.share != 1) sum += x.share * (1 - y.share) * origin[rowStride].value;
        if (y.share != 0) sum += x.share * y.share * origin[rowStride + columnStride].value;
    }
    return sum;
}

}  // namespace

void RequireExtentInXAndY(const spectre& map) {
    RequirePoints(map);
    const auto extends = [](const Axis& axis) {
        return axis.first() < axis.last() || axis.last() < axis.first();
    };
    if (!extends(Axis::X(map)) || !extends(Axis::Y(map))) {
        throw OperationError(
            Concat('"', map.name, "\" cannot be interpolated: it does not extend along both x and y"));
    }
}

double Interpolator1D::operator()(double x) const {
    if (x_.size() < 2) return curve_.empty() ? 0 : curve_(0).value;
    if (x_.increasing() ? x > x_.last() : x <= x_.last()) return curve_(x_.size() - 1).value;
    if (x_.increasing() ? x <= x_.first() : x >= x_.first()) return curve_(0).value;

    const int i = x_.CellOf(x);
    const spectrepoint& before = curve_(i);
    const spectrepoint& after = curve_(i + 1);
    return before.value + (after.value - before.value) / (after.x - before.x) * (x - before.x);
}

bool Interpolator2D::Covers(double x, double y) const {
    return x_.Covers(x) && y_.Covers(y);
}

double Interpolator2D::operator()(double x, double y) const {
    if (!Covers(x, y)) return 0;
    return Bilinear(image_, x_.PlaceOf(x), y_.PlaceOf(y));
}

void Interpolator2D::ValuesAt(std::span<const double> xs, std::span<const double> ys,
                              std::span<double> values) const {
    // Finding a cell waits on a division and on loads that each depend on the one before. Found for a batch
    // of points in a loop of its own, the cells of several points are sought at once.
    constexpr std::size_t kBatch = 64;
    struct Cells {
        Axis::Place x;
        Axis::Place y;
        bool covered;
    };
    std::array<Cells, kBatch> cells;
    for (std::size_t first = 0; first < xs.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, xs.size() - first);
        for (std::size_t n = 0; n < count; ++n) {
            const double x = xs[first + n];
            const double y = ys[first + n];
            cells[n].covered = Covers(x, y);
            if (cells[n].covered) cells[n] = {x_.PlaceOf(x), y_.PlaceOf(y), true};
        }
        for (std::size_t n = 0; n < count; ++n) {
            const Cells& cell = cells[n];
            values[first + n] = cell.covered ? Bilinear(image_, cell.x, cell.y) : 0;
        }
    }
}

double Interpolator3D::operator()(double x, double y, double z) const {
    if (volume_.empty()) return 0;
    return Linear(volume_, Neighbours(x_.PlaceOf(x)), Neighbours(y_.PlaceOf(y)), Neighbours(z_.PlaceOf(z)));
}

}  // namespace korvane
