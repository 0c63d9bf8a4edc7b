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

}  // namespace korvane
