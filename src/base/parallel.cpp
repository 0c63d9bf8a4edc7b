#include "base/parallel.h"

#include <exception>

namespace korvane {
namespace {

/// Less work than this is not worth waking a thread for.
constexpr std::size_t kLeastBlockCost = 1 << 16;
constexpr std::size_t kMostBlocks = 128;

}  // namespace

std::size_t ParallelBlockSize(std::size_t count, std::size_t cost) {
    return std::max({kLeastBlockCost / std::max<std::size_t>(cost, 1),
                     (count + kMostBlocks - 1) / kMostBlocks, std::size_t{1}});
}

void ParallelBlocks(std::size_t count, std::size_t cost,
                    const std::function<void(std::size_t, std::size_t)>& body) {
    if (count == 0) return;
    const std::size_t size = ParallelBlockSize(count, cost);
    if (count <= size) return body(0, count);

    std::vector<std::exception_ptr> failures((count + size - 1) / size);
#pragma omp parallel for schedule(dynamic)
    for (std::size_t block = 0; block < failures.size(); ++block) {
        try {
            body(block * size, std::min(count, (block + 1) * size));
        } catch (...) {
            failures[block] = std::current_exception();
        }
    }
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace korvane
