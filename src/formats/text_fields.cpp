/*
 * Splits lines into words and turns text into numbers, reporting what cannot be converted through
 * the reader's Fail. The conversions rely on Fail not returning, since they use the number right
 * after it.
 */
#include "formats/text_fields.h"

#include "base/text.h"

namespace korvane {

std::vector<std::string_view> SplitWords(std::string_view line) {
    constexpr std::string_view kBlanks = " \t";
    std::vector<std::string_view> words;
    std::size_t start = line.find_first_not_of(kBlanks);
    while (start != line.npos) {
        const std::size_t end = line.find_first_of(kBlanks, start);
        // The words are views into the line and last no longer than its text. For the last word
        // `end` is npos: substr stops at the line's end, and the next search ends the loop.
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

double RequireReal(const LineReader& file, std::string_view text) {
    const auto number = ParseLocaleNumber(text);
    if (!number) file.Fail("a number was expected");
    return *number;
}

int RequireInteger(const LineReader& file, std::string_view text) {
    const auto number = ParseInteger(text);
    if (!number) file.Fail("a whole number was expected");
    return *number;
}

double RequireField(const LineReader& file, const NumberLine& fields, int field) {
    if (!fields.Has(field)) file.Fail(Concat("field ", field, " is missing or is not a number"));
    return fields[field];
}

}  // namespace korvane
