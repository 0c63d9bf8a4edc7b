/*
 * Joins the changes of a write into one text, so that several changes still make a single message.
 */
#include "formats/write_notes.h"

#include "base/text.h"

namespace korvane {

void WriteNotes::Add(const std::string& clause) {
    if (clause.empty()) return;
    // The separator goes before each clause but the first, so the text never begins with it.
    if (!text_.empty()) text_ += "; ";
    text_ += clause;
}

void WriteNotes::AddNotNumbers(std::size_t count, std::string_view noun) {
    if (count > 0) Add(CountWas(count, noun) + " not a number and written as 0");
}

void WriteNotes::Show(const std::string& path, User& user) const {
    if (!text_.empty()) user.ShowMessage(Concat(path, ": ", text_));
}

std::string CountWas(std::size_t count, std::string_view noun) {
    return Concat(count, " ", noun, count == 1 ? " was" : "s were");
}

}  // namespace korvane
