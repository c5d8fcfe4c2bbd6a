#pragma once
// Memory for the many small objects a document is made of (its shapes, their per-frame states,
// their points and the points' per-frame vertices): a large document holds millions of them,
// built in one go by an open or an import and freed in one go by a close.
//
// Objects of one size (rounded up to 8 bytes) share blocks of 64 KB, and the blocks of every size
// are cut from regions of 2 MB. A region is asked of the system as one large page where the
// kernel has them, and is made whole in one request when it is mapped: the first touch of each
// small page costs a page fault, which on some machines costs as much as thousands of objects,
// and a document's first import or open touches thousands of them. Sizes share their regions,
// so a small document costs one region, not a block of its own per size.
// A freed object goes on its block's free list and is reused first.
// A block whose last object goes is kept for the next object of its size (one per size); further
// empty blocks are kept for objects of any size, up to a limit, and the rest give their pages
// back to the system (they are made again when the block is used again). A closed document's
// blocks so serve the next one opened: memory the process already holds costs no fresh pages.
// A region none of whose blocks holds an object is marked free to the kernel as a whole, which
// takes its pages back when it runs short and otherwise leaves them (and its large page) to be
// written again; marking blocks one by one would break the large page into small ones, each of
// which then costs a fault again. Objects larger than kMaxPooledSize go to the ordinary heap.
//
// A buffer that wants pages already made (a movie's first megabyte, written as it is exported)
// can borrow whole blocks: they are cut from the newest region as a block is, so that the room a
// region was made with and no block has reached yet serves it before a fresh large page would.
//
// A class takes its objects from the pool with GLIM_POOLED_OBJECTS in its body; the sized
// delete gives back the size of the object's own class, so derived classes share it. Builds
// with AddressSanitizer use the ordinary heap, so that its checks see every object.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glim::app {

class ObjectPool {
public:
    static constexpr std::size_t kBlockSize = std::size_t(64) << 10;
    static constexpr std::size_t kRegionSize = std::size_t(2) << 20;
    // Sizes go up in steps of 8 bytes: pooled classes need no alignment beyond 8.
    static constexpr std::size_t kGranule = 8;
    static constexpr std::size_t kMaxPooledSize = 512;
    // Empty blocks kept for objects of any size (beyond the one per size), 128 MB.
    static constexpr std::size_t kKeptEmptyBlocks = (std::size_t(128) << 20) / kBlockSize;

