// Curves and images in NeXus files and plain HDF files.
//
// The HDF library can crash on a damaged file, so all its work is done in a child process.
#pragma once

#include <string>

#include "spectra/spectre.h"

namespace korvane {

/// Writes the axes, values and parameters of the layer k = 0 into entry/data, as a curve when ny is 1. In an
/// existing file, datasets of the same names must have the same shape; they keep their units.
///
/// Saving an image turns compression on for the rest of the run, for curves too.
void SaveNexus(const spectre& spectrum, const std::string& path);

/// The same datasets at the file's root. A file that already holds one of them is refused.
void SaveHdf(const spectre& spectrum, const std::string& path);

/// Reads the signal and axes of the first NXdata group of the first entry. Sets the points' x and value and
/// typX, for an image also y and typY, and keeps the rest of the spectrum.
void LoadNexus(spectre& spectrum, const std::string& path);

/// The same for the laboratory's own layout, whose types are "raw". Also sets the monitor.
void LoadNexusQvd(spectre& spectrum, const std::string& path);

}  // namespace korvane
