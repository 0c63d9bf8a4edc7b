// Checked reading of a file's bytes. Every failure is a FileError that names the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace korvane {

class InputFile {
public:
    /// Opens a regular file; a folder, pipe or device is refused.
    explicit InputFile(std::string path);

    const std::string& path() const { return path_; }
    std::uint64_t size() const { return size_; }
    std::uint64_t remaining() const { return size_ - position_; }

    /// Fails unless that many bytes are left. Call it before allocating for a size that the file claims; the
    /// count is a double so that a product of such sizes cannot overflow.
    void Require(double bytes) const;

    void Seek(std::uint64_t position);
    std::string ReadBytes(std::size_t count);

    /// Fills the items with the next bytes, as they stand in the file.
    template <typename Item, std::size_t kExtent>
    void Read(std::span<Item, kExtent> items) {
        ReadInto(items.data(), items.size_bytes());
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void ReadInto(void* destination, std::size_t bytes);

    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace korvane
