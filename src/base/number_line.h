// A text line split into numbers, as most text formats hold them.
#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace korvane {

/// The fields of a line, numbered from 1.
class NumberLine {
public:
    static constexpr int kMaxFields = 256;
    /// What an empty line gives as number 1.
    static constexpr double kEmptyLine = -9999;

    /// The number of fields; 0 for an empty line.
    int count() const { return count_; }
    /// Whether that field exists and is a number or empty.
    bool Has(int field) const { return field >= 1 && field <= count_ && !malformed_[field - 1]; }
    /// 0 for a field that is empty, malformed or missing.
    double operator[](int field) const {
        if (count_ == 0 && field == 1) return kEmptyLine;
        return Has(field) ? numbers_[field - 1] : 0;
    }

private:
    friend NumberLine ParseNumberLine(std::string_view line);

    std::array<double, kMaxFields> numbers_;  // Set up to count_ only: clearing it would slow every reader.
    std::bitset<kMaxFields> malformed_;
    int count_ = 0;
};

/// Splits at TABs, commas and runs of blanks; numbers have a decimal point. Two separators in a row, or one
/// at the very end, give an empty field. Fields past the 256th are dropped.
NumberLine ParseNumberLine(std::string_view line);

}  // namespace korvane
