/*
 * Cuts a file into lines from a buffer that is refilled in chunks. TakeRawLine finds the line
 * break, NextUndecodedLine counts the line and strips what does not belong to it, and NextLine
 * adds the decoding. The views they return point into buffer_ or converted_, so a later read may
 * invalidate them.
 */
#include "base/line_reader.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"

namespace korvane {
namespace {

constexpr std::uint64_t kChunkBytes = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view LineReader::TakeRawLine() {
    std::size_t end = buffer_.find('\n', start_);
    while (end == buffer_.npos && file_.remaining() > 0) {
        // Drops the lines already handed out, so the buffer holds little more than the unfinished
        // line and one chunk.
        buffer_.erase(0, start_);
        start_ = 0;
        // The old part holds no line break, so only the new bytes are searched; a very long line
        // is not scanned again for each chunk.
        const std::size_t searched = buffer_.size();
        buffer_ += file_.ReadBytes(std::min(kChunkBytes, file_.remaining()));
        end = buffer_.find('\n', searched);
    }
    // Without a line break, end is npos and substr stops at the end of the buffer, so an
    // unterminated last line is returned whole.
    const std::string_view line = std::string_view(buffer_).substr(start_, end - start_);
    start_ = end == buffer_.npos ? buffer_.size() : end + 1;
    return line;
}

std::string_view LineReader::NextUndecodedLine() {
    // Counted before the check, so that the error names the line that is missing.
    ++lineNumber_;
    if (AtEnd()) Fail("the file ends before this line");

    std::string_view line = TakeRawLine();
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    return line;
}

std::string_view LineReader::NextLine() {
    const std::string_view line = NextUndecodedLine();
    // Decided line by line, so one file may mix both encodings. Only a converted line is copied.
    if (IsValidUtf8(line)) return line;
    converted_ = FromWindows1252(line);
    return converted_;
}

void LineReader::SkipLines(int count) {
    for (int n = 0; n < count; ++n) NextLine();
}

int LineReader::NextInteger() {
    const auto value = ParseInteger(NextLine());
    if (!value) Fail("a whole number was expected");
    return *value;
}

NumberLine LineReader::NextNumbers(int needed) {
    NumberLine numbers = ParseNumberLine(NextUndecodedLine());
    for (int field = 1; field <= needed; ++field) {
        if (!numbers.Has(field)) Fail(Concat("field ", field, " is missing or is not a number"));
    }
    return numbers;
}

void LineReader::RequireRoomFor(double fields) const {
    if (fields <= static_cast<double>(RemainingBytes())) return;
    Fail(Concat("the rest of the file is too short for ", fields, " values"));
}

void LineReader::Fail(const std::string& problem) const {
    throw FileError(path(), lineNumber_, problem);
}

// CR LF becomes "\n", and a last line without a break gains one. An empty file gives an empty
// text.
std::string ReadTextFile(const std::string& path) {
    LineReader reader(path);
    std::string text;
    while (!reader.AtEnd()) text.append(reader.NextLine()).append(1, '\n');
    return text;
}

}  // namespace korvane
