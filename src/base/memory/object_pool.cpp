#include "base/memory/object_pool.h"

#include "base/memory/large_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>
#include <thread>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define GLIM_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIM_POOL_USES_HEAP 1
#endif
#endif

namespace glim::app {

// An object given back: its first bytes link it to the next one of its block.
struct ObjectPool::FreeObject {
    FreeObject* next;
};

namespace {

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / ObjectPool::kGranule; }

// A region of kRegionSize bytes at an address that is a multiple of its size (so that it can be
// one large page, and its blocks are aligned to theirs), its pages made; null when the system has
// no memory left.
void* MapRegion() {
    constexpr std::size_t size = ObjectPool::kRegionSize;
    static_assert(size == platform::kLargePageSize);
    void* region = platform::MapOnLargePageBoundary(size);
    if (!region) return nullptr;
    // Only an advice: without large pages the region is made of small ones.
    (void)madvise(region, size, MADV_HUGEPAGE);
    platform::MakePages(region, size);
    return region;
}

}  // namespace

struct ObjectPool::Block {
    Block* next = nullptr;
    Block* prev = nullptr;
    FreeObject* free = nullptr;  // objects given back
    char* unused = nullptr;      // objects never given out start here
    char* end = nullptr;
    std::uint32_t objectSize = 0;
    std::uint32_t sizeClass = 0;
    std::uint32_t live = 0;
    bool hasRoom = true;  // listed among its class's open blocks (else among the full ones)

    bool Full() const { return !free && end - unused < static_cast<std::ptrdiff_t>(objectSize); }
};

namespace {

// The block's header, before its first object (a multiple of the granule).
constexpr std::size_t kHeaderSize = 64;

}  // namespace

ObjectPool::~ObjectPool() {
    for (const Region& region : m_regions) munmap(region.base, kRegionSize);
}

namespace {

// The process's pool, made before any code runs (no check of whether it is made yet at each
// object's allocation) and never destroyed: objects of static lifetime may give their memory back
// at any point of the program's end.
union SharedPool {
    ObjectPool pool;
    constexpr SharedPool() : pool() {}
    ~SharedPool() {}
};
constinit SharedPool sharedPool;

}  // namespace

ObjectPool& ObjectPool::Shared() { return sharedPool.pool; }

