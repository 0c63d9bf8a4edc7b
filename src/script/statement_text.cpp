/*
 * Finds labels, remarks and arguments in a statement. FindUnquoted carries the quote rule for
 * whole statements, while SplitArguments tracks quotes by itself and returns views, so the text it
 * was given must outlive them.
 */
#include "script/statement_text.h"

#include "base/text.h"

namespace korvane {

std::size_t FindUnquoted(std::string_view text, std::string_view wanted) {
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        if (!quoted && text.substr(at).starts_with(wanted)) return at;
    }
    return text.npos;
}

std::string Terminated(std::string_view line) {
    const bool terminated = line.ends_with(';') || FindUnquoted(line, ";") != line.npos;
    return Concat(line, terminated ? "" : ";");
}

std::string StatementOf(std::string_view line) {
    // The cut drops the ";" and Terminated puts one back: "X=1; note" becomes "X=1", then "X=1;".
    // Without a ";" the whole line is kept.
    return Terminated(line.substr(0, FindUnquoted(line, ";")));
}

bool IsComment(std::string_view statement) {
    return FirstCharacters(statement, 2).find(';') != statement.npos;
}

std::string LabelName(int label) {
    return Concat('L', static_cast<char>('A' + label));
}

std::optional<int> LeadingLabel(std::string_view text) {
    const std::string name = ToUpper(text.substr(0, 2));
    if (name.size() < 2 || name[0] != 'L' || name[1] < 'A' || name[1] > 'Z') return std::nullopt;
    return name[1] - 'A';
}

std::optional<int> LeadingLabel(std::string_view text, char mark) {
    return text.size() > 2 && text[2] == mark ? LeadingLabel(text) : std::nullopt;
}

std::optional<std::vector<ArgumentText>> SplitArguments(std::string_view text) {
    std::vector<ArgumentText> arguments;
    if (text.empty()) return arguments;
    while (true) {
        const bool quoted = text.starts_with('"');
        if (quoted) text.remove_prefix(1);
        const std::size_t end = text.find(quoted ? '"' : ',');
        if (quoted && end == text.npos) return std::nullopt;
        arguments.push_back({text.substr(0, end), quoted});

        // Uses the length of the piece, since `end` is npos for a last unquoted argument. After a
        // comma another argument always follows: "a," gives "a" and an empty one.
        text.remove_prefix(arguments.back().text.size() + (quoted ? 1 : 0));
        if (!text.starts_with(',')) return arguments;
        text.remove_prefix(1);
    }
}

}  // namespace korvane
