// Numbers as text, in both directions. Nothing here depends on the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Significant digits of the numbers in text files.
inline constexpr int kFileDigits = 15;

/// The general format: `digits` significant digits (2 to 18) without trailing zeros, in fixed notation from
/// 0.0001 up to 10^digits, else like "1.5E20" or "1E-5". Also "NAN", "INF" and "-INF". Always with a point.
std::string FormatGeneral(double value, int digits = kFileDigits);
void AppendGeneral(std::string& text, double value, int digits = kFileDigits);

/// Fixed notation with that many decimals, always with a point.
std::string FormatFixed(double value, int decimals);

/// The whole text as a real number with a decimal point; blanks around it are allowed. Reads all that
/// FormatGeneral writes. Beyond the range of a double, the result is 0 or infinite.
std::optional<double> ParseNumber(std::string_view text);

/// Like ParseNumber, but the user's decimal separator is accepted as well as the point.
std::optional<double> ParseLocaleNumber(std::string_view text);

/// The whole text as an integer; blanks around it are allowed.
std::optional<int> ParseInteger(std::string_view text);

/// A number's text with the user's decimal separator in place of the point, for display.
std::string Localised(std::string number);

/// Tells the engine the user's decimal separator. It is the point until then.
void SetDecimalSeparator(char separator);

}  // namespace korvane
