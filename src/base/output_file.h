// Safe writing: a file is written beside its target and takes its place only when it is whole and on disk.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

/// A new, empty file beside `path`. It replaces `path` on Commit, and is removed if that never happens. What
/// a killed process left beside its targets goes at the first write into that folder.
/// Use it directly for a library that wants to write to a path of its own.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string path);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    const std::string& path() const { return path_; }
    const std::string& temporaryPath() const { return temporaryPath_; }

    void Commit();

private:
    std::string path_;
    std::string target_;  // path_ with its links followed, so that a link stays a link
    std::string temporaryPath_;
};

/// Buffered writing of bytes or text lines into a ReplacementFile. Every failure is a FileError.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();

    void WriteBytes(std::string_view bytes);

    /// Writes the items as they stand in memory.
    template <typename Item, std::size_t kExtent>
    void Write(std::span<Item, kExtent> items) {
        WriteBytes({reinterpret_cast<const char*>(items.data()), items.size_bytes()});
    }

    /// One line, ended by CR LF. Line breaks inside it become blanks, so that a comment stays one line.
    void WriteLine(std::string_view line);

    /// One line of numbers in the general format, with a decimal point.
    void WriteNumbers(std::initializer_list<double> numbers, char separator = '\t');

    void Commit();

private:
    void FlushIfFull();
    void Flush();

    ReplacementFile file_;
    int descriptor_;
    std::string buffer_;
};

/// Replaces a text file. Every "\n" is written as CR LF.
void WriteTextFile(const std::string& path, std::string_view text);

/// Adds to the end of a text file, creating it if need be. Every "\n" is written as CR LF. If the text cannot
/// be written whole, the file stays as it was.
void AppendToTextFile(const std::string& path, std::string_view text);

}  // namespace korvane
