#include "base/number_line.h"

#include <algorithm>
#include <charconv>

#include "base/number_text.h"

namespace korvane {
namespace {

bool IsSeparator(char c) {
    return c == '\t' || c == ',' || c == ' ';
}

/// std::from_chars, with a short cut for the small whole numbers that counts and indices are.
std::from_chars_result ReadLeadingNumber(const char* start, const char* lineEnd, double& number) {
    constexpr std::ptrdiff_t kMostDigits = 9;
    const char* const limit = start + std::min(kMostDigits, lineEnd - start);
    const char* end = start;
    int whole = 0;
    while (end != limit && *end >= '0' && *end <= '9') whole = 10 * whole + (*end++ - '0');
    if (end == start || (end != lineEnd && !IsSeparator(*end)))
        return std::from_chars(start, lineEnd, number);
    number = whole;
    return {end, std::errc()};
}

}  // namespace

NumberLine ParseNumberLine(std::string_view line) {
    NumberLine result;
    if (line.empty()) return result;

    const char* start = line.begin();
    while (result.count_ < NumberLine::kMaxFields) {
        while (start != line.end() && *start == ' ') ++start;
        double& number = result.numbers_[result.count_];
        // Nearly every field is a plain number, which finds its own end in one pass.
        auto [end, error] = ReadLeadingNumber(start, line.end(), number);
        if (error != std::errc() || (end != line.end() && !IsSeparator(*end))) {
            end = std::find_if(end, line.end(), IsSeparator);
            const auto parsed = start == end ? 0.0 : ParseNumber({start, end});
            result.malformed_[result.count_] = !parsed;
            number = parsed.value_or(0);
        }
        ++result.count_;
        if (end == line.end()) break;
        start = end + 1;
    }
    return result;
}

}  // namespace korvane
