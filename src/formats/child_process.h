// Running code that may crash or hang in a process of its own, so that it cannot take the spectra with it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace korvane {

/// What the child hands back: pieces of bytes.
using ChildReply = std::vector<std::string>;

/// Runs `work` on the file `path` in a copy of this process, and waits for its reply. Nothing that it changes
/// in memory is seen here, and what it prints is dropped. An exception in it, its death, or its running for
/// longer than `patience` is thrown here as a FileError that names the file.
///
/// The copy has the calling thread only, so `work` must not use parallel loops (nor make a spectrum, which
/// uses them) or windows.
ChildReply RunInChildProcess(const std::string& path, std::chrono::duration<double> patience,
                             const std::function<ChildReply()>& work);

}  // namespace korvane
