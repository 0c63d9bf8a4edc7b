/*
 * Turns a spectrum into named arrays of doubles and puts them at the root of an HDF file.
 * DatasetsOf tabulates the axes and values together with their attributes, and WriteAtRoot carries
 * them through two opens of the file: one that adds the datasets, and one that reads them back and
 * compares. Between the two, RecordFileName opens the file by itself, so the writing handle has to
 * be closed first. A FAIL that reaches CheckedHdf becomes a FileError naming the final path, not
 * the location being written.
 */
#include "formats/nexus/datasets.h"

#include <mfhdf.h>

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/text.h"
#include "formats/nexus/utility_api.h"

namespace korvane {
namespace {

using NexusCoreAPI::Compression;

constexpr int kDeflateLevel = 6;

/// The class of the group in which the HDF library records the name that a file was opened under.
constexpr const char* kFileRecordClass = "CDF0.0";

// Passes a good result through, so that a call which yields an id can be checked in place and
// nested in the next call. HEvalue(1) is the newest entry on the library's error stack; when that
// is empty, the message gives no reason.
int32 CheckedHdf(int32 result, const std::string& path) {
    if (result != FAIL) return result;
    const auto reason = static_cast<hdf_err_code_t>(HEvalue(1));
    throw FileError(path, reason == DFE_NONE
                              ? "cannot be written as an HDF file"
                              : Concat("cannot be written as an HDF file (", HEstring(reason), ")"));
}

/// The value `at(i, j)` of every element, x varying fastest.
template <typename At>
NexusCoreAPI::TDynArray2DFloat64 Tabulate(int nx, int ny, const At& at) {
    std::vector<double> elements;
    // The cast comes before the multiplication, so the product is formed in size_t and cannot
    // overflow int.
    elements.reserve(static_cast<std::size_t>(nx) * ny);
    for (int j = 0; j < ny; ++j) {
        // Element (i, j) lands at i + nx * j: with nx = 3, the point (1, 2) is element 7.
        for (int i = 0; i < nx; ++i) elements.push_back(at(i, j));
    }
    return {nx, ny, std::move(elements)};
}

/// The scientific datasets of an HDF file. It is used in a child process only, which ends after a failure,
/// so nothing needs closing then.
class SdFile {
public:
    // The initializer of id_ calls Checked, which reads path_, so path_ must stay declared before
    // id_.
    SdFile(const std::string& location, int access, std::string path)
        : path_(std::move(path)), id_(Checked(SDstart(location.c_str(), access))) {}

    void Add(const SavedDataset& dataset) {
        // HDF lets several datasets share a name, and Verify looks them up by name, so a duplicate
        // is refused before anything is created.
        if (SDnametoindex(id_, dataset.name.c_str()) != FAIL)
            throw FileError(path_, Concat("already holds a dataset \"", dataset.name, "\""));

        Slab slab(dataset);
        const int32 set =
            Checked(SDcreate(id_, dataset.name.c_str(), DFNT_FLOAT64, dataset.rank, slab.extents()));
        // The library accepts a compression setting only before the first write, so this stands
        // between SDcreate and SDwritedata. Just the number of elements matters here, which is nx
        // for a curve since its ny is 1.
        Compress(set, NexusUtilityAPI::NexusCompressionFor({dataset.array.nx, dataset.array.ny}));
        // Without units the attribute is left out altogether.
        if (const std::string& units = dataset.units; !units.empty())
            Checked(SDsetattr(set, "units", DFNT_CHAR8, static_cast<int32>(units.size()), units.data()));
        for (const auto& [name, value] : dataset.roles)
            Checked(SDsetattr(set, name.c_str(), DFNT_INT32, 1, &value));
        for (const auto& [name, value] : dataset.params)
            Checked(SDsetattr(set, name.c_str(), DFNT_FLOAT64, 1, &value));
        // The library only reads the elements, though it does not say so.
        auto* elements = const_cast<double*>(dataset.array.elements.data());
        // The null stride means adjacent elements, so the call covers the whole dataset.
        Checked(SDwritedata(set, slab.start, nullptr, slab.extents(), elements));
        Checked(SDendaccess(set));
    }

    void Verify(const SavedDataset& dataset) {
        Slab slab(dataset);
        // The buffer takes its size from the expected array, and the slab describes the same
        // extents, so the read fills it exactly.
        std::vector<double> elements(dataset.array.elements.size());
        const int32 set = Checked(SDselect(id_, Checked(SDnametoindex(id_, dataset.name.c_str()))));
        Checked(SDreaddata(set, slab.start, nullptr, slab.extents(), elements.data()));
        Checked(SDendaccess(set));
        if (!dataset.Holds(elements)) throw FileError(path_, "cannot be written: it does not read back");
    }

