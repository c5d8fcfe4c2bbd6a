#pragma once
// Anonymous memory the program maps itself (the compiler's node chunks, the object pool's
// blocks), counted as heap in bench_heap.h's counters, so that a peak counts every byte the work
// holds, whichever way it asked for it. mmap and munmap are replaced by ones that make the system
// calls and keep the count; the C library's own mappings (its large heap blocks) do not pass
// through them and are counted as heap blocks already. Every munmap is taken to give back
// anonymous memory mapped through here: include this header only in a benchmark whose program
// maps no files. Include it in ONE source file, after bench_heap.h.

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>

#include "bench_heap.h"

namespace glim::bench {

inline long long PageRounded(size_t n) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return static_cast<long long>((n + page - 1) / page * page);
}

}  // namespace glim::bench

extern "C" {
void* mmap(void* addr, size_t length, int prot, int flags, int fd, off_t offset) noexcept {
    const long r = syscall(SYS_mmap, addr, length, prot, flags, fd, offset);
    if (r == -1) return MAP_FAILED;
    if (flags & MAP_ANONYMOUS) glim::bench::Account(glim::bench::PageRounded(length), true);
    return reinterpret_cast<void*>(r);
}
int munmap(void* addr, size_t length) noexcept {
    const long r = syscall(SYS_munmap, addr, length);
    if (r == 0) glim::bench::Account(-glim::bench::PageRounded(length), false);
    return static_cast<int>(r);
}
}