void ObjectPool::WaitForLock() noexcept {
    while (m_lock.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void ObjectPool::Link(Block*& head, Block* block) {
    block->prev = nullptr;
    block->next = head;
    if (head) head->prev = block;
    head = block;
}

void ObjectPool::Unlink(Block*& head, Block* block) {
    if (block->prev)
        block->prev->next = block->next;
    else
        head = block->next;
    if (block->next) block->next->prev = block->prev;
    block->next = block->prev = nullptr;
}

std::vector<ObjectPool::Region>::iterator ObjectPool::RegionAfter(const void* p) noexcept {
    return std::upper_bound(m_regions.begin(), m_regions.end(), static_cast<const char*>(p),
                            [](const char* q, const Region& r) { return q < r.base; });
}

ObjectPool::Region& ObjectPool::RegionOf(const void* block) noexcept { return *(RegionAfter(block) - 1); }

void ObjectPool::BlocksInUse(const void* first, std::size_t n) noexcept { RegionOf(first).blocksInUse += n; }

void ObjectPool::BlocksEmptied(const void* first, std::size_t n) noexcept {
    Region& region = RegionOf(first);
    region.blocksInUse -= n;
    if (region.blocksInUse == 0) (void)madvise(region.base, kRegionSize, MADV_FREE);
}

void* ObjectPool::BlockRoom() {
    if (m_nEmpty > 0) {
        --m_nBlocks;
        return m_empty[--m_nEmpty];
    }
    if (!m_released.empty()) {
        void* room = m_released.back();
        m_released.pop_back();
        platform::MakePages(room, kBlockSize);
        return room;
    }
    if (m_regionNext == m_regionEnd && !AddRegion()) return nullptr;
    void* room = m_regionNext;
    m_regionNext += kBlockSize;
    return room;
}

bool ObjectPool::AddRegion() {
    void* mapped = MapRegion();
    if (!mapped) return false;
    auto* base = static_cast<char*>(mapped);
    try {
        m_released.reserve((m_regions.size() + 1) * (kRegionSize / kBlockSize));
        auto at = std::upper_bound(m_regions.begin(), m_regions.end(), base,
                                   [](const char* q, const Region& r) { return q < r.base; });
        m_regions.insert(at, Region{base, 0});
    } catch (...) {
        munmap(mapped, kRegionSize);
        return false;
    }
    m_regionNext = base;
    m_regionEnd = base + kRegionSize;
    return true;
}

std::size_t ObjectPool::BlocksFor(std::size_t bytes) noexcept { return (bytes + kBlockSize - 1) / kBlockSize; }

void* ObjectPool::LendRoom(std::size_t bytes) noexcept {
    const std::size_t blocks = BlocksFor(bytes);
    if (blocks == 0 || blocks > kRegionSize / kBlockSize) return nullptr;
    Lock();
    if (static_cast<std::size_t>(m_regionEnd - m_regionNext) < blocks * kBlockSize) {
        // The blocks the newest region has left wait among the empty ones for objects.
        for (; m_regionNext != m_regionEnd; m_regionNext += kBlockSize) {
            ++m_nBlocks;
            KeepOrReleaseRoom(m_regionNext);
        }
        if (!AddRegion()) {
            Unlock();
            return nullptr;
        }
    }
    char* room = m_regionNext;
    m_regionNext += blocks * kBlockSize;
    BlocksInUse(room, blocks);
    m_nBlocks += blocks;
    Unlock();
    return room;
}

void ObjectPool::TakeBackRoom(void* room, std::size_t bytes) noexcept {
    const std::size_t blocks = BlocksFor(bytes);
    if (!room || blocks == 0) return;
    Lock();
    auto* first = static_cast<char*>(room);
    for (std::size_t i = 0; i < blocks; ++i) KeepOrReleaseRoom(first + i * kBlockSize);
    BlocksEmptied(room, blocks);
    Unlock();
}

bool ObjectPool::Holds(const void* p) noexcept {
    Lock();
    const auto after = RegionAfter(p);
    const bool holds = after != m_regions.begin() && static_cast<const char*>(p) < (after - 1)->base + kRegionSize;
    Unlock();
    return holds;
}

ObjectPool::Block* ObjectPool::StartBlock(void* memory, std::size_t sizeClass) {
    // Nothing of the room is read: its pages may have been taken back by the kernel.
    static_assert(sizeof(Block) <= kHeaderSize);
    static_assert(kRegionSize % kBlockSize == 0);
    auto* block = new (memory) Block();
    block->objectSize = static_cast<std::uint32_t>((sizeClass + 1) * kGranule);
    block->sizeClass = static_cast<std::uint32_t>(sizeClass);
    block->unused = static_cast<char*>(memory) + kHeaderSize;
    block->end = static_cast<char*>(memory) + kBlockSize;
    return block;
}

ObjectPool::Block* ObjectPool::NewBlock(std::size_t sizeClass) {
    void* memory = BlockRoom();
    if (!memory) return nullptr;
    ++m_nBlocks;
    return StartBlock(memory, sizeClass);
}

void ObjectPool::KeepOrRelease(Block* block) noexcept {
    block->~Block();
    KeepOrReleaseRoom(block);
}

void ObjectPool::KeepOrReleaseRoom(void* room) noexcept {
    if (m_nEmpty >= m_nKeepEmpty)
        ReleaseRoom(room);
    else
        m_empty[m_nEmpty++] = room;
}

void ObjectPool::ReleaseRoom(void* room) noexcept {
    // The pages go back; the room stays the pool's, for a later block (room for it was reserved
    // with its region).
    (void)madvise(room, kBlockSize, MADV_DONTNEED);
    m_released.push_back(room);
    --m_nBlocks;
}

// Most allocations and frees find their block open and leave it so: they take the short paths
// below, and the rest (a block to start, to list as full or open again, or emptied) the calls.
void* ObjectPool::Allocate(std::size_t size) {
    if (size > kMaxPooledSize) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lock();
    Block* const block = m_classes[c].open;
    if (!block) [[unlikely]]
        return AllocateInNewBlock(c);
    void* const p = Take(block);
    // A tail call, so that the short path keeps nothing across a call.
    if (block->Full()) [[unlikely]]
        return ListFullAndUnlock(block, p);
    Unlock();
    return p;
}

void* ObjectPool::Take(Block* block) noexcept {
    void* p;
    if (FreeObject* const f = block->free) {
        p = f;
        block->free = f->next;
    } else {
        p = block->unused;
        block->unused += block->objectSize;
        m_nCarved += block->objectSize;
    }
    ++block->live;
    ++m_nLive;
    return p;
}

void* ObjectPool::ListFullAndUnlock(Block* block, void* p) noexcept {
    Unlink(m_classes[block->sizeClass].open, block);
    block->hasRoom = false;
    Link(m_full, block);
    Unlock();
    return p;
}

void* ObjectPool::AllocateInNewBlock(std::size_t c) {
    SizeClass& sc = m_classes[c];
    // The spare's region may have been marked free to the kernel: its header is written anew.
    Block* block;
    if (Block* spare = std::exchange(sc.spare, nullptr))
        block = StartBlock(spare, c);
    else
        block = NewBlock(c);
    if (!block) {
        Unlock();
        throw std::bad_alloc();
    }
    BlocksInUse(block);
    block->hasRoom = true;
    Link(sc.open, block);
    void* const p = Take(block);
    if (block->Full()) return ListFullAndUnlock(block, p);
    Unlock();
    return p;
}

void ObjectPool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size > kMaxPooledSize) {
        ::operator delete(p);
        return;
    }
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBlockSize - 1));
    Lock();
    auto* object = static_cast<FreeObject*>(p);
    object->next = block->free;
    block->free = object;
    --m_nLive;
    if (--block->live == 0 || !block->hasRoom) [[unlikely]] {
        FreedFromFullOrLast(block);
        return;
    }
    Unlock();
}