    void Close() { Checked(SDend(id_)); }

private:
    /// The whole of a dataset, in the library's terms.
    struct Slab {
        // HDF varies the last dimension fastest, so the row count comes first and nx last,
        // matching the order of Tabulate.
        explicit Slab(const SavedDataset& dataset)
            : rank(dataset.rank), sizes{dataset.array.ny, dataset.array.nx} {}
        // Skips the row count for a curve. With nx = 3 and ny = 2, rank 2 gives {2, 3}; with nx =
        // 3 and ny = 1, rank 1 starts at sizes[1] and gives {3}. The pointer is into this slab,
        // which must outlive its use.
        int32* extents() { return &sizes[2 - rank]; }

        int rank;
        int32 sizes[2];
        int32 start[2] = {0, 0};
    };

    void Compress(int32 set, Compression compression) const {
        if (compression == Compression::kNone) return;
        // Run-length coding needs no parameter, so for it the settings stay zero. Huffman coding
        // is told the element size in bytes.
        comp_info settings{};
        if (compression == Compression::kDeflate) settings.deflate.level = kDeflateLevel;
        if (compression == Compression::kHuffman) settings.skphuff.skp_size = sizeof(double);
        // The cast relies on the enumerators of Compression having the numbers of the library's
        // own coder codes.
        Checked(SDsetcompress(set, static_cast<comp_coder_t>(compression), &settings));
    }

    int32 Checked(int32 result) const { return CheckedHdf(result, path_); }

    std::string path_;
    int32 id_;
};

}  // namespace

bool SavedDataset::Holds(const std::vector<double>& elements) const {
    // Comparing bytes lets a NaN match itself, which == on doubles would not, and tells -0.0 from
    // 0.0. Arrays of different length are unequal.
    return std::ranges::equal(std::as_bytes(std::span(elements)), std::as_bytes(std::span(array.elements)));
}

std::vector<SavedDataset> DatasetsOf(const spectre& spectrum) {
    const int nx = spectrum.nx();
    const int ny = spectrum.ny();
    std::vector<SavedDataset> datasets;
    const auto addAxis = [&](const char* name, int axis, int length, const std::string& units,
                             const auto& at) {
        // An axis is tabulated as a single row, so the callbacks get their position as the first
        // argument and can ignore the second.
        datasets.push_back({name, 1, Tabulate(length, 1, at), units, {{"primary", 1}, {"axis", axis}}, {}});
    };
    addAxis("xaxis", 1, nx, spectrum.typX, [&](int i, int) { return spectrum(i).x; });
    // The y axis is taken from the points with i = 0 alone; y values that differ along a row are
    // not kept.
    if (ny != 1) addAxis("yaxis", 2, ny, spectrum.typY, [&](int j, int) { return spectrum(0, j).y; });
    datasets.push_back({.name = "z",
                        .rank = ny == 1 ? 1 : 2,
                        .array = Tabulate(nx, ny, [&](int i, int j) { return spectrum(i, j).value; }),
                        .units = "raw",
                        .roles = {{"signal", 1}},
                        .params = spectrum.params});
    return datasets;
}

void RecordFileName(const std::string& location, const std::string& path) {
    const int32 file = CheckedHdf(Hopen(location.c_str(), DFACC_RDWR, 0), path);
    CheckedHdf(Vstart(file), path);
    // A file without such a record is left as it is.
    if (const int32 reference = Vfindclass(file, kFileRecordClass); reference > 0) {
        const int32 group = CheckedHdf(Vattach(file, reference, "w"), path);
        // Only the last component is stored: for "runs/a.hdf" the record becomes "a.hdf".
        CheckedHdf(Vsetname(group, std::filesystem::path(path).filename().c_str()), path);
        // Detaching the group is what writes its new name to the file, so it precedes Vend and
        // Hclose.
        CheckedHdf(Vdetach(group), path);
    }
    CheckedHdf(Vend(file), path);
    CheckedHdf(Hclose(file), path);
}

void WriteAtRoot(const std::vector<SavedDataset>& datasets, const std::string& location,
                 const std::string& path) {
    SdFile file(location, DFACC_RDWR, path);
    for (const SavedDataset& dataset : datasets) file.Add(dataset);
    // SdFile has no destructor, so the file stays open until this call, which also completes the
    // pending writes.
    file.Close();
    RecordFileName(location, path);

    SdFile written(location, DFACC_READ, path);
    for (const SavedDataset& dataset : datasets) written.Verify(dataset);
    written.Close();
}

}  // namespace korvane
