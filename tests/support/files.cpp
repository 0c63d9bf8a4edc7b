/*
 * Gives a test its own current directory, a cap on file size and raw byte access. Both guards act
 * on the whole process, and put the directory and the limit back in their destructors.
 */
#include "support/files.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

namespace korvane {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "korvane-XXXXXX";
    // mkdtemp writes the unique name over the six X, hence the mutable buffer.
    path_ = fs::canonical(mkdtemp(pattern.data()));
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    fs::current_path(previous_);
    fs::remove_all(path_);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

FullDisk::FullDisk(rlim_t bytes) {
    // Once ignored, SIGXFSZ no longer ends the process, and a write past the limit fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // The hard limit stays, so the soft one can be raised again without privilege.
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace korvane
