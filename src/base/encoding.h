// Conversions between the UTF-8 held in memory and the Windows-1252 found in files.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

bool IsValidUtf8(std::string_view bytes);

std::string FromWindows1252(std::string_view bytes);

/// Characters that the code page lacks become "?".
std::string ToWindows1252(std::string_view text);

/// Text from a file: taken as UTF-8 where that is valid, and else as Windows-1252.
std::string DecodeText(std::string_view bytes);

}  // namespace korvane
