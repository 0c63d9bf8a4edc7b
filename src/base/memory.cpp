#include "base/memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace korvane {

double MemoryLimitBytes() {
    static const double limit = 0.5 * static_cast<double>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE));
    return limit;
}

void AdviseLargePages(void* memory, std::size_t bytes) {
    constexpr std::size_t kLargePageBytes = 2 << 20;
    if (bytes < 2 * kLargePageBytes) return;
    std::align(kLargePageBytes, kLargePageBytes, memory, bytes);
    madvise(memory, bytes - bytes % kLargePageBytes, MADV_HUGEPAGE);
}

}  // namespace korvane
