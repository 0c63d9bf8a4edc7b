// The writers of NeXus and HDF files. The HDF library does not report every failed write, so each reads its
// file back before that takes the place of the earlier one.

#include <filesystem>

#include "base/error.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "formats/child_process.h"
#include "formats/nexus/datasets.h"
#include "formats/nexus/utility_api.h"
#include "formats/nexus_format.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace NexusUtilityAPI;
using Access = NexusFile::Access;

constexpr int kCompressionThreshold = 100;

struct SaveJob {
    std::vector<SavedDataset> datasets;
    std::string path;
    std::string location;  ///< the file beside `path` that is written: a copy of it, when it exists
    bool isNew;
};

void RequireSavable(const spectre& spectrum, const std::string& path) {
    if (spectrum.empty())
        throw FileError(path, Concat("cannot be written: \"", spectrum.name, "\" has no points"));
    for (const spectreparam& param : spectrum.params) {
        if (param.name == "signal" || param.name == "units")
            throw FileError(
                path, Concat("cannot hold a parameter \"", param.name, "\": the format uses that name"));
    }
}

void Save(const spectre& spectrum, const std::string& path, void (*write)(const SaveJob&)) {
    RequireSavable(spectrum, path);
    if (spectrum.ny() != 1)
        NexusSetCompression(static_cast<int>(Compression::kDeflate), kCompressionThreshold);

    ReplacementFile file(path);
    const bool isNew = !TestFileExists(path);
    if (!isNew) {
        std::error_code error;
        fs::copy_file(path, file.temporaryPath(), fs::copy_options::overwrite_existing, error);
        if (error) throw FileError(path, Concat("cannot be written (", error.message(), ")"));
    }
    RunInChildProcess(path, PatienceFor(static_cast<double>(spectrum.size() * sizeof(double))), [&] {
        write({DatasetsOf(spectrum), path, EnterFolderOf(file.temporaryPath()), isNew});
        return ChildReply{};
    });
    if (!isNew) return file.Commit();
    // A file that another program made under that name meanwhile is not this save's to replace.
    if (!file.CommitIfFree())
        throw FileError(path,
                        "cannot be written: another program made a file of that name while it was written");
}

/// The API notes in a new file the name that it was made under, which is only a passing one.
void NoteFinalName(NexusFile& file, const SaveJob& job) {
    NexusPutStringAttr(file, "file_name", job.path);
}

void EnterDataGroup(NexusFile& file, bool make) {
    const auto enter = make ? NexusMakeGroup : NexusOpenGroup;
    enter(file, "entry", "NXentry");
    enter(file, "data", "NXdata");
}

void WriteDataset(NexusFile& file, const SavedDataset& dataset) {
    if (dataset.rank == 1) {
        NexusWriteDouble1D(file, dataset.name, dataset.array.elements, dataset.units);
    } else {
        NexusWriteDouble2D(file, dataset.name, dataset.array, dataset.units);
    }
    for (const auto& [name, value] : dataset.roles) NexusPutIntAttr(file, name, value);
    for (const auto& [name, value] : dataset.params) NexusPutDoubleAttr(file, name, value);
    NexusCloseData(file);
}

void VerifyNexus(const SaveJob& job) {
    NexusFile file(job.location, Access::kRead, job.path);
    EnterDataGroup(file, false);
    for (const SavedDataset& dataset : job.datasets) {
        NexusOpenData(file, dataset.name);
        if (!dataset.Holds(NexusGetDouble1D(file))) file.Fail("cannot be written: it does not read back");
        NexusCloseData(file);
    }
}

void WriteNexus(const SaveJob& job) {
    NexusFile file(job.location, job.isNew ? Access::kCreate : Access::kReadWrite, job.path);
    if (job.isNew) NoteFinalName(file, job);
    EnterDataGroup(file, job.isNew);
    for (const SavedDataset& dataset : job.datasets) WriteDataset(file, dataset);
    file.Close();
    RecordFileName(job.location, job.path);
    VerifyNexus(job);
}

void WriteHdf(const SaveJob& job) {
    if (job.isNew) {
        NexusFile file(job.location, Access::kCreate, job.path);
        NoteFinalName(file, job);
        file.Close();
    }
    WriteAtRoot(job.datasets, job.location, job.path);
}

}  // namespace

void SaveNexus(const spectre& spectrum, const std::string& path) {
    Save(spectrum, path, WriteNexus);
}

void SaveHdf(const spectre& spectrum, const std::string& path) {
    Save(spectrum, path, WriteHdf);
}

}  // namespace korvane
