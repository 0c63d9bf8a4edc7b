/*
 * Builds a FileError from errno, so it has to be called straight after the failing call, before
 * another can overwrite the value.
 */
#include "base/error.h"

#include <cerrno>
#include <system_error>

#include "base/text.h"

namespace korvane {

void ThrowSystemError(const std::string& path, const char* problem) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(path, Concat(problem, " (", reason, ")"));
}

}  // namespace korvane
