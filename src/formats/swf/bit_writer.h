#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace glim::swf {

// Significant bits of a value (0 -> 0, 1 -> 1, 255 -> 8).
inline int UnsignedBitCount(uint64_t value) { return static_cast<int>(std::bit_width(value)); }
// Bits a value needs as a signed field, sign bit included (0 -> 1, -1 -> 1, 1 -> 2, 255 -> 9).
inline int SignedBitCount(int64_t value) {
    // A non-negative value needs its significant bits plus a sign bit; a negative one as many as
    // its complement does.
    const uint64_t magnitude = value < 0 ? static_cast<uint64_t>(~value) : static_cast<uint64_t>(value);
    return UnsignedBitCount(magnitude) + 1;
}

// A UI32 low byte first, in one store.
inline void StoreU32(uint8_t* p, uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}

// n bytes copied by a few loads and stores, without a call: for the short records a movie writes
// by the thousand (a placement's body is a dozen bytes).
inline void CopyFewBytes(uint8_t* to, const uint8_t* from, size_t n) {
    if (n >= 8) {
        // Words from the start; the last one ends at the end, over the one before it.
        for (size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Thrown by a BitWriter whose write would carry it past its limit (SetLimit). It is a bad_alloc,
// so that code which only knows about running out of memory still stops cleanly.
class OutputBufferFull : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "output buffer full"; }
};

// Another thread reading bytes of a BitWriter's buffer that were handed to it (the file written
// while the movie is made).
class BufferReader {
public:
    // Returns once the reader has read every range handed to it and reads nothing more until it is
    // handed another: the buffer may then move, or bytes it was handed change.
    virtual void WaitIdle() = 0;

protected:
    ~BufferReader() = default;
};

// A growing byte buffer with a most-significant-bit-first bit writer on top.
// Byte writes always start on a byte boundary: a partly used byte is closed first.
//
// The buffer grows with realloc: a large block is moved by remapping its pages, not copied, so a
// movie of many megabytes is not copied and touched again at every doubling.
class BitWriter {
public:
    // Writes the low nBits bits of value (two's complement for negatives), 0..32 bits.
    void WriteBits(int64_t value, int nBits);
    void FlushBits() { m_nBitPos = 0; }
    void WriteU8(uint32_t v) {
        FlushBits();
        *Extend(1) = static_cast<uint8_t>(v);
    }
    void WriteU16(uint32_t v) {
        FlushBits();
        uint8_t* p = Extend(2);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    void WriteU32(uint32_t v) {
        FlushBits();
        StoreU32(Extend(4), v);
    }
    void WriteBytes(std::span<const uint8_t> bytes);

    // Overwrites already written bytes; pos + size must lie inside the buffer.
    void PatchU8(size_t pos, uint8_t v);
    void PatchU16(size_t pos, uint16_t v);
    void PatchU32(size_t pos, uint32_t v);
    // Opens a gap of n zero bytes at pos, moving what follows towards the end.
    void InsertZeros(size_t pos, size_t n);

    // Bytes written so far, a partly used last byte counted.
    size_t Size() const { return m_nSize; }
    int BitPosition() const { return m_nBitPos; }
    std::span<const uint8_t> Bytes() const { return {m_pData.get(), m_nSize}; }
    // The bytes as a vector (a copy); the writer is emptied.
    std::vector<uint8_t> TakeBytes();
    void Clear();
    // Drops the bytes from `size` on (size <= Size()): a record written and then found not needed.
    void Truncate(size_t size) {
        if (size < m_nHanded) [[unlikely]]
            ChangeHanded(size);
        if (size < m_nSize) m_nSize = size;
        m_nBitPos = 0;
    }
    // A hint: room for n bytes in all (never more than the limit).
    void Reserve(size_t n);
    // The most bytes the buffer may hold; a write past it stores nothing and throws
    // OutputBufferFull. Kept by Clear.
    void SetLimit(size_t bytes) { m_nLimit = bytes; }
    size_t Limit() const { return m_nLimit; }

    // Filling in place: the first byte past the written ones, with room for at least n more (not
    // yet counted as written), and the end of that room. Commit counts the bytes filled up to
    // `end`, an address in that room; MoreRoom commits and gives room again.
    uint8_t* Room(size_t n) {
        if (m_nCapacity - m_nSize < n) Grow(n);
        return m_pData.get() + m_nSize;
    }
    uint8_t* RoomEnd() { return m_pData.get() + m_nCapacity; }
    void Commit(const uint8_t* end, int bitPos = 0) {
        m_nBitPos = bitPos;  // the bits used in the last byte (0: all of them)
        m_nSize = static_cast<size_t>(end - m_pData.get());
    }
    uint8_t* MoreRoom(const uint8_t* end, size_t n) {
        Commit(end);
        return Room(n);
    }

    // The bytes from the start that were handed to a reader (the file), which holds them as they
    // stand: a patch, an insertion or a truncation below the mark first waits for the reader and
    // lowers the mark to where it changes, so that the changed bytes are handed again. Without a
    // reader the mark is 0 and nothing is checked. Clear forgets both.
    size_t Handed() const { return m_nHanded; }
    void SetHanded(size_t size) { m_nHanded = std::min(size, m_nSize); }
    void SetReader(BufferReader* reader) { m_pReader = reader; }
    // The buffer's first byte, for the reader (which must not read the size: it changes as it reads).
    const uint8_t* Data() const { return m_pData.get(); }
    // The room the buffer has, for the reader too: it changes only when the buffer grows, which
    // waits for the reader.
    size_t Capacity() const { return m_nCapacity; }

private:
    // A change at pos, below the handed mark.
    void ChangeHanded(size_t pos);
    // Room for n more bytes, which count as written; their address.
    uint8_t* Extend(size_t n) {
        if (m_nCapacity - m_nSize < n) Grow(n);
        uint8_t* p = m_pData.get() + m_nSize;
        m_nSize += n;
        return p;
    }
    void Grow(size_t more);

    struct Free {
        Free() noexcept : capacity(0) {}
        size_t capacity;  // the block's size, for keeping it for the next writer
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, Free> m_pData;
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
    size_t m_nLimit = std::numeric_limits<size_t>::max();
    int m_nBitPos = 0;  // bits used in the last byte; 0 when it is complete
    size_t m_nHanded = 0;
    BufferReader* m_pReader = nullptr;
};

// Bits gathered in a word and stored in the file's buffer four bytes at a time, straight into
// its room (the buffer must stand on a byte boundary when it starts); the same bytes as field by
// field WriteBits calls. Finish counts what was stored and writes what is left.
class BufferBits {
public:
    // The state of the bits, kept in a caller's locals (registers) across a hot loop.
    struct Regs {
        uint64_t acc = 0;
        int count = 0;
        uint8_t* p = nullptr;    // where the next word goes
        uint8_t* end = nullptr;  // the end of the buffer's room
    };

    // `room`: the bytes the bits to come take at most, when known (at least a chunk is asked for).
    explicit BufferBits(BitWriter& out, size_t room = 0) : m_out(out) {
        m_regs.p = out.Room(std::max(room, kChunk));
        m_regs.end = out.RoomEnd();
    }
    // The low n bits of `bits` (n <= 32; the bits above them are zero).
    [[gnu::always_inline]] void Put(uint64_t bits, int n) { Put(m_regs, m_out, bits, n); }
    [[gnu::always_inline]] static void Put(Regs& r, BitWriter& out, uint64_t bits, int n) {
        r.acc = (r.acc << n) | bits;
        Count(r, out, n);
    }
    // Put with 2^n handed in as `scale`: the bits before move up by a multiplication. (A loop of
    // fields of a few widths known only as it runs, given their scales, shifts by no count: a
    // shift by a count that is not a constant ties up a register that the count moves into at
    // every shift.)
    [[gnu::always_inline]] static void PutScaled(Regs& r, BitWriter& out, uint64_t bits, int n, uint64_t scale) {
        r.acc = r.acc * scale | bits;
        Count(r, out, n);
    }
    // PutScaled for bits that the room asked for when the BufferBits was made holds: the end of
    // the room is never tested.
    [[gnu::always_inline]] static void PutScaledInRoom(Regs& r, uint64_t bits, int n, uint64_t scale) {
        r.acc = r.acc * scale | bits;
        r.count += n;
        if (r.count >= 32) Store(r);
    }
    // Counts n bits more gathered; a word of 32 goes to the buffer.
    [[gnu::always_inline]] static void Count(Regs& r, BitWriter& out, int n) {
        r.count += n;
        if (r.count >= 32) {
            Store(r);
            if (r.end - r.p < 4) [[unlikely]] {
                r.p = out.MoreRoom(r.p, kChunk);
                r.end = out.RoomEnd();
            }
        }
    }
    // The word of the 32 bits gathered first goes to the buffer.
    [[gnu::always_inline]] static void Store(Regs& r) {
        r.count -= 32;
        const uint32_t word = static_cast<uint32_t>(r.acc >> r.count);
        // Most significant byte first, in one store.
        const uint32_t bytes = std::endian::native == std::endian::little ? __builtin_bswap32(word) : word;
        std::memcpy(r.p, &bytes, 4);
        r.p += 4;
    }
    Regs Save() const { return m_regs; }
    void Restore(const Regs& r) { m_regs = r; }
    BitWriter& Out() const { return m_out; }

    // What is left goes to the buffer, a last partly used byte included (its low bits zero, as
    // WriteBits leaves it). Under 32 bits are left, and the room always has four bytes more.
    void Finish() {
        const int count = m_regs.count;
        const int bytes = (count + 7) / 8;
        const uint64_t aligned = (m_regs.acc & ((uint64_t{1} << count) - 1)) << (bytes * 8 - count);
        for (int i = 0; i < bytes; ++i) m_regs.p[i] = static_cast<uint8_t>(aligned >> (8 * (bytes - 1 - i)));
        m_out.Commit(m_regs.p + bytes, count & 7);
        m_regs.count = 0;
        m_regs.p = m_regs.end = nullptr;
    }

private:
    static constexpr size_t kChunk = 256;
    BitWriter& m_out;
    Regs m_regs;
};

// Bits gathered in a word and stored eight bytes at once after every field, the pointer moved on
// by the whole bytes gathered (the byte partly used is stored again with the next field): a field
// of up to 57 bits goes in with one store and no test, where BufferBits takes two fields and a
// test for a record of more than 32. The room must hold eight bytes past the last field's first
// byte; Finish counts what was stored.
struct WholeByteBits {
    uint64_t acc = 0;
    uint32_t count = 0;  // bits gathered not yet in a whole byte: under 8 (unsigned: no widening)
    uint8_t* p = nullptr;

    // The low n bits of `bits` (1 <= n <= 57; the bits above them zero).
    [[gnu::always_inline]] void Put(uint64_t bits, int n) { PutScaled(bits, n, uint64_t{1} << n); }
    // Put with 2^n handed in as `scale` (from a table): the bits before move up by a multiplication.
    [[gnu::always_inline]] void PutScaled(uint64_t bits, int n, uint64_t scale) {
        acc = acc * scale | bits;
        count += static_cast<uint32_t>(n);
        // The gathered bits, first bit highest, then zeros.
        const uint64_t word = acc << (64 - count);
        const uint64_t bytes = std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
        std::memcpy(p, &bytes, 8);
        p += count >> 3;
        count &= 7;
    }
    // Counts the bytes stored in `out` (whose room they were stored into), a last partly used byte
    // included (its low bits zero, as WriteBits leaves it).
    void Finish(BitWriter& out) const { out.Commit(p + (count > 0 ? 1 : 0), static_cast<int>(count)); }
};

}  // namespace glim::swf
