// Reading text files: LF or CR LF, UTF-8 or Windows-1252, lines of any length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/input_file.h"
#include "base/number_line.h"

namespace korvane {

/// Hands out a file's lines one at a time, holding only a small piece of it in memory. Every failure is a
/// FileError that names the file and the line.
class LineReader {
public:
    explicit LineReader(std::string path) : file_(std::move(path)) {}

    const std::string& path() const { return file_.path(); }
    /// The number of the last line handed out, counted from 1.
    long lineNumber() const { return lineNumber_; }
    bool AtEnd() const { return RemainingBytes() == 0; }

    /// The next line as UTF-8, without its line break, valid until the next call. Fails at the end of the
    /// file.
    std::string_view NextLine();
    void SkipLines(int count);

    /// The next line as one integer.
    int NextInteger();

    /// The next line's numbers. Fails unless the first `needed` fields are there and are numbers.
    NumberLine NextNumbers(int needed);

    /// Fails unless the rest of the file is long enough for that many fields or lines, each of one byte at
    /// least. Call it before allocating for a size that the file claims.
    void RequireRoomFor(double fields) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::uint64_t RemainingBytes() const { return file_.remaining() + (buffer_.size() - start_); }
    std::string_view TakeRawLine();
    /// Enough for numbers, which read the same in both encodings.
    std::string_view NextUndecodedLine();

    InputFile file_;
    std::string buffer_;
    std::size_t start_ = 0;
    std::string converted_;
    long lineNumber_ = 0;
};

/// A whole text file as UTF-8, each line ended by "\n".
std::string ReadTextFile(const std::string& path);

}  // namespace korvane
