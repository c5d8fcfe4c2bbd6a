#include "script/node_arena.h"

#include "base/memory/large_pages.h"
#include "base/text/text_hash.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <utility>

namespace glim::script {

namespace {

// A short script takes one small chunk; a long one gets chunks that double up to the size of a
// huge page, so the chunks stay few without holding much unused memory at the end.
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kHugePage = platform::kLargePageSize;
constexpr size_t kLargestChunk = kHugePage;

// Chunks of the largest size that finished parses gave back, for the next parse. Faulting in and
// clearing fresh pages (and, for huge pages, compacting memory to find them) costs the kernel more
// than building the tree, and the cost grows faster than the script once memory is fragmented;
// kept chunks are already in place. The store holds at most the tree of a script of some 500,000
// lines, and it tells the kernel that their contents are not needed, so that under memory pressure
// the pages go back to the system without being written out.
constexpr size_t kMostSpareChunks = 64;

struct SpareChunks {
    std::mutex lock;
    std::vector<std::byte*> chunks;
};

SpareChunks& Spares() {
    // Never destroyed: a compile unit may be destroyed after the other statics at exit.
    static SpareChunks* spares = new SpareChunks;
    return *spares;
}

// Memory the arena maps from the system: every chunk of a huge page's size or a multiple of it.
std::atomic<size_t> g_nMapped{0};
std::atomic<size_t> g_nMappedPeak{0};

void CountMapped(size_t bytes) {
    const size_t now = g_nMapped.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    size_t peak = g_nMappedPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_nMappedPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

// `size` bytes on a huge-page boundary, no more than `size` of it mapped (an aligned heap block
// would keep the slack).
std::byte* MapChunk(size_t size) {
    void* p = platform::MapOnLargePageBoundary(size);
    if (!p) throw std::bad_alloc();
    CountMapped(size);
    return static_cast<std::byte*>(p);
}

void UnmapChunk(std::byte* p, size_t size) {
    munmap(p, size);
    g_nMapped.fetch_sub(size, std::memory_order_relaxed);
}

bool IsMapped(size_t size) { return size % kHugePage == 0; }

}  // namespace

// Chunks of a huge page's size lie on a huge-page boundary and ask for transparent huge pages:
// the tree of a long script then takes a few dozen page faults and TLB entries instead of
// thousands, and these cost more than building the tree (most of all on a virtual machine).
// Without huge pages the advice changes nothing.
AsNodeArena::Chunk AsNodeArena::NewChunk(size_t size) {
    if (size == kLargestChunk) {
        SpareChunks& spares = Spares();
        std::lock_guard<std::mutex> hold(spares.lock);
        if (!spares.chunks.empty()) {
            std::byte* p = spares.chunks.back();
            spares.chunks.pop_back();
            ASAN_UNPOISON_MEMORY_REGION(p, size);
            return {p, size};
        }
    }
    if (!IsMapped(size)) {
        void* p = std::malloc(size);
        if (!p) throw std::bad_alloc();
        return {static_cast<std::byte*>(p), size};
    }
    std::byte* p = MapChunk(size);
#ifdef MADV_HUGEPAGE
    madvise(p, size, MADV_HUGEPAGE);
#endif
    return {p, size};
}

void AsNodeArena::FreeChunk(const Chunk& chunk) {
    if (chunk.size == kLargestChunk) {
        SpareChunks& spares = Spares();
        std::lock_guard<std::mutex> hold(spares.lock);
        if (spares.chunks.size() < kMostSpareChunks) {
#ifdef MADV_FREE
            madvise(chunk.bytes, chunk.size, MADV_FREE);
#endif
            // A kept chunk's old nodes are no one's: a read of one is a fault the tests see.
            ASAN_POISON_MEMORY_REGION(chunk.bytes, chunk.size);
            spares.chunks.push_back(chunk.bytes);
            return;
        }
    }
    GiveBack(chunk);
}

void AsNodeArena::GiveBack(const Chunk& chunk) {
    if (IsMapped(chunk.size))
        UnmapChunk(chunk.bytes, chunk.size);
    else
        std::free(chunk.bytes);
}

size_t AsNodeArena::ReleaseSpareChunks() {
    SpareChunks& spares = Spares();
    std::lock_guard<std::mutex> hold(spares.lock);
    for (std::byte* p : spares.chunks) {
        ASAN_UNPOISON_MEMORY_REGION(p, kLargestChunk);
        UnmapChunk(p, kLargestChunk);
    }
    const size_t bytes = spares.chunks.size() * kLargestChunk;
    spares.chunks.clear();
    spares.chunks.shrink_to_fit();
    return bytes;
}

size_t AsNodeArena::MappedBytes() { return g_nMapped.load(std::memory_order_relaxed); }
size_t AsNodeArena::MappedPeak() { return g_nMappedPeak.load(std::memory_order_relaxed); }
void AsNodeArena::ResetMappedPeak() { g_nMappedPeak.store(g_nMapped.load(std::memory_order_relaxed)); }

void AsNodeArena::Rewind(const Mark& mark) {
    while (m_Cleanups.size() > mark.cleanups) {
        Cleanup c = m_Cleanups.back();
        m_Cleanups.pop_back();
        c.destroy(c.object);
    }
    // A mark with no room left at it (as at the start of each statement a long script's compile
    // writes and drops) keeps the first chunk made after it in place, emptied: handing it back and
    // taking it again for every statement cost more than the statement's nodes.
    const bool keepFirst = mark.next == mark.end && m_Chunks.size() > mark.chunks && mark.chunks >= m_nReleased &&
                           m_Chunks[mark.chunks].bytes;
    const size_t kept = mark.chunks + (keepFirst ? 1 : 0);
    while (m_Chunks.size() > kept && m_Chunks.size() > m_nReleased) {
        Chunk chunk = m_Chunks.back();
        m_Chunks.pop_back();
        if (!chunk.bytes) continue;
        m_nReserved -= chunk.size;
        // The largest chunk rewound is kept for the next one this arena needs.
        if (chunk.size > m_Kept.size) std::swap(chunk, m_Kept);
        if (chunk.bytes) {
            ASAN_UNPOISON_MEMORY_REGION(chunk.bytes, chunk.size);
            FreeChunk(chunk);
        }
        // Its old nodes are no one's: a read of one is a fault the tests see.
        ASAN_POISON_MEMORY_REGION(m_Kept.bytes, m_Kept.size);
    }
    if (keepFirst) {
        const Chunk& chunk = m_Chunks[mark.chunks];
        ASAN_POISON_MEMORY_REGION(chunk.bytes, chunk.size);  // until a new node takes its place
        m_pNext = chunk.bytes;
        m_pEnd = chunk.bytes + chunk.size;
        return;
    }
    m_pNext = mark.next;
    m_pEnd = mark.end;
}

AsNodeArena::Chunk AsNodeArena::NewOrKeptChunk(size_t size) {
    if (m_Kept.bytes && m_Kept.size >= size) {
        ASAN_UNPOISON_MEMORY_REGION(m_Kept.bytes, m_Kept.size);
        return std::exchange(m_Kept, Chunk{nullptr, 0});
    }
    return NewChunk(size);
}

void AsNodeArena::ReleaseChunksBefore(const void* object) {
    if (!m_Cleanups.empty()) return;
    const auto at = reinterpret_cast<uintptr_t>(object);
    // The chunk that holds the object, searched from the first one not yet released: a walk in
    // the parser's order finds it at or a little after the last one.
    size_t holder = m_nReleased;
    while (holder < m_Chunks.size()) {
        const auto start = reinterpret_cast<uintptr_t>(m_Chunks[holder].bytes);
        if (at >= start && at < start + m_Chunks[holder].size) break;
        ++holder;
    }
    if (holder == m_Chunks.size()) return;
    // Every chunk before the holder was made before the object; the nodes made after it lie in
    // the holder or in later chunks, a large array's chunk of its own included.
    for (; m_nReleased < holder; ++m_nReleased) {
        Chunk& chunk = m_Chunks[m_nReleased];
        if (!chunk.bytes) continue;
        FreeChunk(chunk);
        m_nReserved -= chunk.size;
        chunk = {nullptr, 0};
    }
}

void* AsNodeArena::AllocateInNewChunk(size_t size, size_t align) {
    if (m_nNextChunk == 0) m_nNextChunk = kFirstChunk;
    const size_t needed = size + align;
    if (needed > m_nNextChunk / 4) {
        // A large array gets a chunk of its own; the current chunk stays in use. The chunk's
        // entry is made first, so that a chunk is never lost to a failed push.
        m_Chunks.push_back({nullptr, 0});
        m_Chunks.back() = NewOrKeptChunk(needed);
        m_nReserved += m_Chunks.back().size;
        auto at =
            (reinterpret_cast<uintptr_t>(m_Chunks.back().bytes) + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
        return reinterpret_cast<void*>(at);
    }
    m_Chunks.push_back({nullptr, 0});
    // The chunk a rewind kept serves whenever the object fits in it: a parse that drops what it
    // made meets the end of the same chunk again and again.
    const bool kept = m_Kept.bytes && m_Kept.size >= needed;
    m_Chunks.back() = NewOrKeptChunk(kept ? m_Kept.size : m_nNextChunk);
    const size_t made = m_Chunks.back().size;
    m_nReserved += made;
    m_pNext = m_Chunks.back().bytes;
    m_pEnd = m_pNext + made;
    if (!kept && m_nNextChunk < kLargestChunk) m_nNextChunk *= 2;
    return Allocate(size, align);
}

void AsNodeArena::Release() {
    // Last made first, as the parser built them.
    while (!m_Cleanups.empty()) {
        Cleanup c = m_Cleanups.back();
        m_Cleanups.pop_back();
        c.destroy(c.object);
    }
    m_Cleanups.shrink_to_fit();
    for (const Chunk& chunk : m_Chunks)
        if (chunk.bytes) FreeChunk(chunk);
    if (m_Kept.bytes) {
        ASAN_UNPOISON_MEMORY_REGION(m_Kept.bytes, m_Kept.size);
        FreeChunk(std::exchange(m_Kept, Chunk{nullptr, 0}));
    }
    m_Chunks.clear();
    m_nReleased = 0;
    m_Chunks.shrink_to_fit();
    m_pNext = m_pEnd = nullptr;
    m_nNextChunk = 0;
    m_nReserved = 0;
}

bool AsNameTable::Holds(const Slot& slot, uint32_t check, std::string_view text) {
    return slot.name && slot.check == check && slot.length == text.size() &&
           platform::SameShortText(slot.name->data(), text.data(), text.size());
}

const std::string& AsNameTable::Intern(std::string_view text) {
    const uint64_t hash = platform::HashShortText(text);
    const auto check = static_cast<uint32_t>(hash >> 32);
    Slot& recent = RecentSlot(hash);
    if (Holds(recent, check, text)) return *recent.name;
    if (m_Names.size() * 2 >= m_Slots.size()) Grow();
    const size_t mask = m_Slots.size() - 1;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_Slots[i];
        if (!slot.name) {
            const std::string& name = m_Names.emplace_back(text);
            slot = Slot{check, static_cast<uint32_t>(text.size()), &name};
            recent = slot;
            return name;
        }
        if (Holds(slot, check, text)) {
            recent = slot;
            return *slot.name;
        }
    }
}

void AsNameTable::Grow() {
    m_Slots.assign(m_Slots.empty() ? 64 : m_Slots.size() * 2, Slot{});
    const size_t mask = m_Slots.size() - 1;
    for (const std::string& name : m_Names) {
        const uint64_t hash = platform::HashShortText(name);
        size_t i = static_cast<size_t>(hash) & mask;
        while (m_Slots[i].name) i = (i + 1) & mask;
        m_Slots[i] = Slot{static_cast<uint32_t>(hash >> 32), static_cast<uint32_t>(name.size()), &name};
    }
}

void AsNameTable::Rewind(size_t count) {
    if (count >= m_Names.size()) return;
    const size_t mask = m_Slots.size() - 1;
    while (m_Names.size() > count) {
        const std::string* name = &m_Names.back();
        const uint64_t hash = platform::HashShortText(*name);
        size_t i = static_cast<size_t>(hash) & mask;
        while (m_Slots[i].name != name) i = (i + 1) & mask;
        m_Slots[i] = Slot{};
        if (Slot& recent = RecentSlot(hash); recent.name == name) recent = Slot{};
        m_Names.pop_back();
    }
}

void AsNameTable::Clear() {
    std::fill(std::begin(m_Recent), std::end(m_Recent), Slot{});
    m_Slots.clear();
    m_Slots.shrink_to_fit();
    m_Names.clear();
    m_Names.shrink_to_fit();
    m_Kept.clear();
    m_Kept.shrink_to_fit();
    m_nKept = 0;
}

}  // namespace glim::script
