/*
 * Builds whole-dataset reads, checked writes and searches from core calls that act on whichever
 * group or dataset the NexusFile has open. Searches list the open group and, where attributes
 * matter, open its datasets in turn. Writes find or make a dataset, open it and compare shapes
 * before any elements are put. The compression choice is state shared by the whole process, and it
 * affects datasets made after it is set.
 */
#include "formats/nexus/utility_api.h"

#include <napi.h>

#include <algorithm>
#include <functional>

#include "base/error.h"
#include "base/text.h"

namespace korvane::NexusUtilityAPI {
namespace {

// The class under which the NeXus API lists a dataset among the entries of a group; groups are
// listed with their own class.
constexpr std::string_view kDatasetClass = "SDS";
/// The API copies out names of any length that HDF allows, and one entry is named after the file's path.
constexpr std::size_t kLongestEntryName = 65535;

// With kNone here, nothing is compressed until NexusSetCompression is called, whatever the
// threshold.
Compression compression = Compression::kNone;
int compressionThreshold = 0;

struct Entry {
    std::string name;
    std::string nxClass;
};

/// The entries of the open group, in the file's order.
std::vector<Entry> Entries(NexusFile& file) {
    // Restarts the listing, so each call sees the group from its first entry.
    file.Check(NXinitgroupdir(file.handle()), "No group opened");
    std::vector<Entry> entries;
    // The extra character is for the terminating zero.
    std::vector<char> name(kLongestEntryName + 1);
    std::vector<char> nxClass(kLongestEntryName + 1);
    while (true) {
        int type = 0;
        const int status = NXgetnextentry(file.handle(), name.data(), nxClass.data(), &type);
        // The end of the listing is a status of its own and must be caught before Check treats the
        // status as an outcome to verify.
        if (status == NX_EOD) return entries;
        file.Check(status, "a group cannot be listed");
        entries.push_back({name.data(), nxClass.data()});
    }
}

bool HasIntAttribute(NexusFile& file, const std::string& name, int value) {
    const auto attribute = NexusFindAttribute(file, name);
    // Type and length are tested before the value is fetched, so a "signal" stored as the text "1"
    // is no match and is never read as an integer.
    return attribute && attribute->type == kInt32 && attribute->length == 1 &&
           NexusGetIntAttr(file, *attribute) == value;
}

/// `matches` is asked of each dataset while it is open.
std::optional<NexusDataset> FirstDataset(NexusFile& file, const std::function<bool()>& matches) {
    // The listing is complete before the first dataset is opened, so opening and closing cannot
    // disturb it.
    for (const Entry& entry : Entries(file)) {
        if (entry.nxClass != kDatasetClass) continue;
        NexusOpenData(file, entry.name);
        std::optional<NexusDataset> found;
        // Both the test and NexusGetInfo refer to the open dataset, so the result is filled before
        // the close and returned after it.
        if (matches()) found = {entry.name, NexusGetInfo(file)};
        NexusCloseData(file);
        if (found) return found;
    }
    return std::nullopt;
}

void RequireSameShape(NexusFile& file, const NexusShape& existing, const NexusShape& wanted) {
    if (existing.type != wanted.type) file.Fail("Type of existing data item does not match new data");
    if (existing.rank() != wanted.rank()) file.Fail("Rank of existing data item does not match new data");
    // Ranks are equal by now, so dimensions compare pairwise. For an existing {100, 50}, a wanted
    // {120, 50} is too large here, while {80, 50} passes and is too small below. A mixed {80, 60}
    // counts as too large.
    if (!std::ranges::equal(existing.dimensions, wanted.dimensions, std::greater_equal()))
        file.Fail("Size of new data too large for existing item");
    if (existing.dimensions != wanted.dimensions) file.Fail("Size of new data too small for existing item");
}

void PrepareDoubles(NexusFile& file, const std::string& name, Dimensions dimensions,
                    const std::string& units) {
    // Leaves the dataset open, which the attribute calls here and the caller's put of the elements
    // depend on.
    NexusWriteData(file, name, {kFloat64, std::move(dimensions)});
    if (!NexusFindAttribute(file, "units")) NexusPutStringAttr(file, "units", units);
}

std::string UnitsOfOpenData(NexusFile& file) {
    const auto units = NexusFindAttribute(file, "units");
    // Absent units and empty units look the same to the caller.
    return units ? NexusGetStringAttr(file, *units) : "";
}

}  // namespace

void NexusSetCompression(int code, int threshold) {
    using enum Compression;
    const auto wanted = static_cast<Compression>(code);
    // Checked before either variable is assigned, so a rejected code leaves the earlier setting in
    // force.
    if (wanted != kNone && wanted != kRunLength && wanted != kHuffman && wanted != kDeflate)
        throw OperationError("Invalid compression option");
    compression = wanted;
    compressionThreshold = threshold;
}

Compression NexusCompressionFor(const Dimensions& dimensions) {
    // The threshold itself is not compressed: at 100, a 10 by 10 image stays plain and 101
    // elements are compressed.
    return NexusElementCount(dimensions) > compressionThreshold ? compression : Compression::kNone;
}

void NexusMakeGroup(NexusFile& file, const std::string& name, const std::string& nxClass) {
    file.Check(NXmakegroup(file.handle(), NexusName(name).data(), NexusName(nxClass).data()),
               Concat("the group \"", name, "\" cannot be made"));
    // NXmakegroup does not enter the group it makes, so it is opened separately.
    NexusOpenGroup(file, name, nxClass);
}

void NexusWriteData(NexusFile& file, const std::string& name, const NexusShape& shape) {
    // Compression is chosen only when a dataset is made; an existing one keeps what it has.
    if (!NexusFindData(file, name)) NexusMakeData(file, name, shape, NexusCompressionFor(shape.dimensions));
    NexusOpenData(file, name);
    RequireSameShape(file, NexusGetInfo(file), shape);
}

Dimensions NexusCheckData(NexusFile& file, const std::string& name, int rank) {
    NexusOpenData(file, name);
    NexusShape shape = NexusGetInfo(file);
    // Closed before the checks, so a mismatch does not leave the dataset open.
    NexusCloseData(file);
    if (shape.rank() != rank) file.Fail("Ranks do not match");
    if (!IsNumeric(shape.type)) file.Fail("Types do not match");
    return std::move(shape.dimensions);
}

void NexusWriteDouble1D(NexusFile& file, const std::string& name, const TDynArrayFloat64& array,
                        const std::string& units) {
    PrepareDoubles(file, name, {static_cast<int>(array.size())}, units);
    NexusPutDouble1D(file, array);
}

void NexusWriteDouble2D(NexusFile& file, const std::string& name, const TDynArray2DFloat64& array,
                        const std::string& units) {
    // The x dimension goes first, as in the shapes that the readers get back.
    PrepareDoubles(file, name, {array.nx, array.ny}, units);
    NexusPutDouble2D(file, array);
}

WithUnits<TDynArrayFloat64> NexusReadDouble1D(NexusFile& file, const std::string& name) {
    // Rejects a wrong rank or a type that is not numeric before any elements are read. It closes
    // the dataset, hence the second open.
    NexusCheckData(file, name, 1);
    NexusOpenData(file, name);
    return {NexusGetDouble1D(file), UnitsOfOpenData(file)};
}

WithUnits<TDynArray2DFloat64> NexusReadDouble2D(NexusFile& file, const std::string& name) {
    NexusCheckData(file, name, 2);
    NexusOpenData(file, name);
    return {NexusGetDouble2D(file), UnitsOfOpenData(file)};
}

std::optional<std::string> NexusFindClass(NexusFile& file, const std::string& nxClass, int n) {
    for (const Entry& entry : Entries(file)) {
        // The count falls only on a matching class: with n = 2 the first match brings it to 1 and
        // the second to 0.
        if (entry.nxClass == nxClass && --n == 0) return entry.name;
    }
    return std::nullopt;
}

bool NexusFindData(NexusFile& file, const std::string& name) {
    bool isGroup = false;
    for (const Entry& entry : Entries(file)) {
        if (entry.name != name) continue;
        if (entry.nxClass == kDatasetClass) return true;
        // The search goes on, since a dataset of the same name may follow; the failure waits for
        // the end of the listing.
        isGroup = true;
    }
    if (isGroup) file.Fail("Not a data item");
    return false;
}

std::optional<NexusAttribute> NexusFindAttribute(NexusFile& file, const std::string& name) {
    for (const NexusAttribute& attribute : NexusAttributes(file)) {
        if (attribute.name == name) return attribute;
    }
    return std::nullopt;
}

std::optional<NexusDataset> NexusFindSignal(NexusFile& file, int n) {
    // FirstDataset calls this while a candidate is open, so the attribute is looked up on that
    // candidate.
    return FirstDataset(file, [&] { return HasIntAttribute(file, "signal", n); });
}

std::optional<NexusDataset> NexusFindAxis(NexusFile& file, int axis, int primary) {
    return FirstDataset(file, [&] {
        // Both attributes must be present as single integers; a dataset with "axis" but no
        // "primary" is passed over.
        return HasIntAttribute(file, "axis", axis) && HasIntAttribute(file, "primary", primary);
    });
}

}  // namespace korvane::NexusUtilityAPI
