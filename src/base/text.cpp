/*
 * Compares, uppercases, trims and shortens text byte by byte, with case folded for ASCII letters
 * alone.
 */
#include "base/text.h"

#include <algorithm>

namespace korvane {
namespace {

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsBlank(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast, and so
    // count as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, UpperOf, UpperOf);
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperOf);
    return upper;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsCharacter = (text[at] & 0xC0) != 0x80;
        // The cut falls only before a lead byte: 2 characters of "aéb" end at byte 3, where b
        // starts.
        if (startsCharacter && count-- == 0) return text.substr(0, at);
    }
    return text;
}

}  // namespace korvane
