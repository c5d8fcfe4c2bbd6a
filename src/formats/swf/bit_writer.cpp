#include "formats/swf/bit_writer.h"

#include "base/memory/large_pages.h"
#include "base/memory/object_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

namespace glim::swf {

namespace {

// The buffer of a finished writer of a mid-sized movie, kept for the next one: exporting again
// (Test Movie after each change) then writes into pages already touched instead of fresh ones,
// each of which costs a page fault, on some systems as much as writing the page. Only one is
// kept. A small writer (a shape's records) never takes it, and a buffer large enough for large
// pages is not kept.
constexpr size_t kKeepFrom = size_t{64} << 10;
constexpr size_t kKeepUpTo = 4 * platform::kLargePageSize;

// A buffer asked for at least this much room is made of large pages from the start.
constexpr size_t kLargeFrom = platform::kLargePageSize / 2;

// A buffer made large with no more room than this (a movie's first megabyte) is room the object
// pool lends: pages its newest region was made with and no object has reached, on many systems
// far cheaper than a fresh large page. It is copied to a mapping of its own when it grows past.
constexpr size_t kLentUpTo = platform::kLargePageSize / 2;

bool Keepable(size_t capacity) { return capacity >= kKeepFrom && capacity <= kKeepUpTo; }

bool Lent(const uint8_t* p, size_t capacity) { return capacity <= kLentUpTo && app::ObjectPool::Shared().Holds(p); }

// Room for a buffer of `capacity` bytes lent by the pool; null when it is no whole number of the
// pool's blocks or the pool has none.
uint8_t* Borrow(size_t capacity) {
    if (capacity > kLentUpTo || capacity % app::ObjectPool::kBlockSize != 0) return nullptr;
    return static_cast<uint8_t*>(app::ObjectPool::Shared().LendRoom(capacity));
}

// A buffer of kLargeFrom bytes or more is a mapping of its own: whole large pages from a large
// page's boundary. It grows by moving its page tables (mremap), so that what it holds is neither
// copied nor made again in fresh pages, as a movie of many megabytes would otherwise be at each
// doubling.
size_t MappedSize(size_t capacity) { return platform::RoundUpToLargePage(capacity); }

// `size` bytes (a multiple of the large page) at a large page's boundary, advised as large pages;
// null when the system has no room.
uint8_t* MapLarge(size_t size) {
    auto* data = static_cast<uint8_t*>(platform::MapOnLargePageBoundary(size));
    if (data) platform::AdviseLargePages(data, size, 0);
    return data;
}

// The mapping `data` of `size` bytes grown to `grown` bytes at a large page's boundary, its pages
// moved rather than copied; null, and `data` as it was, when the system has no room.
uint8_t* GrowLarge(uint8_t* data, size_t size, size_t grown) {
    // The move replaces the target's mapping: the advice is given to the one moved there.
    auto* target = static_cast<uint8_t*>(platform::MapOnLargePageBoundary(grown));
    if (!target) return nullptr;
    void* moved = mremap(data, size, grown, MREMAP_MAYMOVE | MREMAP_FIXED, target);
    if (moved == MAP_FAILED) {
        munmap(target, grown);
        return nullptr;
    }
    platform::AdviseLargePages(moved, grown, 0);
    return static_cast<uint8_t*>(moved);
}

void Release(uint8_t* p, size_t capacity) {
    if (!p) return;
    if (capacity < kLargeFrom)
        std::free(p);
    else if (Lent(p, capacity))
        app::ObjectPool::Shared().TakeBackRoom(p, capacity);
    else
        munmap(p, MappedSize(capacity));
}

class KeptBuffer {
public:
    // The kept block when it holds at least `least` bytes and at most `most`; its size in
    // `capacity`.
    uint8_t* Take(size_t least, size_t most, size_t& capacity) {
        std::lock_guard lock(m_Mutex);
        if (!m_pData || m_nCapacity < least || m_nCapacity > most) return nullptr;
        capacity = std::exchange(m_nCapacity, 0);
        return std::exchange(m_pData, nullptr);
    }
    // Keeps the larger of the block and the one kept; frees the other.
    void Give(uint8_t* p, size_t capacity) {
        {
            std::lock_guard lock(m_Mutex);
            if (capacity > m_nCapacity) {
                std::swap(p, m_pData);
                std::swap(capacity, m_nCapacity);
            }
        }
        Release(p, capacity);
    }

private:
    std::mutex m_Mutex;
    uint8_t* m_pData = nullptr;
    size_t m_nCapacity = 0;
};

// Never destroyed: a writer may be released while the program ends.
KeptBuffer& Kept() {
    static KeptBuffer* kept = new KeptBuffer;
    return *kept;
}

}  // namespace

void BitWriter::Free::operator()(uint8_t* p) const {
    if (Keepable(capacity))
        Kept().Give(p, capacity);
    else
        Release(p, capacity);
}

void BitWriter::ChangeHanded(size_t pos) {
    if (m_pReader) m_pReader->WaitIdle();
    m_nHanded = pos;
}

void BitWriter::Grow(size_t more) {
    if (more > m_nLimit || m_nSize > m_nLimit - more) throw OutputBufferFull();
    if (more > std::numeric_limits<size_t>::max() / 2 - m_nSize) throw std::bad_alloc();
    // Never more room than the limit allows: every write past it comes here and is refused.
    size_t capacity = std::min(std::max({m_nSize + more, m_nCapacity * 2, size_t{4096}}), m_nLimit);
    // The block moves: nothing may read it meanwhile.
    if (m_pReader) m_pReader->WaitIdle();
    size_t keptCapacity = 0;
    if (uint8_t* kept = Keepable(capacity) ? Kept().Take(capacity, m_nLimit, keptCapacity) : nullptr) {
        if (m_nSize > 0) std::memcpy(kept, m_pData.get(), m_nSize);
        m_pData.reset(kept);
        capacity = keptCapacity;
    } else if (uint8_t* lent = m_nCapacity < kLargeFrom && capacity >= kLargeFrom ? Borrow(capacity) : nullptr) {
        if (m_nSize > 0) std::memcpy(lent, m_pData.get(), m_nSize);
        m_pData.reset(lent);
    } else if (capacity >= kLargeFrom) {
        // A movie's buffer: whole large pages, a fault each, where the kernel has them, instead of
        // a fault for every small page as the movie is written.
        const size_t whole = MappedSize(capacity);
        if (whole <= m_nLimit) capacity = whole;
        if (m_pData && m_nCapacity >= kLargeFrom && !Lent(m_pData.get(), m_nCapacity)) {
            uint8_t* grown = GrowLarge(m_pData.get(), MappedSize(m_nCapacity), whole);
            if (!grown) throw std::bad_alloc();
            // The old address is gone with the move.
            (void)m_pData.release();
            m_pData.reset(grown);
        } else {
            uint8_t* large = MapLarge(whole);
            if (!large) throw std::bad_alloc();
            if (m_nSize > 0) std::memcpy(large, m_pData.get(), m_nSize);
            m_pData.reset(large);
        }
    } else {
        void* grown = std::realloc(m_pData.get(), capacity);
        if (!grown) throw std::bad_alloc();
        (void)m_pData.release();
        m_pData.reset(static_cast<uint8_t*>(grown));
    }
    m_pData.get_deleter().capacity = capacity;
    m_nCapacity = capacity;
}

void BitWriter::Reserve(size_t n) {
    n = std::min(n, m_nLimit);
    if (n > m_nCapacity) Grow(n - m_nSize);
}

void BitWriter::WriteBits(int64_t value, int nBits) {
    assert(nBits >= 0 && nBits <= 32);
    if (nBits <= 0) return;
    uint64_t bits = static_cast<uint64_t>(value) & ((uint64_t{1} << nBits) - 1);
    if (m_nBitPos != 0) {
        // Fill the partly used last byte first.
        const int free = 8 - m_nBitPos;
        const int take = nBits < free ? nBits : free;
        const uint8_t chunk = static_cast<uint8_t>((bits >> (nBits - take)) & ((1u << take) - 1));
        m_pData.get()[m_nSize - 1] |= static_cast<uint8_t>(chunk << (free - take));
        nBits -= take;
        m_nBitPos = (m_nBitPos + take) & 7;
        if (nBits == 0) return;
        bits &= (uint64_t{1} << nBits) - 1;
    }
    // The rest starts on a new byte: whole bytes, the last one perhaps partly used.
    const int count = (nBits + 7) / 8;
    uint64_t aligned = bits << (count * 8 - nBits);
    uint8_t* p = Extend(static_cast<size_t>(count));
    for (int i = count - 1; i >= 0; --i) {
        p[i] = static_cast<uint8_t>(aligned);
        aligned >>= 8;
    }
    m_nBitPos = nBits & 7;
}

void BitWriter::WriteBytes(std::span<const uint8_t> bytes) {
    FlushBits();
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
}

void BitWriter::PatchU8(size_t pos, uint8_t v) {
    assert(pos < m_nSize);
    if (pos < m_nHanded) [[unlikely]]
        ChangeHanded(pos);
    m_pData.get()[pos] = v;
}

void BitWriter::PatchU16(size_t pos, uint16_t v) {
    assert(pos + 2 <= m_nSize);
    if (pos < m_nHanded) [[unlikely]]
        ChangeHanded(pos);
    uint8_t* p = m_pData.get() + pos;
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void BitWriter::PatchU32(size_t pos, uint32_t v) {
    assert(pos + 4 <= m_nSize);
    if (pos < m_nHanded) [[unlikely]]
        ChangeHanded(pos);
    StoreU32(m_pData.get() + pos, v);
}

void BitWriter::InsertZeros(size_t pos, size_t n) {
    assert(pos <= m_nSize);
    if (pos < m_nHanded) [[unlikely]]
        ChangeHanded(pos);
    const size_t tail = m_nSize - pos;
    Extend(n);
    uint8_t* at = m_pData.get() + pos;
    std::memmove(at + n, at, tail);
    std::memset(at, 0, n);
}

std::vector<uint8_t> BitWriter::TakeBytes() {
    std::vector<uint8_t> out;
    out.reserve(m_nSize);
    platform::AdviseLargePages(out.data(), m_nSize);
    out.assign(m_pData.get(), m_pData.get() + m_nSize);
    Clear();
    return out;
}

void BitWriter::Clear() {
    if (m_pReader) m_pReader->WaitIdle();
    m_pData.reset();
    m_nSize = 0;
    m_nCapacity = 0;
    m_nBitPos = 0;
    m_nHanded = 0;
    m_pReader = nullptr;
}

}  // namespace glim::swf
