// Files for tests: a scratch folder, raw bytes in and out, and a disk that fills up.
#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/error.h"

namespace korvane {

/// A new, empty folder that is the current one for as long as this object lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    std::string path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ / name; }
    /// The names in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

/// While it lives, no file can grow past that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit previous_{};
};

std::string ReadBytes(const std::string& path);
/// Returns the path.
std::string WriteBytes(const std::string& path, const std::string& bytes);

/// Lays a little-endian number into a file image, which grows as needed.
template <typename Number>
void Put(std::string& bytes, std::size_t offset, Number value) {
    bytes.resize(std::max(bytes.size(), offset + sizeof value));
    std::memcpy(&bytes[offset], &value, sizeof value);
}

/// Matches a callable that throws `Exception` with that piece in its text.
template <typename Exception = Error>
auto FailsWith(const std::string& piece) {
    return testing::ThrowsMessage<Exception>(testing::HasSubstr(piece));
}

}  // namespace korvane
