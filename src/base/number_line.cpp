#include "base/number_line.h"

#include <algorithm>

#include "base/number_text.h"

namespace korvane {

NumberLine ParseNumberLine(std::string_view line) {
    NumberLine result;
    if (line.empty()) return result;

    const char* at = line.begin();
    while (result.count_ < NumberLine::kMaxFields) {
        const char* start = std::find_if(at, line.end(), [](char c) { return c != ' '; });
        at = std::find_if(start, line.end(), [](char c) { return c == '\t' || c == ',' || c == ' '; });
        const auto number = start == at ? 0.0 : ParseNumber({start, at});
        result.malformed_[result.count_] = !number;
        result.numbers_[result.count_++] = number.value_or(0);
        if (at == line.end()) break;
        ++at;
    }
    return result;
}

}  // namespace korvane
