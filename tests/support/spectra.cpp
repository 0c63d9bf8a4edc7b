#include "support/spectra.h"

namespace korvane {

spectre Curve(const std::vector<double>& values, const std::vector<double>& x) {
    spectre curve(static_cast<int>(values.size()));
    for (int i = 0; i < curve.nx(); ++i) {
        curve(i).value = values[i];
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

void PrintTo(const spectrepoint& point, std::ostream* out) {
    *out << "{mon " << point.mon << ", at " << point.x << ' ' << point.y << ' ' << point.z << ", value "
         << point.value << '}';
}

void PrintTo(const spectre& spectrum, std::ostream* out) {
    *out << '"' << spectrum.name << "\" (" << spectrum.comment << ") of " << SizesText(spectrum) << " points";
}

}  // namespace korvane
