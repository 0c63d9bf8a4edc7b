/*
 * Writes and reads numbers through std::to_chars and std::from_chars, which ignore the locale.
 * AppendGeneral handles non-finite and whole values by short paths and rebuilds all others from
 * scientific notation. The shared decimalSeparator affects only ParseLocaleNumber and Localised;
 * the other functions keep to the point whatever it is set to.
 */
#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace korvane {
namespace {

char decimalSeparator = '.';

std::string_view NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value > 0 ? "INF" : "-INF";
}

/// Indices and counts fill most files, and need no rounding.
bool AppendIfWhole(std::string& text, double value, int digits) {
    // Keeps the cast within the range of long long, and the digits and sign within the buffer.
    if (std::abs(value) >= 1e15) return false;
    const auto whole = static_cast<long long>(value);
    if (static_cast<double>(whole) != value) return false;
    std::array<char, 20> buffer;
    char* end = std::to_chars(buffer.begin(), buffer.end(), whole).ptr;
    // The minus sign does not count as a digit. With 3 digits, 12345 is refused here and later
    // becomes "1.23E4".
    if (end - buffer.begin() - (whole < 0) > digits) return false;
    text.append(buffer.begin(), end - buffer.begin());
    return true;
}

/// from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus so that it is refused; without it, the text would read as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

double BeyondRange(std::string_view number) {
    // from_chars reports too large and too small alike, so the text has to tell them apart:
    // "1e-400" gives 0 and "1e400" infinity. Without an exponent, a number is tiny if its point
    // comes before its first nonzero digit.
    const bool tiny =
        number.find("e-") != number.npos || number.find("E-") != number.npos ||
        (number.find_first_of("eE") == number.npos && number.find('.') < number.find_first_of("123456789"));
    const double size = tiny ? 0 : std::numeric_limits<double>::infinity();
    return number.starts_with('-') ? -size : size;
}

}  // namespace

void AppendGeneral(std::string& text, double value, int digits) {
    digits = std::clamp(digits, 2, 18);
    if (!std::isfinite(value)) {
        text += NonFiniteText(value);
        return;
    }
    if (AppendIfWhole(text, value, digits)) return;

    // "d.ddde+xx" becomes the figures "dddd" and the exponent.
    std::array<char, 32> buffer;
    // One figure before the point and digits - 1 after it make up the significant digits, already
    // rounded.
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific,
                              digits - 1)
                    .ptr;
    // Just past the "e": with 3 digits, "1.23e+04" has its sign at index 5. The plus is skipped
    // because from_chars refuses it.
    const char* exponentText = &buffer[digits + 2];
    int exponent = 0;
    std::from_chars(exponentText + (*exponentText == '+'), end, exponent);
    // Overwrites the point with the first figure, so that the figures lie side by side: "1.23"
    // becomes "1123", read from index 1.
    buffer[1] = buffer[0];
    std::string_view figures(&buffer[1], digits);
    figures = figures.substr(0, figures.find_last_not_of('0') + 1);

    if (value < 0) text += '-';
    const bool fixed = exponent >= -4 && exponent < digits;
    // 0.00015 has exponent -4 and figures "15", so three zeros go between the point and the
    // figures.
    if (fixed && exponent < 0) {
        text.append("0.").append(-exponent - 1, '0').append(figures);
        return;
    }
    // 1234.5 has exponent 3, so four figures come before the point.
    const std::size_t beforePoint = fixed ? exponent + 1 : 1;
    text += figures.substr(0, beforePoint);
    if (figures.size() > beforePoint) {
        text.append(1, '.').append(figures.substr(beforePoint));
    } else {
        // Restores zeros that the trimming removed: 99.99 with 3 digits rounds to the figure "1"
        // with exponent 2, and needs two zeros to read "100".
        text.append(beforePoint - figures.size(), '0');
    }
    if (!fixed) text.append(1, 'E').append(std::to_string(exponent));
}

std::string FormatGeneral(double value, int digits) {
    std::string text;
    AppendGeneral(text, value, digits);
    return text;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    // Room for the longest result: 309 digits before the point, a sign, the point and the
    // decimals.
    std::string text(std::numeric_limits<double>::max_exponent10 + decimals + 3, '\0');
    char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr;
    text.resize(end - text.data());
    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    if (text.starts_with('-') && text.find_first_of("123456789") == text.npos) text.erase(0, 1);
    return text;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = WithoutPlus(Trim(text));
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A number out of range is still a number, so it passes here and BeyondRange supplies its
    // value. Text left after the number is refused.
    if (error == std::errc::invalid_argument || end != text.end()) return std::nullopt;
    return error == std::errc::result_out_of_range ? BeyondRange(text) : value;
}

std::optional<double> ParseLocaleNumber(std::string_view text) {
    if (decimalSeparator == '.') return ParseNumber(text);
    std::string dotted(text);
    std::ranges::replace(dotted, decimalSeparator, '.');
    return ParseNumber(dotted);
}

std::optional<int> ParseInteger(std::string_view text) {
    text = WithoutPlus(Trim(text));
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Unlike in ParseNumber, a value out of range gives no result, since an int has no infinity to
    // stand for it.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

std::string Localised(std::string number) {
    std::ranges::replace(number, '.', decimalSeparator);
    return number;
}

void SetDecimalSeparator(char separator) {
    decimalSeparator = separator;
}

}  // namespace korvane
