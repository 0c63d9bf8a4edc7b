// The spectrum: a named grid of points in one, two or three dimensions.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory.h"

namespace korvane {

/// Every point carries its own coordinates. The old binary format stores this record as it stands.
struct spectrepoint {
    double mon;  ///< monitor or weight; the imaginary part in a complex spectrum
    double x;
    double y;
    double z;
    double value;

    bool operator==(const spectrepoint&) const = default;
};

struct spectreparam {
    static constexpr std::size_t kNameLength = 20;

    std::string name;
    double value = 0;

    bool operator==(const spectreparam&) const = default;
};

struct ValueRange {
    double min = 0;
    double max = 0;
};

/// All that a spectrum holds besides its grid.
struct SpectrumHeader {
    std::string name;  ///< the key in its list, whatever the ASCII case
    std::string comment;
    std::string typX;  ///< free labels of the axes: "raw", "q", "reflec" ...
    std::string typY;
    std::string typZ;
    double monitor = 0;
    int curI = 0;  ///< the append cursor: the last point written
    int curJ = 0;
    int curK = 0;
    std::vector<spectreparam> params;

    int nparam() const { return static_cast<int>(params.size()); }

    /// Sets the parameter of exactly that name, or adds one with the name cut to 20 characters.
    void AssignParam(std::string_view paramName, double value);

    bool operator==(const SpectrumHeader&) const = default;
};

/// A size may be 0, so code that reads point (0, 0, 0) asks `empty()` first.
class spectre : public SpectrumHeader {
public:
    /// No points.
    spectre() = default;
    /// Reset points. Throws OperationError for sizes that RequireValidSizes refuses.
    explicit spectre(int nx, int ny = 1, int nz = 1);
    /// Points that are not set, for a caller that writes all five fields of every one.
    static spectre Unset(int nx, int ny = 1, int nz = 1);

    int nx() const { return nx_; }
    int ny() const { return ny_; }
    int nz() const { return nz_; }
    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    bool HasSizesOf(const spectre& other) const {
        return nx_ == other.nx_ && ny_ == other.ny_ && nz_ == other.nz_;
    }

    /// All points: i varies slowest, k fastest.
    std::span<spectrepoint> data() { return data_; }
    std::span<const spectrepoint> data() const { return data_; }

    /// The indices are not checked.
    spectrepoint& operator()(int i, int j = 0, int k = 0) { return data_[IndexOf(i, j, k)]; }
    const spectrepoint& operator()(int i, int j = 0, int k = 0) const { return data_[IndexOf(i, j, k)]; }
    bool Contains(int i, int j = 0, int k = 0) const {
        return i >= 0 && i < nx_ && j >= 0 && j < ny_ && k >= 0 && k < nz_;
    }

    SpectrumHeader& header() { return *this; }
    const SpectrumHeader& header() const { return *this; }

    /// Gives every point mon 1, its indices as coordinates and the value 0, and rewinds the append cursor.
    void Reset();

    /// A copy with other sizes. Points keep their indices; added ones are reset points. A reader fills this
    /// copy and moves it over the spectrum once the whole file has been read.
    [[nodiscard]] spectre Resized(int nx, int ny = 1, int nz = 1) const;

    /// The smallest and largest value of the layer k = 0, passing over NaN, and over infinities when
    /// `finiteOnly`. 0 and 0 when there is no such number.
    ValueRange MinMaxValue(bool finiteOnly = false) const;

    bool operator==(const spectre&) const = default;

private:
    std::size_t IndexOf(int i, int j, int k) const {
        return (static_cast<std::size_t>(i) * ny_ + j) * nz_ + k;
    }

    int nx_ = 0;
    int ny_ = 0;
    int nz_ = 0;
    LargeArray<spectrepoint> data_;
};

/// Throws OperationError for a negative size, or a grid larger than half the machine's memory.
void RequireValidSizes(int nx, int ny, int nz);

/// Throws OperationError, which names both spectra, unless their sizes are the same.
void RequireEqualSizes(const spectre& a, const spectre& b);

/// Sizes for a message: "512", "128 × 64" or "16 × 16 × 8".
std::string SizesText(int nx, int ny, int nz);
std::string SizesText(const spectre& spectrum);

}  // namespace korvane
