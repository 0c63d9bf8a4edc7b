#include "spectra/axis.h"

#include <algorithm>
#include <limits>

namespace korvane {
namespace {

template <typename CoordinateAt>
Axis AxisOf(const spectre& spectrum, int size, const CoordinateAt& coordinateAt) {
    std::vector<double> coordinates(spectrum.empty() ? 0 : size);
    for (int index = 0; index < std::ssize(coordinates); ++index) coordinates[index] = coordinateAt(index);
    return Axis(std::move(coordinates));
}

}  // namespace

Axis::Axis(std::vector<double> coordinates) : coordinates_(std::move(coordinates)) {
    if (size() < 2) return;
    if (last() > first()) direction_ = 1;
    cellsPerUnit_ = (size() - 1) / (last() - first());

    double reach = -std::numeric_limits<double>::infinity();
    reach_.reserve(coordinates_.size());
    for (const double coordinate : coordinates_) {
        reach = MaxOf(direction_ * coordinate, reach);
        reach_.push_back(reach);
    }
}

Axis Axis::X(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.nx(), [&](int i) { return spectrum(i, 0, 0).x; });
}

Axis Axis::Y(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.ny(), [&](int j) { return spectrum(0, j, 0).y; });
}

Axis Axis::Z(const spectre& spectrum) {
    return AxisOf(spectrum, spectrum.nz(), [&](int k) { return spectrum(0, 0, k).z; });
}

Axis::Place Axis::PlaceOf(double coordinate) const {
    if (size() < 2) return {0, 0};
    const int cell = CellOf(coordinate);
    const double step = coordinates_[cell + 1] - coordinates_[cell];
    return {cell, step == 0 ? 0 : (coordinate - coordinates_[cell]) / step};
}

int Axis::SearchCell(double along) const {
    if (along > direction_ * last()) return size() - 2;
    const auto reached = static_cast<int>(std::ranges::lower_bound(reach_, along) - reach_.begin());
    return std::clamp(reached - 1, 0, size() - 2);
}

}  // namespace korvane
