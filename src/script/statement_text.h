// The punctuation of a statement. Between double quotes, no character is punctuation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// The labels are "LA" to "LZ", in any case.
inline constexpr int kLabelCount = 26;

/// Where `wanted` first stands outside quotes, or npos.
std::size_t FindUnquoted(std::string_view text, std::string_view wanted);

/// The text with a ";" at its end, if it had none.
std::string Terminated(std::string_view line);
/// The line up to and with its first ";". What follows is a remark.
std::string StatementOf(std::string_view line);

/// Whether its first or second character is ";".
bool IsComment(std::string_view statement);

/// "LA" for 0.
std::string LabelName(int label);
/// The number of the label, from 0, that the text starts with.
std::optional<int> LeadingLabel(std::string_view text);
/// The same, when `mark` comes right after the label.
std::optional<int> LeadingLabel(std::string_view text, char mark);

struct ArgumentText {
    std::string_view text;  ///< without its quotes
    bool quoted;
};

/// Splits what stands between a call's brackets at the commas. The list ends at a closing quote that no comma
/// follows. Nothing when a quote is never closed.
std::optional<std::vector<ArgumentText>> SplitArguments(std::string_view text);

}  // namespace korvane
