// Safe writing: a file is written beside its target and takes its place only when it is whole and on disk.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

/// A new, empty file beside `path`, which takes the place of `path` on Commit and is removed if that never
/// happens. Its writer holds a lock on it for as long as it lives, so that no save of this or any other
/// program, machine or container removes it as a leftover. The first save into a folder removes what killed
/// saves left there: files whose lock it can take and whose writer is gone from this machine, or that have
/// not changed for a day (a lock may not reach from another machine).
/// Named files are for a library that wants a path of its own; an unnamed file gets its name only when it is
/// whole, where the file system allows it, so that a killed save leaves nothing behind.
class ReplacementFile {
public:
    enum class Naming { kNamed, kUnnamedWherePossible };

    explicit ReplacementFile(std::string path, Naming naming = Naming::kNamed);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    const std::string& path() const { return path_; }
    /// Empty while the file has no name.
    const std::string& temporaryPath() const { return temporaryPath_; }
    int descriptor() const { return descriptor_; }

    /// Puts the file that this object made, and no other, in the place of `path`, with the owner, group and
    /// permissions of the file it replaces as far as the system lets this process give them. If its name was
    /// removed or now names another file, it fails and `path` stays as it was.
    void Commit();
    /// As Commit, but only while nothing bears the name `path`, also when another program takes it at the
    /// same moment: gives false, and leaves what bears it, when something does.
    bool CommitIfFree();

private:
    enum class Placement { kReplacing, kOnlyIfFree };
    /// Syncs the file and gives it the name `path`; false when it may not replace what bears that name.
    bool Place(Placement placement);
    /// Whether the temporary name still refers to the file that this object made.
    bool StillOwnsName() const;

    std::string path_;
    std::string target_;  // path_ with its links followed, so that a link stays a link
    std::string temporaryPath_;
    int descriptor_ = -1;
};

/// Buffered writing of bytes or text lines into a ReplacementFile. Every failure is a FileError.
class OutputFile {
public:
    explicit OutputFile(std::string path);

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
    bool CommitIfFree();

private:
    void FlushIfFull();
    void Flush();

    ReplacementFile file_;
    std::string buffer_;
};

/// Replaces a text file. Every "\n" is written as CR LF.
void WriteTextFile(const std::string& path, std::string_view text);

/// Adds to the end of a text file, creating it if need be. Every "\n" is written as CR LF. If the text cannot
/// be written whole, the file stays as it was.
void AppendToTextFile(const std::string& path, std::string_view text);

}  // namespace korvane
