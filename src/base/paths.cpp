/*
 * Takes paths apart and joins them as plain text, so the named files need not exist. Only
 * TestFileExists and FindNumberedFile ask the file system. WithoutFolder cuts at the last
 * separator of either kind, so a point in a folder's name is not taken for an extension.
 */
#include "base/paths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/text.h"

namespace korvane {
namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr char kNativeSeparator = std::filesystem::path::preferred_separator;

bool IsSeparator(char c) {
    return kSeparators.find(c) != kSeparators.npos;
}

std::string_view WithoutFolder(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == path.npos ? path : path.substr(separator + 1);
}

}  // namespace

bool TestFileExists(const std::string& path) {
    std::error_code ignored;
    // Follows links, so a dangling link counts as absent, as does a path whose status cannot be
    // read.
    const auto status = std::filesystem::status(path, ignored);
    return exists(status) && !is_directory(status);
}

std::string ExtractBaseName(std::string_view path) {
    const std::string_view name = WithoutFolder(path);
    return std::string(name.substr(0, name.rfind('.')));
}

std::string ExtractExtension(std::string_view path) {
    const std::string_view name = WithoutFolder(path);
    // Without a point, rfind gives npos; the minimum turns it into the name's length, since substr
    // throws beyond that.
    return std::string(name.substr(std::min(name.rfind('.'), name.size())));
}

std::string ExtractFolder(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    if (separator == path.npos) return {};
    // For "/run.dat" the separator is at 0, and the maximum keeps "/".
    return std::string(path.substr(0, std::max<std::size_t>(separator, 1)));
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || IsSeparator(folder.back())) return folder + name;
    return folder + kNativeSeparator + name;
}

std::string NativePath(std::string path) {
    std::ranges::replace_if(path, IsSeparator, kNativeSeparator);
    return path;
}

std::string AsFileName(std::string name) {
    std::ranges::replace_if(name, IsSeparator, '_');
    return name;
}

std::optional<std::string> FindNumberedFile(const std::string& folder, int number) {
    const std::string digits = std::to_string(number);
    std::vector<std::string> matches;
    std::error_code absentFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, absentFolder)) {
        const std::string name = entry.path().filename();
        // The digits match anywhere in the name: 12 also finds "run112.dat".
        if (name.find(digits) != name.npos && TestFileExists(entry.path())) matches.push_back(name);
    }
    if (matches.empty()) return std::nullopt;
    // Compares without case first; the name itself then breaks ties, so the directory's order does
    // not matter.
    return JoinPath(
        folder, std::ranges::min(matches, {}, [](const std::string& name) { return ToUpper(name) + name; }));
}

}  // namespace korvane
