/*
 * Reads and writes the length-prefixed strings of a record, converting between Windows-1252 there
 * and UTF-8 in memory.
 */
#include "base/byte_record.h"

#include <algorithm>

#include "base/encoding.h"

namespace korvane {

std::string ByteRecord::Get(ShortStringField field) const {
    // Unsigned, or a length above 127 could turn negative. The capacity then caps a length that
    // claims too much.
    const std::size_t length = static_cast<unsigned char>(bytes_[field.offset]);
    return FromWindows1252(
        std::string_view(bytes_).substr(field.offset + 1, std::min(length, field.capacity)));
}

void ByteRecord::Set(ShortStringField field, const std::string& text) {
    // Bytes after a shorter text keep their old content; only the length byte marks the end.
    const std::size_t length = ToWindows1252(text).copy(&bytes_[field.offset + 1], field.capacity);
    bytes_[field.offset] = static_cast<char>(length);
}

}  // namespace korvane
