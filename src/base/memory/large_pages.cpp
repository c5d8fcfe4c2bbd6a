#include "base/memory/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace glim::platform {

void AdviseLargePages(void* data, std::size_t size) {
    if (size >= 4 * kLargePageSize) AdviseWholeLargePages(data, size);
}

void AdviseWholeLargePages(void* data, std::size_t size) {
    if (!data) return;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kLargePageSize - 1) & ~(kLargePageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLargePageSize - 1);
    if (end > start) (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace glim::platform
