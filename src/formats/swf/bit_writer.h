#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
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
        uint8_t* p = Extend(4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void WriteBytes(std::span<const uint8_t> bytes);
    // Four bytes, the most significant first (a word of packed bit fields).
    void WriteWordBigEndian(uint32_t v) {
        m_nBitPos = 0;
        uint8_t* p = Extend(4);
        p[0] = static_cast<uint8_t>(v >> 24);
        p[1] = static_cast<uint8_t>(v >> 16);
        p[2] = static_cast<uint8_t>(v >> 8);
        p[3] = static_cast<uint8_t>(v);
    }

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
    void Reserve(size_t n);

private:
    // Room for n more bytes, which count as written; their address.
    uint8_t* Extend(size_t n) {
        if (m_nCapacity - m_nSize < n) Grow(n);
        uint8_t* p = m_pData.get() + m_nSize;
        m_nSize += n;
        return p;
    }
    void Grow(size_t more);

    struct Free {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, Free> m_pData;
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
    int m_nBitPos = 0;  // bits used in the last byte; 0 when it is complete
};

// Bits gathered in a word and handed to the file's buffer a few bytes at a time (the buffer must
// stand on a byte boundary when it starts); the same bytes as field by field WriteBits calls.
class BufferBits {
public:
    explicit BufferBits(BitWriter& out) : m_out(out) {}
    // The low n bits of `bits` (n <= 32; the bits above them are zero).
    void Put(uint64_t bits, int n) {
        m_acc = (m_acc << n) | bits;
        m_count += n;
        if (m_count >= 32) {
            m_count -= 32;
            m_out.WriteWordBigEndian(static_cast<uint32_t>(m_acc >> m_count));
        }
    }
    // What is left goes to the buffer, a last partly used byte included.
    void Finish() {
        while (m_count >= 8) {
            m_count -= 8;
            m_out.WriteU8(static_cast<uint32_t>(m_acc >> m_count) & 0xFF);
        }
        if (m_count > 0) m_out.WriteBits(static_cast<int64_t>(m_acc & ((uint64_t{1} << m_count) - 1)), m_count);
        m_count = 0;
    }

private:
    BitWriter& m_out;
    uint64_t m_acc = 0;
    int m_count = 0;
};

}  // namespace glim::swf
