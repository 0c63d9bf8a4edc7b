// The fixed-size header of a binary file, read and written field by field.
#pragma once

#include <bit>
#include <cstring>
#include <string>

namespace korvane {

static_assert(std::endian::native == std::endian::little, "Files hold numbers as they stand in memory");

/// A little-endian number at a byte offset.
template <typename Number>
struct NumberField {
    std::size_t offset;
};

/// A length byte at `offset`, then up to `capacity` characters in Windows-1252.
struct ShortStringField {
    std::size_t offset;
    std::size_t capacity;
};

/// Fields must lie inside the record.
class ByteRecord {
public:
    /// A record of zeros.
    explicit ByteRecord(std::size_t size) : bytes_(size, '\0') {}
    explicit ByteRecord(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }

    template <typename Number>
    Number Get(NumberField<Number> field) const {
        Number value;
        std::memcpy(&value, &bytes_[field.offset], sizeof value);
        return value;
    }

    template <typename Number>
    void Set(NumberField<Number> field, Number value) {
        std::memcpy(&bytes_[field.offset], &value, sizeof value);
    }

    std::string Get(ShortStringField field) const;
    /// A longer text is cut.
    void Set(ShortStringField field, const std::string& text);

private:
    std::string bytes_;
};

}  // namespace korvane
