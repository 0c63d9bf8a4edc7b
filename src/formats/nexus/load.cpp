// The readers of NeXus files. A child process finds the arrays; this one builds the spectrum from them.

#include <cstring>
#include <utility>

#include "base/error.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "base/text.h"
#include "formats/child_process.h"
#include "formats/file_sizes.h"
#include "formats/nexus/utility_api.h"
#include "formats/nexus_format.h"
#include "spectra/points.h"

namespace korvane {
namespace {

using namespace NexusUtilityAPI;
using Axis = WithUnits<TDynArrayFloat64>;

/// What a file gives a spectrum.
struct Contents {
    TDynArray2DFloat64 signal;  ///< a curve is one row
    Axis x;
    // Its presence is what makes the reply that of an image.
    std::optional<Axis> y;
    // Set by ReadQvd alone; when it is absent, the spectrum keeps the monitor it had.
    std::optional<double> monitor;
};

/// The pieces of the child's reply. The last two are there for an image only.
enum Piece { kMonitor, kRowLength, kSignal, kX, kUnitsX, kY, kUnitsY };

std::string ToBytes(const std::vector<double>& numbers) {
    // The bytes are the doubles as they lie in memory, with no conversion, which NumberIn
    // reverses.
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(double)};
}

std::size_t CountIn(const std::string& bytes) {
    // An incomplete number at the end is not counted: 20 bytes hold 2 numbers.
    return bytes.size() / sizeof(double);
}

double NumberIn(const std::string& bytes, std::size_t index) {
    double number = 0;
    // Copying avoids reading a double through a pointer that may not be aligned for one. There is
    // no bounds check, so the index must be below CountIn(bytes).
    std::memcpy(&number, &bytes[index * sizeof number], sizeof number);
    return number;
}

ChildReply ToReply(const Contents& contents) {
    ChildReply reply;
    // A missing monitor is sent as an empty piece, so the later pieces keep the positions that
    // Piece gives them.
    reply.push_back(contents.monitor ? ToBytes({*contents.monitor}) : "");
    reply.push_back(std::to_string(contents.signal.nx));
    reply.push_back(ToBytes(contents.signal.elements));
    // Appends array and units for x, then for y if there is one, which makes 5 pieces for a curve
    // and 7 for an image.
    for (const auto& axis : {std::optional(contents.x), contents.y}) {
        if (axis) reply.insert(reply.end(), {ToBytes(axis->array), axis->units});
    }
    return reply;
}

/// The reply's sizes are checked here, since a damaged file may have corrupted the child that sent it.
spectre FromReply(const spectre& spectrum, const ChildReply& reply, const InputFile& file) {
    // kY is 5, so the five pieces of a curve do not reach it.
    const bool isImage = reply.size() > kY;
    // Of the pieces sent for curves and images alike, kX comes after the monitor, row length and
    // signal, so this checked access covers those as well.
    const int nx = TruncateToInt(CountIn(reply.at(kX)));
    const int ny = isImage ? TruncateToInt(CountIn(reply[kY])) : 1;
    // Text that is no number, or a negative one, becomes 0 before the conversion to an unsigned
    // type, and then fails the test below unless the x axis is empty too.
    const std::size_t rowLength = std::max(ParseInteger(reply[kRowLength]).value_or(0), 0);
    // The signal may be larger than the axes, and the surplus is dropped. With rows of 5 and an x
    // axis of 4, the point (2, 1) is read from element 2 + 5 * 1 = 7. Passing both tests keeps
    // every such index inside the signal.
    if (std::cmp_less(rowLength, nx) || CountIn(reply[kSignal]) < rowLength * ny)
        file.Fail(
            Concat("its signal is smaller than its axes, which describe ", SizesText(nx, ny, 1), " points"));
    RequireGrid(file, nx, ny, 1, 0);

    spectre result = spectrum.Resized(nx, ny);
    ForEachPoint(result, [&](spectrepoint& point, int i, int j, int) {
        point.x = NumberIn(reply[kX], i);
        if (isImage) point.y = NumberIn(reply[kY], j);
        point.value = NumberIn(reply[kSignal], i + rowLength * j);
    });
    result.typX = reply.at(kUnitsX);
    if (isImage) result.typY = reply.at(kUnitsY);
    // An empty piece counts 0 numbers and leaves the monitor alone.
    if (CountIn(reply[kMonitor]) == 1) result.monitor = NumberIn(reply[kMonitor], 0);
    return result;
}

void Load(spectre& spectrum, const std::string& path, Contents (*read)(NexusFile&)) {
    if (!TestFileExists(path)) throw FileError(path, "File does not exist");
    const InputFile input(path);
    const ChildReply reply = RunInChildProcess(path, PatienceFor(static_cast<double>(input.size())), [&] {
        // The NeXus file is opened inside the child's function, so this process handles just the
        // reply.
        NexusFile file(EnterFolderOf(path), NexusFile::Access::kRead, path);
        return ToReply(read(file));
    });
    // Assigned last, so a load that throws leaves the caller's spectrum unchanged.
    spectrum = FromReply(spectrum, reply, input);
}

void OpenFirstGroup(NexusFile& file, const std::string& nxClass) {
    const auto name = NexusFindClass(file, nxClass);
    if (!name) file.Fail("has no group of class " + nxClass);
    // The group stays open, so the next search looks inside it; successive calls walk down the
    // file.
    NexusOpenGroup(file, *name, nxClass);
}

/// Opens the entry's first data group.
NexusDataset FindSignal(NexusFile& file) {
    OpenFirstGroup(file, "NXdata");
    const auto found = NexusFindSignal(file, 1);
    if (!found) file.Fail("has no dataset marked as the signal");
    // The dataset is closed again by now; its name and shape are what the callers need to read it.
    const int rank = found->shape.rank();
    if (rank != 1 && rank != 2) file.Fail(Concat("its signal has rank ", rank, ", where 1 or 2 is needed"));
    return *found;
}

TDynArray2DFloat64 ReadSignal(NexusFile& file, const NexusDataset& signal) {
    if (signal.shape.rank() == 2) return NexusReadDouble2D(file, signal.name).array;
    // A signal of rank 1 becomes a single row, so later code can treat curves and images alike.
    return {signal.shape.dimensions[0], 1, NexusReadDouble1D(file, signal.name).array};
}

Axis ReadAxis(NexusFile& file, int axis) {
    const auto found = NexusFindAxis(file, axis, 1);
    if (!found) file.Fail(Concat("has no dataset marked as the primary axis ", axis));
    return NexusReadDouble1D(file, found->name);
}

Contents ReadGeneric(NexusFile& file) {
    OpenFirstGroup(file, "NXentry");
    const NexusDataset signal = FindSignal(file);
    Contents contents;
    contents.signal = ReadSignal(file, signal);
    contents.x = ReadAxis(file, 1);
    // The rank decides, not the number of rows: a signal of rank 2 with one row still needs a
    // second axis. FindSignal left the data group open, so both axes are searched for in it.
    if (signal.shape.rank() == 2) contents.y = ReadAxis(file, 2);
    return contents;
}

Axis ReadQvdAxis(NexusFile& file, const std::string& name) {
    NexusOpenData(file, name);
    if (NexusElementCount(NexusGetInfo(file).dimensions, 2) != 1)
        file.Fail(Concat('"', name, "\" is not one row"));
    // Units stored in the file are not read in this layout; the type is fixed.
    return {NexusGetDouble1D(file), "raw"};
}

Contents ReadQvd(NexusFile& file) {
    OpenFirstGroup(file, "NXentry");
    OpenFirstGroup(file, "NXmonitor");
    NexusOpenData(file, "monitor");
    Contents contents;
    contents.monitor = NexusGetInt32(file);
    NexusCloseData(file);
    // FindSignal looks for NXdata in the open group, so the monitor group must be left first to
    // get back to the entry.
    NexusCloseGroup(file);

    contents.signal = ReadSignal(file, FindSignal(file));
    contents.x = ReadQvdAxis(file, "x_axis");
    // Unlike in ReadGeneric, the row count decides, so a signal of rank 2 with one row loads as a
    // curve and "y_axis" is not looked for.
    if (contents.signal.ny != 1) contents.y = ReadQvdAxis(file, "y_axis");
    return contents;
}

}  // namespace

void LoadNexus(spectre& spectrum, const std::string& path) {
    Load(spectrum, path, ReadGeneric);
}

void LoadNexusQvd(spectre& spectrum, const std::string& path) {
    Load(spectrum, path, ReadQvd);
}

}  // namespace korvane
