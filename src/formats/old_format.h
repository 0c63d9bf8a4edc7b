// The old binary format, which holds the layer k = 0 of a spectrum: whole points in a ".spe" file, values
// alone in a ".raw" file.
#pragma once

#include <string>

#include "spectra/workspace.h"

namespace korvane {

/// Writes `basePath`.raw when typX is "raw", else `basePath`.spe, which is noted in the logbook. Never
/// overwrites: a counter is added to the name until it is free. Returns the name used. A logbook that cannot
/// take the line throws Error once the file is saved, and says so.
std::string SaveOldFormat(const spectre& spectrum, const std::string& basePath, User& user);

/// Saves every spectrum of the list under its name, in the current folder. Neither a spectrum that cannot be
/// written nor a logbook that cannot take the lines stops the others: an Error names them once all are done.
void SaveAll(const spectlist& list, User& user);

/// The header's typX tells the variant, whatever the extension. The spectrum keeps its name, typZ and
/// monitor.
void LoadOldFormat(spectre& spectrum, const std::string& path);

/// The same for a file that holds a curve: x becomes the index, and typX "raw".
void LoadOldCurve(spectre& spectrum, const std::string& path);

}  // namespace korvane
