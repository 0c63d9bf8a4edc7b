#include "spectra/interpolation.h"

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
    const Neighbours layer(Axis::Place{0, 0});
    return Linear(image_, Neighbours(x_.PlaceOf(x)), Neighbours(y_.PlaceOf(y)), layer);
}

double Interpolator3D::operator()(double x, double y, double z) const {
    if (volume_.empty()) return 0;
    return Linear(volume_, Neighbours(x_.PlaceOf(x)), Neighbours(y_.PlaceOf(y)), Neighbours(z_.PlaceOf(z)));
}

}  // namespace korvane
