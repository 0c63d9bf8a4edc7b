// File names. A path is a UTF-8 string in which both "/" and "\" separate folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Whether the path names something other than a folder. Read-only files count.
bool TestFileExists(const std::string& path);

/// The file's name without folder and last extension: "run.12" for "c:\data\run.12.dat".
std::string ExtractBaseName(std::string_view path);

/// The last extension with its point, or nothing when the file's name has no point.
std::string ExtractExtension(std::string_view path);

/// What stands before the last separator; the root keeps its separator.
std::string ExtractFolder(std::string_view path);

std::string JoinPath(const std::string& folder, const std::string& name);

/// The path with the platform's separator throughout.
std::string NativePath(std::string path);

/// A spectrum's name made fit to be one file's name: folder separators become "_".
std::string AsFileName(std::string name);

/// The path of the first file of the folder, in alphabetical order, whose name contains the number's digits.
std::optional<std::string> FindNumberedFile(const std::string& folder, int number);

}  // namespace korvane
