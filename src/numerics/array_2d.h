// A plain table of numbers, laid out like a spectrum's points.
#pragma once

#include <span>
#include <vector>

#include "base/error.h"
#include "base/memory.h"

namespace korvane {

template <typename Number>
class Array2D {
public:
    /// Zeros. Throws OperationError for a negative size, or more than half the machine's memory.
    Array2D(int nx, int ny) : nx_(nx), ny_(ny) {
        if (nx < 0 || ny < 0 || 1.0 * nx * ny * sizeof(Number) > MemoryLimitBytes())
            throw OperationError(
                "A work table has a negative size or would not fit in this machine's memory");
        const std::size_t count = static_cast<std::size_t>(nx) * ny;
        data_.reserve(count);
        AdviseLargePages(data_.data(), count * sizeof(Number));
        data_.resize(count);
    }

    int nx() const { return nx_; }
    int ny() const { return ny_; }

    /// All numbers: j varies fastest.
    std::span<Number> data() { return data_; }
    std::span<const Number> data() const { return data_; }

    /// The indices are not checked.
    Number& operator()(int i, int j) { return data_[static_cast<std::size_t>(i) * ny_ + j]; }
    const Number& operator()(int i, int j) const { return data_[static_cast<std::size_t>(i) * ny_ + j]; }

private:
    int nx_;
    int ny_;
    std::vector<Number> data_;
};

}  // namespace korvane
