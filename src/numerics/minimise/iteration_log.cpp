/*
 * Formats a minimiser's progress as text and hands it to a sink line by line. The constructor
 * fixes the number of decimals and sends the headings, and Write then builds one padded line per
 * call through OneDigitText. With an empty sink both return before any line is built.
 */
#include "numerics/minimise/iteration_log.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/rounding.h"
#include "base/text.h"

namespace korvane {
namespace {

// A tolerance of 0 has an infinite logarithm, which this cap turns into 18 decimals; 1e-8 gives 8.
constexpr double kMostDecimals = 18;
constexpr std::size_t kCounterDigits = 4;

/// "0.0300" or "5E3".
std::string OneDigitText(double value, int decimals) {
    if (!std::isfinite(value)) return FormatGeneral(value);

    std::array<char, 16> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific, 0).ptr;
    const std::string_view rounded(buffer.begin(), end);
    const std::size_t mark = rounded.find('e');
    // Read after rounding, so that 9.7 becomes 1e+01 and is shown as 1E1.
    const int exponent = ParseInteger(rounded.substr(mark + 1)).value_or(0);
    if (exponent > 0) return Concat(rounded.substr(0, mark), 'E', exponent);
    return Localised(FormatFixed(ParseNumber(rounded).value_or(0), decimals));
}

}  // namespace

IterationLog::IterationLog(LineSink sink, const char* method, const char* columns, double tolerance)
    : sink_(std::move(sink)), decimals_(RoundToInt(MinOf(std::abs(std::log10(tolerance)), kMostDecimals))) {
    if (!sink_) return;
    sink_(method);
    sink_(columns);
}

void IterationLog::Write(int iteration, std::initializer_list<double> values) const {
    if (!sink_) return;
    std::string line = std::to_string(iteration);
    if (line.size() < kCounterDigits) line.insert(0, kCounterDigits - line.size(), '0');
    line += "    ";
    for (const double value : values) line += "  " + OneDigitText(value, decimals_);
    sink_(line);
}

}  // namespace korvane
