/*
 * Keeps the memory limit and wraps the system calls for mapping pages. MapPages also asks for
 * large pages, and its result must go back through UnmapPages with the same size.
 */
#include "base/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace korvane {

namespace {

// Worked out on first use, then shared by the reader and the setter below.
double& Limit() {
    static double bytes = 0.5 * static_cast<double>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE));
    return bytes;
}

}  // namespace

double MemoryLimitBytes() {
    return Limit();
}

void SetMemoryLimit(double bytes) {
    Limit() = bytes;
}

void AdviseLargePages(void* memory, std::size_t bytes) {
    constexpr std::size_t kLargePageBytes = 2 << 20;
    // From 4 MiB on, a block holds a whole aligned 2 MiB page wherever it starts.
    if (bytes < 2 * kLargePageBytes) return;
    // Moves the start up to a 2 MiB boundary and shrinks bytes to match: 5 MiB starting 1 MiB past
    // a boundary become 4 MiB. The call below is only a hint, so its result is ignored.
    std::align(kLargePageBytes, kLargePageBytes, memory, bytes);
    madvise(memory, bytes - bytes % kLargePageBytes, MADV_HUGEPAGE);
}

void* MapPages(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    AdviseLargePages(memory, bytes);
    return memory;
}

void UnmapPages(void* memory, std::size_t bytes) {
    munmap(memory, bytes);
}

}  // namespace korvane
