#include "base/memory/object_pool.h"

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

// A block of kBlockSize bytes at an address that is a multiple of its size, so that an object
// finds its block by masking its address; null when the system has no memory left. Its pages are
// the system's ordinary ones, made as objects reach them, unless `large` asks for a large page.
void* MapAlignedBlock(bool large) {
    constexpr std::size_t size = ObjectPool::kBlockSize;
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start) munmap(raw, aligned - start);
    if (const std::size_t tail = start + 2 * size - (aligned + size))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    auto* block = reinterpret_cast<void*>(aligned);
    // Only an advice: without large pages the block fills page by page as any memory does.
    if (large) (void)madvise(block, size, MADV_HUGEPAGE);
    return block;
}

}  // namespace

struct ObjectPool::Block {
    Block* next = nullptr;
    Block* prev = nullptr;
    FreeObject* free = nullptr;  // objects given back
    char* unused = nullptr;      // objects never given out start here
    char* made = nullptr;        // the pages up to here have been made (see MakePagesAhead)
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

constexpr std::size_t kPage = 4096;
// Pages made ahead of the objects at a time: a quarter of what the block has given out so far,
// within these bounds. A small document so costs a few pages per size at most, a large one one
// call for many pages.
constexpr std::size_t kFewestPagesAhead = 16 * 1024, kMostPagesAhead = 256 * 1024;

// Whether the kernel makes pages ahead on request (it refuses the request once if it cannot).
std::atomic<bool> g_bMakesPagesAhead{true};

}  // namespace

// Makes the block's pages from `made` up to past `need` in one request to the kernel, instead of
// a page fault for each page as objects first reach it: a fault costs far more than the page's
// share of one request. Only a saving: where the kernel cannot, objects fault their pages in as
// before.
static void MakePagesAhead(char* start, char*& made, char* end, char* need) {
#ifdef MADV_POPULATE_WRITE
    if (g_bMakesPagesAhead.load(std::memory_order_relaxed)) {
        const std::size_t used = static_cast<std::size_t>(need - start);
        const std::size_t ahead = std::clamp(used / 4, kFewestPagesAhead, kMostPagesAhead);
        const auto upTo = (reinterpret_cast<std::uintptr_t>(need) + ahead + kPage - 1) & ~(kPage - 1);
        char* to = std::min(end, reinterpret_cast<char*>(upTo));
        if (madvise(made, static_cast<std::size_t>(to - made), MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
            g_bMakesPagesAhead.store(false, std::memory_order_relaxed);
        made = to;
        return;
    }
#endif
    (void)start;
    made = end;
}

ObjectPool::~ObjectPool() {
    auto releaseAll = [this](Block* head) {
        while (head) {
            Block* next = head->next;
            ReleaseBlock(head);
            head = next;
        }
    };
    for (SizeClass& c : m_classes) {
        releaseAll(c.open);
        if (c.spare) ReleaseBlock(c.spare);
    }
    releaseAll(m_full);
    for (std::size_t i = 0; i < m_nEmpty; ++i) munmap(m_empty[i], kBlockSize);
    m_nBlocks -= m_nEmpty;
    m_nEmpty = 0;
}

ObjectPool& ObjectPool::Shared() {
    // Never destroyed: objects of static lifetime may give their memory back at any point of the
    // program's end.
    static ObjectPool* pool = new ObjectPool();
    return *pool;
}

void ObjectPool::Lock() noexcept {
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

ObjectPool::Block* ObjectPool::NewBlock(std::size_t sizeClass) {
    void* memory = nullptr;
    if (m_nEmpty > 0) {
        // A kept block: its header and objects are written anew, nothing of it is read.
        memory = m_empty[--m_nEmpty];
        --m_nBlocks;
    } else {
        // A large page costs its 2 MB from the first object, and the kernel clears it whole: worth
        // it only once the pool already holds more than a small document's objects.
        memory = MapAlignedBlock(m_nCarved >= kLargePagesAfter);
        if (!memory) return nullptr;
    }
    static_assert(sizeof(Block) <= kHeaderSize);
    auto* block = new (memory) Block();
    block->objectSize = static_cast<std::uint32_t>((sizeClass + 1) * kGranule);
    block->sizeClass = static_cast<std::uint32_t>(sizeClass);
    block->unused = static_cast<char*>(memory) + kHeaderSize;
    block->made = static_cast<char*>(memory);
    block->end = static_cast<char*>(memory) + kBlockSize;
    ++m_nBlocks;
    return block;
}

void ObjectPool::KeepOrRelease(Block* block) noexcept {
    if (m_nEmpty >= m_nKeepEmpty) {
        ReleaseBlock(block);
        return;
    }
    // The kernel may take the pages back when it runs short (they then read as zeros) and
    // otherwise leaves them in place for the next block, with no fault and no clearing.
    block->~Block();
    (void)madvise(block, kBlockSize, MADV_FREE);
    m_empty[m_nEmpty++] = block;
}

void ObjectPool::ReleaseBlock(Block* block) noexcept {
    block->~Block();
    munmap(block, kBlockSize);
    --m_nBlocks;
}

void* ObjectPool::Allocate(std::size_t size) {
    if (size > kMaxPooledSize) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    SizeClass& sc = m_classes[c];
    Lock();
    Block* block = sc.open;
    if (!block) {
        block = std::exchange(sc.spare, nullptr);
        if (!block) block = NewBlock(c);
        if (!block) {
            Unlock();
            throw std::bad_alloc();
        }
        block->hasRoom = true;
        Link(sc.open, block);
    }
    void* p;
    if (block->free) {
        p = block->free;
        block->free = block->free->next;
    } else {
        p = block->unused;
        if (block->unused + block->objectSize > block->made)
            MakePagesAhead(reinterpret_cast<char*>(block), block->made, block->end, block->unused + block->objectSize);
        block->unused += block->objectSize;
        m_nCarved += block->objectSize;
    }
    ++block->live;
    ++m_nLive;
    if (block->Full()) {
        Unlink(sc.open, block);
        block->hasRoom = false;
        Link(m_full, block);
    }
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
    SizeClass& sc = m_classes[block->sizeClass];
    Lock();
    auto* object = static_cast<FreeObject*>(p);
    object->next = block->free;
    block->free = object;
    --block->live;
    --m_nLive;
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
    }
    Unlock();
}

void* PooledAllocate(std::size_t size) {
#ifdef GLIM_POOL_USES_HEAP
    return ::operator new(size);
#else
    return ObjectPool::Shared().Allocate(size);
#endif
}

void PooledFree(void* p, std::size_t size) noexcept {
#ifdef GLIM_POOL_USES_HEAP
    (void)size;
    ::operator delete(p);
#else
    ObjectPool::Shared().Free(p, size);
#endif
}

}  // namespace glim::app
