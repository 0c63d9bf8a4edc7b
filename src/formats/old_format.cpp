#include "formats/old_format.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/byte_record.h"
#include "base/error.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "formats/file_sizes.h"
#include "spectra/points.h"

namespace korvane {
namespace {

constexpr NumberField<std::int32_t> kNx{0};
constexpr NumberField<std::int32_t> kNy{4};
constexpr ShortStringField kName{8, 20};
constexpr ShortStringField kComment{29, 100};
constexpr ShortStringField kTypX{130, 6};
constexpr ShortStringField kTypY{137, 6};
constexpr NumberField<std::int32_t> kCurI{144};
constexpr NumberField<std::int32_t> kCurJ{148};
constexpr std::size_t kHeaderBytes = 152;

/// The points start after this many filler records, the first of which lie under the header.
constexpr std::size_t kFillerRecords = 200;

bool IsRaw(const std::string& typX) {
    return typX == "raw";
}

std::size_t RecordBytes(bool raw) {
    return raw ? sizeof(double) : sizeof(spectrepoint);
}

/// A name is taken by anything that bears it, also by a link that leads nowhere.
bool IsTaken(const std::string& path) {
    std::error_code absent;
    return std::filesystem::exists(std::filesystem::symlink_status(path, absent));
}

std::string FreeFileName(const std::string& basePath, const char* extension) {
    std::string path = basePath + extension;
    for (long counter = 1; IsTaken(path); ++counter) path = Concat(basePath, counter, extension);
    return path;
}

ByteRecord HeaderAndFiller(const spectre& spectrum, bool raw) {
    ByteRecord head(kFillerRecords * RecordBytes(raw));
    if (!raw) {
        const std::size_t firstVisible = kHeaderBytes / sizeof(spectrepoint) + 1;
        for (std::size_t record = firstVisible; record < kFillerRecords; ++record) {
            head.Set(NumberField<double>{record * sizeof(spectrepoint) + offsetof(spectrepoint, mon)}, 1.0);
        }
    }
    head.Set(kNx, spectrum.nz() > 0 ? spectrum.nx() : 0);
    head.Set(kNy, spectrum.ny());
    head.Set(kName, spectrum.name);
    head.Set(kComment, spectrum.comment);
    head.Set(kTypX, spectrum.typX);
    head.Set(kTypY, spectrum.typY);
    head.Set(kCurI, spectrum.curI);
    head.Set(kCurJ, spectrum.curJ);
    return head;
}

/// Returns the path of the new file. A name that another program takes while the file is written is left to
/// it, and the file is written under the next free one.
std::string WriteOldFormat(const spectre& spectrum, const std::string& basePath) {
    const bool raw = IsRaw(spectrum.typX);
    for (;;) {
        std::string path = FreeFileName(basePath, raw ? ".raw" : ".spe");
        OutputFile file(path);
        file.WriteBytes(HeaderAndFiller(spectrum, raw).bytes());
        ForFirstLayer(spectrum, [&](const spectrepoint& point) {
            raw ? file.Write(std::span(&point.value, 1)) : file.Write(std::span(&point, 1));
        });
        if (file.CommitIfFree()) return path;
        // Only a name that is now taken is given up, so that the search for a free one ends.
        if (!IsTaken(path))
            throw FileError(path, "cannot be written: its name is taken, but nothing bears it");
    }
}

/// Notes a saved ".spe" file in the logbook. Returns why the logbook could not take the line.
std::optional<std::string> LogSaved(const spectre& spectrum, const std::string& path, User& user) {
    if (IsRaw(spectrum.typX)) return std::nullopt;
    try {
        user.AddLine("sauvegarde sous " + path);
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace

std::string SaveOldFormat(const spectre& spectrum, const std::string& basePath, User& user) {
    const std::string path = WriteOldFormat(spectrum, basePath);
    if (const auto problem = LogSaved(spectrum, path, user))
        throw Error(Concat(path, " was saved, but its logbook line was not written. ", *problem));
    return path;
}

void SaveAll(const spectlist& list, User& user) {
    std::optional<std::string> problem;
    std::string unsaved;
    for (int slot = 1; slot <= spectlist::kSlots; ++slot) {
        const spectre* spectrum = list.AtSlot(slot);
        if (!spectrum) continue;
        std::string path;
        try {
            path = WriteOldFormat(*spectrum, AsFileName(spectrum->name));
        } catch (const FileError& error) {
            unsaved += Concat("\n", spectrum->name, ": ", error.what());
            continue;
        }
        // Once the logbook has failed, it is not tried again, and the saves go on.
        if (!problem) problem = LogSaved(*spectrum, path, user);
    }
    const std::string saved = unsaved.empty() ? "Every spectrum was saved" : "The others were saved";
    const std::string logbook =
        problem ? Concat(saved, ", but the logbook could not be written. ", *problem) : "";
    if (!unsaved.empty())
        throw Error(Concat("These spectra were not saved:", unsaved, problem ? "\n" + logbook : ""));
    if (problem) throw Error(logbook);
}

void LoadOldFormat(spectre& spectrum, const std::string& path) {
    InputFile file(path);
    const ByteRecord header(file.ReadBytes(kHeaderBytes));
    const bool raw = IsRaw(header.Get(kTypX));
    file.Seek(kFillerRecords * RecordBytes(raw));
    RequireGrid(file, header.Get(kNx), header.Get(kNy), 1, static_cast<double>(RecordBytes(raw)));

    spectre result = spectrum.Resized(header.Get(kNx), header.Get(kNy));
    result.comment = header.Get(kComment);
    result.typX = header.Get(kTypX);
    result.typY = header.Get(kTypY);
    result.curI = header.Get(kCurI);
    result.curJ = header.Get(kCurJ);
    if (raw) {
        for (spectrepoint& point : result.data()) file.Read(std::span(&point.value, 1));
        if (!result.empty()) result(0).mon = result.curI;
        result.params.clear();
    } else {
        file.Read(result.data());
    }
    spectrum = std::move(result);
}

void LoadOldCurve(spectre& spectrum, const std::string& path) {
    LoadOldFormat(spectrum, path);
    ForEachPoint(spectrum, [](spectrepoint& point, int i, int /*j*/, int /*k*/) { point.x = i; });
    spectrum.typX = "raw";
}

}  // namespace korvane
