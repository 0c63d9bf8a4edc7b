// Putting the several results of one command into a list: all of them, or none.
#pragma once

#include <array>
#include <tuple>

#include "spectra/spectlist.h"

namespace korvane {

template <std::size_t kCount>
void StoreAll(spectlist& list, const std::array<std::string, kCount>& names,
              std::array<spectre, kCount> results) {
    std::apply([&](const auto&... name) { list.RequireRoomFor({name...}); }, names);
    for (std::size_t i = 0; i < kCount; ++i) list.Store(names[i], std::move(results[i]));
}

}  // namespace korvane