    // keptEmptyBlocks: at most kKeptEmptyBlocks.
    explicit constexpr ObjectPool(std::size_t keptEmptyBlocks = kKeptEmptyBlocks)
        : m_nKeepEmpty(keptEmptyBlocks < kKeptEmptyBlocks ? keptEmptyBlocks : kKeptEmptyBlocks) {}
    // Every block goes back to the system: objects still held by the pool's users die with it.
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Room for an object of `size` bytes (aligned to 8; objects beyond kMaxPooledSize as the
    // heap aligns them); throws std::bad_alloc when the system has no memory left.
    void* Allocate(std::size_t size);
    // Gives back what Allocate(size) gave, with the same size.
    void Free(void* p, std::size_t size) noexcept;

    // Blocks the pool holds from the system (the empty ones kept included).
    std::size_t BlockCount() const { return m_nBlocks; }
    // What the pool holds of the system's memory: its regions, but for the blocks whose pages
    // went back.
    std::size_t HeldBytes() const { return m_regions.size() * kRegionSize - m_released.size() * kBlockSize; }
    // Regions mapped from the system.
    std::size_t RegionCount() const { return m_regions.size(); }
    // Objects given out and not yet given back.
    std::size_t LiveCount() const { return m_nLive; }
    // Room of the blocks in use that objects have reached so far (freed objects' room included):
    // what the blocks hold of the system's memory, within a page per block.
    std::size_t CarvedBytes() const { return m_nCarved; }

    // Room of `bytes` (at most a region, rounded up to whole blocks) at a block's boundary, cut
    // from the newest region, or from a new one when that has less left (its blocks not yet cut
    // then wait among the empty ones); null when the system has no memory left. Its pages are
    // those the region was made with, unless the kernel took back those of a region none of whose
    // blocks held anything. The room counts among the region's blocks in use until it comes back.
    void* LendRoom(std::size_t bytes) noexcept;
    // Takes back what LendRoom(bytes) gave: its blocks are kept empty or go back as any block.
    void TakeBackRoom(void* room, std::size_t bytes) noexcept;
    // Whether `p` lies in one of the pool's regions (room it lent, or an object's).
    bool Holds(const void* p) noexcept;

    // The process's pool.
    static ObjectPool& Shared();

private:
    struct Block;
    struct FreeObject;
    struct SizeClass {
        Block* open = nullptr;   // blocks with room, most recently given room first
        Block* spare = nullptr;  // an empty block kept for the next object
    };
    static constexpr std::size_t kClasses = kMaxPooledSize / kGranule;

    struct Region {
        char* base = nullptr;
        std::size_t blocksInUse = 0;  // blocks holding objects
    };
    Block* NewBlock(std::size_t sizeClass);
    // Allocate's steps: an object from an open block; a block listed as full once it is (unlocks
    // and answers p); an object where the class has no open block (unlocks, and throws when no
    // block can be had).
    void* Take(Block* block) noexcept;
    [[gnu::noinline]] void* ListFullAndUnlock(Block* block, void* p) noexcept;
    [[gnu::noinline]] void* AllocateInNewBlock(std::size_t sizeClass);
    // Free's step for a block that was full or has just been emptied (unlocks).
    [[gnu::noinline]] void FreedFromFullOrLast(Block* block) noexcept;
    // The header of an empty block taking objects of the class, written anew.
    static Block* StartBlock(void* memory, std::size_t sizeClass);
    // The first region past `p` (its region is the one before).
    std::vector<Region>::iterator RegionAfter(const void* p) noexcept;
    Region& RegionOf(const void* block) noexcept;
    // `n` blocks from `first` taken up (for objects, or lent), and given up (their last object
    // went, or the loan came back): a region none of whose blocks is in use is marked free.
    void BlocksInUse(const void* first, std::size_t n = 1) noexcept;
    void BlocksEmptied(const void* first, std::size_t n = 1) noexcept;
    // Whole blocks holding `bytes`.
    static std::size_t BlocksFor(std::size_t bytes) noexcept;
    // Room for a block: a kept one, one whose pages went back, or one cut from the newest region
    // (mapping a new one when it is used up); null when the system has no memory left.
    void* BlockRoom();
    // Keeps an empty block for any size while there is room, else gives it back.
    void KeepOrRelease(Block* block) noexcept;
    // The same for a block's room that holds no block; its pages given back.
    void KeepOrReleaseRoom(void* room) noexcept;
    void ReleaseRoom(void* room) noexcept;
    // Maps a new region and makes it the newest (unlocked); false when the system has no memory.
    bool AddRegion();
    static void Link(Block*& head, Block* block);
    static void Unlink(Block*& head, Block* block);
    // The lock taken at once, as nearly always; the wait for it apart, so that the short paths
    // call nothing and keep nothing across a call.
    void Lock() noexcept {
        if (m_lock.test_and_set(std::memory_order_acquire)) [[unlikely]]
            WaitForLock();
    }
    [[gnu::noinline]] void WaitForLock() noexcept;
    void Unlock() noexcept { m_lock.clear(std::memory_order_release); }

    SizeClass m_classes[kClasses];
    Block* m_full = nullptr;  // blocks without room, kept listed so that the pool can free them
    // Empty blocks kept for any size, listed apart: their pages may go back to the kernel.
    void* m_empty[kKeptEmptyBlocks] = {};
    // Every region mapped, and blocks whose pages went back to the system (room reserved for all
    // of the regions' blocks, so that giving one back never asks for memory).
    std::vector<Region> m_regions;  // in the order of their addresses
    std::vector<void*> m_released;
    char* m_regionNext = nullptr;  // the newest region's blocks not yet cut
    char* m_regionEnd = nullptr;
    std::size_t m_nEmpty = 0;
    std::size_t m_nKeepEmpty;
    std::size_t m_nBlocks = 0;
    std::size_t m_nLive = 0;
    std::size_t m_nCarved = 0;
    std::atomic_flag m_lock = ATOMIC_FLAG_INIT;
};

// The shared pool, or the ordinary heap in sanitizer builds (see above).
void* PooledAllocate(std::size_t size);
void PooledFree(void* p, std::size_t size) noexcept;

// An allocator of the shared pool, for the small arrays that go with pooled objects (a state's
// list of its vertices).
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(PooledAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PooledFree(p, n * sizeof(T)); }
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

}  // namespace glim::app

// Class-level allocation from the shared pool (the class and everything derived from it).
#define GLIM_POOLED_OBJECTS                                                                   \
    static void* operator new(std::size_t size) { return ::glim::app::PooledAllocate(size); } \
    static void operator delete(void* p, std::size_t size) noexcept { ::glim::app::PooledFree(p, size); }
