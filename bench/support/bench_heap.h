#pragma once
// Every byte the process asks of the C heap, counted: malloc and its kin are replaced by ones that
// forward to the C library's own and keep the bytes in use and their peak, so that new, zlib's
// allocations and every library's count alike. The object pool's blocks come from the system
// directly: PoolBytes() gives them. Include this header in ONE source file of a benchmark (it
// defines the C library's functions).

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "base/memory/object_pool.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace glim::bench {

struct HeapCounters {
    std::atomic<long long> now{0};
    std::atomic<long long> peak{0};
    std::atomic<long long> allocations{0};
};

inline HeapCounters& Heap() {
    static HeapCounters counters;
    return counters;
}

// Adds `delta` bytes to those in use (an allocation when `fresh`).
inline void Account(long long delta, bool fresh) {
    HeapCounters& h = Heap();
    if (fresh) h.allocations.fetch_add(1, std::memory_order_relaxed);
    const long long now = h.now.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long peak = h.peak.load(std::memory_order_relaxed);
    while (now > peak && !h.peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

inline long long UsableSize(void* p) { return p ? static_cast<long long>(malloc_usable_size(p)) : 0; }

inline void* CountedIn(void* p) {
    if (p) Account(UsableSize(p), true);
    return p;
}

// Starts a new peak at the bytes in use now.
inline void ResetHeapPeak() { Heap().peak.store(Heap().now.load()); }

// What the object pool holds of the system's memory: its regions, made whole when mapped.
inline long long PoolBytes() { return static_cast<long long>(app::ObjectPool::Shared().HeldBytes()); }

}  // namespace glim::bench

extern "C" {
void* malloc(size_t n) noexcept { return glim::bench::CountedIn(__libc_malloc(n)); }
void* calloc(size_t n, size_t size) noexcept { return glim::bench::CountedIn(__libc_calloc(n, size)); }
void* realloc(void* p, size_t n) noexcept {
    const long long before = glim::bench::UsableSize(p);
    void* q = __libc_realloc(p, n);
    // A failed realloc keeps the old block; a realloc to nothing frees it.
    if (q || n == 0 || !p) glim::bench::Account(glim::bench::UsableSize(q) - before, !p);
    return q;
}
void* reallocarray(void* p, size_t n, size_t size) noexcept {
    size_t bytes;
    if (__builtin_mul_overflow(n, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(p, bytes);
}
void free(void* p) noexcept {
    if (p) glim::bench::Account(-glim::bench::UsableSize(p), false);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n) noexcept { return glim::bench::CountedIn(__libc_memalign(alignment, n)); }
void* aligned_alloc(size_t alignment, size_t n) noexcept { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t n) noexcept { return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), n); }
void* pvalloc(size_t n) noexcept {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return memalign(page, (n + page - 1) / page * page);
}
}
