// The program's exceptions. Their text is written for the user, who sees it as it is.
#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

/// Base of everything the program throws on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An operation that cannot be done with what it was given: an absent source, unequal sizes, a full list.
/// Nothing has changed. A window shows the text; a sequence logs it and goes on.
class OperationError : public Error {
public:
    using Error::Error;
};

/// A file that cannot be read or written, or that does not hold what its format requires.
class FileError : public Error {
public:
    FileError(const std::string& path, const std::string& problem) : Error(path + ": " + problem) {}
    FileError(const std::string& path, long line, const std::string& problem)
        : FileError(path + ", line " + std::to_string(line), problem) {}
};

/// Throws a FileError that gives the operating system's reason (errno) after `problem`.
[[noreturn]] void ThrowSystemError(const std::string& path, const char* problem);

}  // namespace korvane
