// A list of named spectra: 999 slots, looked up by name whatever the ASCII case.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "spectra/spectre.h"

namespace korvane {

/// Adding to a full list throws OperationError and leaves the list as it was. Each entry lives on its own,
/// so a reference to a spectrum stays good while others come and go, until its own entry is deleted or
/// replaced.
class spectlist {
public:
    static constexpr int kSlots = 999;
    static constexpr int kAbsent = -1;

    /// `kind` names the list in messages: "1D", "2D" or "3D".
    explicit spectlist(std::string kind) : kind_(std::move(kind)) {}

    /// The lowest slot, 1 to 999, with a spectrum of that name, or kAbsent.
    int IndexOfName(std::string_view name) const;

    /// Null for an empty slot, or a number that is no slot.
    spectre* AtSlot(int slot);
    const spectre* AtSlot(int slot) const;

    /// Null when absent.
    spectre* Find(std::string_view name) { return AtSlot(IndexOfName(name)); }
    const spectre* Find(std::string_view name) const { return AtSlot(IndexOfName(name)); }

    /// Throws OperationError when absent.
    spectre& Get(std::string_view name) { return *AtSlot(RequireSlot(name)); }
    const spectre& Get(std::string_view name) const { return *AtSlot(RequireSlot(name)); }

    /// In slot order.
    std::vector<std::string> Names() const;

    /// Takes a finished result under that name: an earlier spectrum of the name goes, then the lowest empty
    /// slot is used. A blank name throws OperationError.
    spectre& Store(std::string name, spectre&& spectrum);
    /// The same, under the name that the spectrum carries.
    spectre& Store(spectre&& spectrum);
    spectre& AddCopy(const spectre& source) { return Store(spectre(source)); }
    /// Stores a spectrum of reset points.
    spectre& NewSpectrum(std::string name, int nx, int ny = 1, int nz = 1);

    /// Throws unless all these names can be stored. For asking before a long computation, or of two lists.
    void RequireRoomFor(std::initializer_list<std::string_view> names) const;

    /// Stores the several results of one operation in order: all of them, or none.
    template <std::size_t kCount>
    void StoreAll(const std::array<std::string, kCount>& names, std::array<spectre, kCount> results) {
        std::apply([this](const auto&... name) { RequireRoomFor({name...}); }, names);
        for (std::size_t n = 0; n < kCount; ++n) Store(names[n], std::move(results[n]));
    }

    /// Lets `change` work on the spectrum of that name, which keeps its slot. When there is none, it works on
    /// `fresh`, which enters the list only if it succeeds. Like every reader, `change` must alter nothing
    /// when it throws.
    spectre& Update(const std::string& name, const std::function<void(spectre&)>& change, spectre fresh = {});

    /// These four do nothing when the spectrum is absent.
    void DeleteSlot(int slot);
    void DeleteByName(std::string_view name) { DeleteSlot(IndexOfName(name)); }
    void ResetByName(std::string_view name);
    /// Moves the append cursor, then writes there: after a reset the first point written is (1, 0, 0).
    /// False when nothing was written, as past the end of the grid.
    bool AppendPoint(std::string_view name, double x, double y, double z, double value, double mon);

    /// From now on, notes the names that Store and Update take, so that whoever runs an operation can judge
    /// what it made.
    void RecordStored() {
        recording_ = true;
        stored_.clear();
    }
    /// Notes a spectrum that was written in place, through its points, as Store and Update note theirs.
    void NoteWritten(const std::string& name) {
        if (recording_) stored_.push_back(name);
    }
    /// The names noted since RecordStored, in order. Noting ends.
    std::vector<std::string> TakeStored() {
        recording_ = false;
        return std::exchange(stored_, {});
    }

private:
    int RequireSlot(std::string_view name) const;

    std::string kind_;
    bool recording_ = false;
    std::vector<std::string> stored_;
    std::array<std::unique_ptr<spectre>, kSlots> slots_;
};

}  // namespace korvane