void ObjectPool::FreedFromFullOrLast(Block* block) noexcept {
    SizeClass& sc = m_classes[block->sizeClass];
    if (!block->hasRoom) {
        Unlink(m_full, block);
        block->hasRoom = true;
        Link(sc.open, block);
    }
    if (block->live == 0) {
        // An empty block is kept for the next object of its size; a second one is kept for any
        // size or goes back.
        Unlink(sc.open, block);
        Block* second = sc.spare;
        block->free = nullptr;
        m_nCarved -= static_cast<std::size_t>(block->unused - (reinterpret_cast<char*>(block) + kHeaderSize));
        block->unused = reinterpret_cast<char*>(block) + kHeaderSize;
        sc.spare = block;
        if (second) KeepOrRelease(second);
        BlocksEmptied(block);
    }
    Unlock();
}

// The pool's short paths are taken in place: one call for each object, not two.
[[gnu::flatten]] void* PooledAllocate(std::size_t size) {
#ifdef GLIM_POOL_USES_HEAP
    return ::operator new(size);
#else
    return sharedPool.pool.Allocate(size);
#endif
}

[[gnu::flatten]] void PooledFree(void* p, std::size_t size) noexcept {
#ifdef GLIM_POOL_USES_HEAP
    (void)size;
    ::operator delete(p);
#else
    sharedPool.pool.Free(p, size);
#endif
}

}  // namespace glim::app
