// The datasets that a spectrum is saved as, and their writing at the root of an HDF file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formats/nexus/core_api.h"
#include "spectra/spectre.h"

namespace korvane {

/// Its attributes are written in the order of these fields.
struct SavedDataset {
    std::string name;
    int rank = 1;
    NexusCoreAPI::TDynArray2DFloat64 array;  ///< ny is 1 for rank 1
    std::string units;
    std::vector<std::pair<std::string, std::int32_t>> roles;  ///< "signal", "axis", "primary"
    std::vector<spectreparam> params;

    /// Whether `elements` are this dataset's, bit for bit.
    bool Holds(const std::vector<double>& elements) const;
};

/// "xaxis", for an image "yaxis", and "z". The spectrum must have points.
std::vector<SavedDataset> DatasetsOf(const spectre& spectrum);

/// The HDF library records in a file the name that it was opened under, and lists it at the root as a group
/// of its own. This makes that record the name of `path`, for a file that is written beside it.
void RecordFileName(const std::string& location, const std::string& path);

/// Adds the datasets to the HDF file at `location`, records the name of `path`, and reads them back. The
/// NeXus API refuses datasets outside a group, so this goes to the HDF library itself. Messages name `path`.
void WriteAtRoot(const std::vector<SavedDataset>& datasets, const std::string& location,
                 const std::string& path);

}  // namespace korvane
