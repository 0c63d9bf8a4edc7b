#include "base/parallel.h"

#include <cstdlib>
#include <exception>

namespace korvane {
namespace {

/// Less work than this is not worth waking a thread for.
constexpr std::size_t kLeastBlockCost = 1 << 16;
constexpr std::size_t kMostBlocks = 128;

/// By default, OpenMP's threads spin while they wait. As soon as another program takes one core, every loop
/// then loses a time slice, and a fit takes many times as long. This runs before the library reads its
/// settings.
[[gnu::constructor(101)]] void LetWaitingThreadsSleep() {
    setenv("OMP_WAIT_POLICY", "passive", 0);
}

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
