// Every file reader behind one signature, each with a valid and an absurd file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "spectra/spectlist.h"

namespace korvane {

using Importer = std::function<void(spectlist&, const std::string& path, const std::string& name)>;

struct Reader {
    std::string name;
    Importer read;
    std::string good;
    std::string absurd = {};  ///< empty for a format without sizes
};

/// The file to give the readers. The HADAS readers take the names of their other files from it.
inline const std::string kReaderInput = "input.logz";

/// Writes some files into the current folder.
std::vector<Reader> AllReaders();

}  // namespace korvane
