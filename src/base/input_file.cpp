/*
 * Reads a regular file while keeping its own position beside the stream's. The constructor fixes
 * the size once, and Require measures every request against what is left of it. Seek and ReadInto
 * move position_ only after the stream has moved, so the two stay in step.
 */
#include "base/input_file.h"

#include <sys/stat.h>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

InputFile::InputFile(std::string path) : path_(std::move(path)) {
    // Looked at before it is opened, since opening a pipe waits for a writer.
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0) ThrowSystemError(path_, "cannot be opened");
    if (!S_ISREG(status.st_mode)) Fail("is not a file");
    size_ = status.st_size;

    // The "e" keeps the descriptor from being inherited by another program that this one starts.
    file_.reset(std::fopen(path_.c_str(), "rbe"));
    if (!file_) ThrowSystemError(path_, "cannot be opened");
}

void InputFile::Require(double bytes) const {
    if (bytes <= static_cast<double>(remaining())) return;
    Fail(Concat("is too short: it has ", size_, " bytes and needs ", static_cast<double>(position_) + bytes));
}

void InputFile::Seek(std::uint64_t position) {
    // Only a forward move is checked: the difference is unsigned and would wrap for a backward
    // one.
    if (position > position_) Require(static_cast<double>(position - position_));
    if (fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) != 0)
        ThrowSystemError(path_, "cannot be read");
    position_ = position;
}

std::string InputFile::ReadBytes(std::size_t count) {
    // Comes before the string is created, so a false count from a file fails without allocating
    // memory for it.
    Require(static_cast<double>(count));
    std::string bytes(count, '\0');
    ReadInto(bytes.data(), count);
    return bytes;
}

void InputFile::ReadInto(void* destination, std::size_t bytes) {
    if (bytes == 0) return;
    Require(static_cast<double>(bytes));
    if (std::fread(destination, 1, bytes, file_.get()) != bytes) {
        // Require has already found enough bytes, so reaching the end here means that the file
        // shrank after it was opened.
        if (std::feof(file_.get())) Fail("became shorter while it was being read");
        ThrowSystemError(path_, "cannot be read");
    }
    position_ += bytes;
}

void InputFile::Fail(const std::string& problem) const {
    throw FileError(path_, problem);
}

}  // namespace korvane
