/*
 * Wraps the kernel's memory calls for large buffers, rounding addresses so that each request
 * covers whole pages only. The advice and the page making may fail without notice to the caller;
 * only the mapping reports failure, as null.
 */
#include "base/memory/large_pages.h"

#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace glim::platform {

void AdviseLargePages(void* data, std::size_t size, std::size_t smallest) {
    if (!data || size < smallest || size < kLargePageSize) return;
    // Rounded inward to stay within the buffer: 3 MB starting at address 1 MB leaves 2 MB to 4 MB,
    // one large page.
    const auto start = RoundUpToLargePage(reinterpret_cast<std::uintptr_t>(data));
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLargePageSize - 1);
    if (end > start) (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

void* MapOnLargePageBoundary(std::size_t size) {
    // One extra large page leaves room for an aligned start wherever the mapping lands. For 2 MB
    // mapped at 3 MB, the result is 4 MB, and 1 MB is unmapped on each side.
    const std::size_t mapped = size + kLargePageSize;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = RoundUpToLargePage(start);
    if (aligned > start) munmap(raw, aligned - start);
    if (const std::size_t tail = start + mapped - (aligned + size))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    return reinterpret_cast<void*>(aligned);
}

void MakePages(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    // Whole pages only: the request takes page-aligned ranges.
    constexpr std::uintptr_t kPage = 4096;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
    if (!data || end <= start) return;
    static std::atomic<bool> makesPages{true};
    // EINVAL is what a kernel that lacks this request answers, so later calls skip it; other
    // errors leave it on. Relaxed order is enough, as the flag guards no other data.
    if (makesPages.load(std::memory_order_relaxed) &&
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
        makesPages.store(false, std::memory_order_relaxed);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace glim::platform
