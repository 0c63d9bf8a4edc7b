// Large arrays: how much may be asked for, and an allocator that makes them cheap to create.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace korvane {

/// Half the machine's memory: the most that one spectrum or work array may take.
double MemoryLimitBytes();
/// For a run on random input, which would else spend its time filling huge spectra.
void SetMemoryLimit(double bytes);

/// Asks the system for large pages, which makes the first touch of a large array several times faster.
void AdviseLargePages(void* memory, std::size_t bytes);

/// Leaves new items unset, so that threads can fill an array without one of them clearing it first.
template <typename Item>
struct UnsetAllocator : std::allocator<Item> {
    Item* allocate(std::size_t count) {
        Item* items = std::allocator<Item>::allocate(count);
        AdviseLargePages(items, count * sizeof(Item));
        return items;
    }
    void construct(Item* item) { ::new (item) Item; }
};

/// A vector whose items are not set by its constructor or by resize.
template <typename Item>
using LargeArray = std::vector<Item, UnsetAllocator<Item>>;

/// Pages of their own, which go back to the system as soon as they are unmapped. Throws std::bad_alloc.
void* MapPages(std::size_t bytes);
void UnmapPages(void* memory, std::size_t bytes);

/// Gives each array a mapping of its own. The heap may place a large array in a gap that earlier ones left,
/// and it then keeps the array's memory once it is freed; a mapping returns it at once, however long the
/// program has run.
template <typename Item>
struct MappedAllocator {
    using value_type = Item;

    MappedAllocator() = default;
    template <typename Other>
    MappedAllocator(const MappedAllocator<Other>& /*other*/) {}

    Item* allocate(std::size_t count) { return static_cast<Item*>(MapPages(count * sizeof(Item))); }
    void deallocate(Item* items, std::size_t count) { UnmapPages(items, count * sizeof(Item)); }

    friend bool operator==(MappedAllocator, MappedAllocator) { return true; }
};

/// A vector that gives its memory back to the system when it is freed.
template <typename Item>
using MappedArray = std::vector<Item, MappedAllocator<Item>>;

}  // namespace korvane
