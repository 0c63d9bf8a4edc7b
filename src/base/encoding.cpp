/*
 * Converts between UTF-8 and Windows-1252 by way of code points. TakeCharacter decodes one UTF-8
 * character and serves both the validity check and the conversion to Windows-1252. In the other
 * direction each byte is looked up in the table where needed and written by AppendCharacter.
 * DecodeText runs the check first and converts only what fails it.
 */
#include "base/encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace korvane {
namespace {

/// The bytes 0x80 to 0x9F; all others equal their code point.
constexpr unsigned kFirstSpecialByte = 0x80;
// Five bytes, such as 0x81, stand for themselves, so every byte has a code point and comes back
// unchanged from a round trip.
constexpr std::array<char32_t, 32> kSpecialCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The subtraction is unsigned: a value below 0x80 wraps to a huge one, so a single comparison
// tests both ends.
bool IsSpecialByte(char32_t byte) {
    return byte - kFirstSpecialByte < kSpecialCharacters.size();
}

/// Removes one character from the front of a text that is not empty; at least one byte if it is malformed.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. A count of 1 marks a
    // continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;

    // For E2 82 AC the mask 0x0F leaves 2; the next bytes add six bits each, giving 0x82 and then
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int n = 1; n < length; ++n) {
        // The byte that does not fit stays in the text, so decoding resumes with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a character written in more bytes than it needs: C0 80 decodes to 0, which is below
    // 0x80.
    constexpr std::array<char32_t, 3> kSmallestOfLength = {0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallestOfLength[length - 2] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return code;
}

// Writes at most three bytes, so the code must be below 0x10000. All that a Windows-1252 byte can
// stand for is.
void AppendCharacter(std::string& text, char32_t code) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (code < 0x80) return append(code);
    if (code < 0x800) {
        append(0xC0 | code >> 6);
    } else {
        append(0xE0 | code >> 12);
        append(0x80 | (code >> 6 & 0x3F));
    }
    append(0x80 | (code & 0x3F));
}

char ByteOf(char32_t code) {
    // Codes 0x80 to 0x9F must go through the table as well: 0x81 is found there, but 0x80 is not
    // and becomes "?".
    if (code <= 0xFF && !IsSpecialByte(code)) return static_cast<char>(code);
    const auto* special = std::ranges::find(kSpecialCharacters, code);
    if (special == kSpecialCharacters.end()) return '?';
    return static_cast<char>(kFirstSpecialByte + (special - kSpecialCharacters.begin()));
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    unsigned char allBits = 0;
    for (const char byte : bytes) allBits |= byte;
    // The top bit is set in the union only if some byte has it, so plain ASCII skips the decoding.
    if (allBits < 0x80) return true;

    while (!bytes.empty()) {
        if (!TakeCharacter(bytes)) return false;
    }
    return true;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        AppendCharacter(text, IsSpecialByte(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : byte);
    }
    return text;
}

std::string ToWindows1252(std::string_view text) {
    std::string bytes;
    while (!text.empty()) bytes += ByteOf(TakeCharacter(text).value_or('?'));
    return bytes;
}

std::string DecodeText(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
}

}  // namespace korvane
