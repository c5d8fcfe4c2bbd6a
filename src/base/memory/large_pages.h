#pragma once
// Large pages for large buffers. On some systems every first touch of a 4 KB page costs a page
// fault of its own, which for a buffer of many megabytes costs more than filling it; a buffer
// about to be filled can ask the kernel for 2 MB pages instead.

#include <cstddef>

namespace glim::platform {

inline constexpr std::size_t kLargePageSize = std::size_t(2) << 20;

// `n` rounded up to a whole number of large pages (an offset or an address to the next boundary).
inline constexpr std::size_t RoundUpToLargePage(std::size_t n) {
    return (n + kLargePageSize - 1) & ~(kLargePageSize - 1);
}

// Advises the whole large pages inside [data, data + size) to be backed by large pages. Only an
// advice: where the kernel gives none, the memory works as before. Buffers smaller than `smallest`
// (by default a few large pages) are left alone; a buffer that is filled at once, all of it, can
// ask from one large page on.
void AdviseLargePages(void* data, std::size_t size, std::size_t smallest = 4 * kLargePageSize);

// `size` bytes of fresh memory (a multiple of kLargePageSize) mapped on a large page's boundary, so
// that they can be large pages: twice as much is mapped and what lies outside is given back at
// once. Null where the system has no room. Given back with munmap(data, size).
void* MapOnLargePageBoundary(std::size_t size);

// Makes the pages of [data, data + size) in one request to the kernel instead of a page fault for
// each, for memory about to be filled. Only a saving: where the kernel cannot, the memory faults
// its pages in as it is reached. The contents stay as they are.
void MakePages(void* data, std::size_t size);
// The size from which a buffer about to be filled has its pages made by MakePages: below it, the
// few faults cost less than the request.
inline constexpr std::size_t kMakePagesFrom = std::size_t(64) << 10;

}  // namespace glim::platform
