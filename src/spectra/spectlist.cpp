/*
 * Keeps the spectra in an array of owning pointers, where slot n is element n - 1 and null marks
 * an empty slot. Lookups scan for the name, and AtSlot turns kAbsent into null, so absent names
 * need no separate test in Find or DeleteByName. Both ways of adding a spectrum end in Store,
 * which checks the name and the room before it deletes anything.
 */
#include "spectra/spectlist.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/error.h"
#include "base/text.h"

namespace korvane {

int spectlist::IndexOfName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        slots_, [name](const auto& entry) { return entry && EqualsIgnoringCase(entry->name, name); });
    return found == slots_.end() ? kAbsent : static_cast<int>(found - slots_.begin()) + 1;
}

const spectre* spectlist::AtSlot(int slot) const {
    return slot >= 1 && slot <= kSlots ? slots_[slot - 1].get() : nullptr;
}

spectre* spectlist::AtSlot(int slot) {
    return const_cast<spectre*>(std::as_const(*this).AtSlot(slot));
}

int spectlist::RequireSlot(std::string_view name) const {
    const int slot = IndexOfName(name);
    if (slot == kAbsent) throw OperationError(Concat("There is no ", kind_, " spectrum named \"", name, '"'));
    return slot;
}

std::vector<std::string> spectlist::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : slots_) {
        if (entry) names.push_back(entry->name);
    }
    return names;
}

spectre& spectlist::Store(std::string name, spectre&& spectrum) {
    // No one could type a blank name to find the spectrum again.
    if (Trim(name).empty())
        throw OperationError(Concat("A spectrum needs a name that is not blank, not \"", name, '"'));
    RequireRoomFor({name});
    auto entry = std::make_unique<spectre>(std::move(spectrum));
    entry->name = std::move(name);
    // The old entry goes before the search for a slot, so even a full list has an empty one here.
    // The spectrum may also move: if slot 1 is empty and the name was in slot 3, it ends up in
    // slot 1.
    DeleteByName(entry->name);
    auto& slot = *std::find(slots_.begin(), slots_.end(), nullptr);
    slot = std::move(entry);
    NoteWritten(slot->name);
    return *slot;
}

spectre& spectlist::Store(spectre&& spectrum) {
    std::string name = spectrum.name;
    return Store(std::move(name), std::move(spectrum));
}

spectre& spectlist::NewSpectrum(std::string name, int nx, int ny, int nz) {
    return Store(std::move(name), spectre(nx, ny, nz));
}

void spectlist::RequireRoomFor(std::initializer_list<std::string_view> names) const {
    auto emptySlots = std::count(slots_.begin(), slots_.end(), nullptr);
    for (const std::string_view name : names) {
        // A name already in the list costs nothing, since Store frees its slot first. With one
        // empty slot, a first new name brings the count to 0 and a second to -1, which throws.
        if (!Find(name) && --emptySlots < 0) {
            throw OperationError(
                Concat("The list of ", kind_, " spectra is full: no room for \"", name, '"'));
        }
    }
}

spectre& spectlist::Update(const std::string& name, const std::function<void(spectre&)>& change,
                           spectre fresh) {
    if (spectre* existing = Find(name)) {
        change(*existing);
        NoteWritten(name);
        return *existing;
    }
    // Asked before `change` runs, so that a full list is refused before any work is done.
    RequireRoomFor({name});
    fresh.name = name;
    change(fresh);
    return Store(std::move(fresh));
}

void spectlist::DeleteSlot(int slot) {
    if (AtSlot(slot)) slots_[slot - 1].reset();
}

void spectlist::ResetByName(std::string_view name) {
    if (spectre* spectrum = Find(name)) spectrum->Reset();
}

bool spectlist::AppendPoint(std::string_view name, double x, double y, double z, double value, double mon) {
    spectre* spectrum = Find(name);
    if (!spectrum) return false;

    // The cursor moves only when the point is written.
    int i = spectrum->curI;
    int j = spectrum->curJ;
    if (i < spectrum->nx() - 1) {
        ++i;
    } else {
        // Past the last column the cursor wraps to the next row: on a 3 by 2 grid (2, 0) leads to
        // (0, 1), and (2, 1) gives j = 2, which is refused. The test against the maximum keeps the
        // increment from overflowing. curK stays as it is, so appending fills a single plane.
        if (j < std::numeric_limits<int>::max()) ++j;
        if (j >= spectrum->ny()) return false;
        i = 0;
    }
    // A cursor restored from a file can lie anywhere.
    if (!spectrum->Contains(i, j, spectrum->curK)) return false;
    (*spectrum)(i, j, spectrum->curK) = {.mon = mon, .x = x, .y = y, .z = z, .value = value};
    spectrum->curI = i;
    spectrum->curJ = j;
    return true;
}

}  // namespace korvane
