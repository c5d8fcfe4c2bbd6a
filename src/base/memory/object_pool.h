#pragma once
// Memory for the many small objects a document is made of (its shapes, their per-frame states,
// their points and the points' per-frame vertices): a large document holds millions of them,
// built in one go by an open or an import and freed in one go by a close.
//
// Objects of one size (rounded up to 8 bytes) share blocks of 2 MB. A block is asked of the
// system on its own; its pages are made a stretch at a time, in one request to the kernel, as
// objects reach them (a page fault for each page costs far more), so a small document costs a
// few pages per size. Once the pool has given out kLargePagesAfter bytes, further blocks are advised
// to the kernel as one large page each, so that filling them costs one page fault instead of 512.
// A freed object goes on its block's free list and is reused first.
// A block whose last object goes is kept for the next object of its size (one per size); further
// empty blocks are kept for objects of any size, up to a limit, and the rest go back to the
// system. A closed document's blocks so serve the next one opened: memory the process already
// holds costs no fresh pages, which the kernel would clear one by one. The kept blocks' pages are
// marked free to the kernel, which takes them back when it runs short and otherwise leaves them
// to be written again. Objects larger than kMaxPooledSize go to the ordinary heap.
//
// A class takes its objects from the pool with GLIM_POOLED_OBJECTS in its body; the sized
// delete gives back the size of the object's own class, so derived classes share it. Builds
// with AddressSanitizer use the ordinary heap, so that its checks see every object.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace glim::app {

class ObjectPool {
public:
    static constexpr std::size_t kBlockSize = std::size_t(2) << 20;
    // Sizes go up in steps of 8 bytes: pooled classes need no alignment beyond 8.
    static constexpr std::size_t kGranule = 8;
    static constexpr std::size_t kMaxPooledSize = 512;
    // Empty blocks kept for objects of any size (beyond the one per size), 128 MB.
    static constexpr std::size_t kKeptEmptyBlocks = 64;
    // Room given out before new blocks ask for large pages: past a small document's objects (a
    // 2 MB document text makes about 2.5 MB of them), so that a small document keeps its few pages
    // per size, and early enough that a larger one fills its further blocks a large page at a time.
    // Where first touches of fresh pages are dear (a virtual machine that maps each page of a
    // process anew), a large page costs about what 90 small ones do.
    static constexpr std::size_t kLargePagesAfter = std::size_t(4) << 20;

    // keptEmptyBlocks: at most kKeptEmptyBlocks.
    explicit ObjectPool(std::size_t keptEmptyBlocks = kKeptEmptyBlocks)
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
    // Objects given out and not yet given back.
    std::size_t LiveCount() const { return m_nLive; }
    // Room of the blocks in use that objects have reached so far (freed objects' room included):
    // what the blocks hold of the system's memory, within a page per block.
    std::size_t CarvedBytes() const { return m_nCarved; }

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

    Block* NewBlock(std::size_t sizeClass);
    // Keeps an empty block for any size while there is room, else gives it back.
    void KeepOrRelease(Block* block) noexcept;
    void ReleaseBlock(Block* block) noexcept;
    static void Link(Block*& head, Block* block);
    static void Unlink(Block*& head, Block* block);
    void Lock() noexcept;
    void Unlock() noexcept { m_lock.clear(std::memory_order_release); }

    SizeClass m_classes[kClasses];
    Block* m_full = nullptr;  // blocks without room, kept listed so that the pool can free them
    // Empty blocks kept for any size, listed apart: their pages may go back to the kernel.
    void* m_empty[kKeptEmptyBlocks] = {};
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
