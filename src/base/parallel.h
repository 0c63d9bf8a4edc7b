// Parallel loops whose results do not depend on the number of threads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace korvane {

/// Calls `body(begin, end)` on consecutive blocks that cover [0, count), on all cores. `cost` is roughly how
/// many simple operations one item takes: it sets the block size, and keeps small inputs on the calling
/// thread. The blocks depend on `count` and `cost` alone. If a block throws, its exception is thrown here.
void ParallelBlocks(std::size_t count, std::size_t cost,
                    const std::function<void(std::size_t, std::size_t)>& body);

/// The length of the blocks of ParallelBlocks.
std::size_t ParallelBlockSize(std::size_t count, std::size_t cost);

/// Calls `body(index)` for each index in [0, count), as ParallelBlocks does.
template <typename Index, typename Body>
void ParallelFor(Index count, std::size_t cost, const Body& body) {
    ParallelBlocks(std::max<Index>(count, 0), cost, [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) body(static_cast<Index>(index));
    });
}

/// The result of `ofBlock(begin, end)` for each block of ParallelBlocks, in order, for the caller to combine.
template <typename OfBlock>
auto ParallelPartials(std::size_t count, std::size_t cost, const OfBlock& ofBlock) {
    const std::size_t size = ParallelBlockSize(count, cost);
    std::vector<std::invoke_result_t<OfBlock, std::size_t, std::size_t>> partials((count + size - 1) / size);
    ParallelBlocks(count, cost,
                   [&](std::size_t begin, std::size_t end) { partials[begin / size] = ofBlock(begin, end); });
    return partials;
}

/// The sum of `term(index)` over [0, count).
template <typename Index, typename Term>
auto ParallelSum(Index count, std::size_t cost, const Term& term) {
    using Sum = std::decay_t<std::invoke_result_t<Term, Index>>;
    const auto ofBlock = [&](std::size_t begin, std::size_t end) {
        Sum sum{};
        for (std::size_t index = begin; index < end; ++index) sum += term(static_cast<Index>(index));
        return sum;
    };
    Sum total{};
    for (const Sum& partial : ParallelPartials(std::max<Index>(count, 0), cost, ofBlock)) total += partial;
    return total;
}

}  // namespace korvane
