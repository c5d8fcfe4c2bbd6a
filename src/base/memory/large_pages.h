#pragma once
// Large pages for large buffers. On some systems every first touch of a 4 KB page costs a page
// fault of its own, which for a buffer of many megabytes costs more than filling it; a buffer
// about to be filled can ask the kernel for 2 MB pages instead.

#include <cstddef>

namespace glim::platform {

inline constexpr std::size_t kLargePageSize = std::size_t(2) << 20;

// Advises the whole large pages inside [data, data + size) to be backed by large pages. Only an
// advice: where the kernel gives none, the memory works as before. Buffers smaller than a few
// large pages are left alone.
void AdviseLargePages(void* data, std::size_t size);
// The same for a buffer of any size.
void AdviseWholeLargePages(void* data, std::size_t size);

}  // namespace glim::platform
