/*
 * Packs bit fields from the high bit down and whole values low byte first into one byte vector.
 * The writers share m_nBitPos, the number of bits used in the last byte; at 0 the next field opens
 * a new byte. Whole-value writes reset it first, so the unused low bits of a partly filled byte
 * stay zero.
 */
#include "swf/bit_writer.h"

#include <cassert>
#include <cstring>

namespace glim::swf {

// 5 takes 4 bits (0101) and so does -8 (1000, whose complement is 7); 0 and -1 take 1.
int SignedBitCount(int64_t value)
{
    // A non-negative value needs its significant bits plus a sign bit; a
    // negative one as many as its complement does.
    uint64_t magnitude = value < 0 ? static_cast<uint64_t>(~value) : static_cast<uint64_t>(value);
    return UnsignedBitCount(magnitude) + 1;
}

int UnsignedBitCount(uint64_t value)
{
    int n = 0;
    while (value) {
        ++n;
        value >>= 1;
    }
    return n;
}

void BitWriter::WriteBits(int64_t value, int nBits)
{
    assert(nBits >= 0 && nBits <= 32);
    if (nBits <= 0)
        return;
    // The mask keeps a negative value in two's complement; the 64-bit shift is still defined for
    // nBits of 32.
    uint64_t bits = static_cast<uint64_t>(value) & ((uint64_t{1} << nBits) - 1);
    while (nBits > 0) {
        if (m_nBitPos == 0)
            m_Bytes.push_back(0);
        int free = 8 - m_nBitPos;
        int take = nBits < free ? nBits : free;
        // The highest bits left go first. With 3 bits of a byte used, six ones split into 5 here
        // and 1 that makes the next byte 0x80.
        uint8_t chunk = static_cast<uint8_t>((bits >> (nBits - take)) & ((1u << take) - 1));
        m_Bytes.back() |= static_cast<uint8_t>(chunk << (free - take));
        nBits -= take;
        m_nBitPos = (m_nBitPos + take) & 7;
    }
}

void BitWriter::FlushBits()
{
    m_nBitPos = 0;
}

void BitWriter::WriteU8(uint32_t v)
{
    FlushBits();
    m_Bytes.push_back(static_cast<uint8_t>(v));
}

void BitWriter::WriteU16(uint32_t v)
{
    FlushBits();
    m_Bytes.push_back(static_cast<uint8_t>(v));
    m_Bytes.push_back(static_cast<uint8_t>(v >> 8));
}

void BitWriter::WriteU32(uint32_t v)
{
    FlushBits();
    for (int i = 0; i < 4; ++i)
        m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BitWriter::WriteBytes(std::span<const uint8_t> bytes)
{
    FlushBits();
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void BitWriter::PatchU8(size_t pos, uint8_t v)
{
    assert(pos < m_Bytes.size());
    m_Bytes[pos] = v;
}

void BitWriter::PatchU16(size_t pos, uint16_t v)
{
    assert(pos + 2 <= m_Bytes.size());
    m_Bytes[pos] = static_cast<uint8_t>(v);
    m_Bytes[pos + 1] = static_cast<uint8_t>(v >> 8);
}

void BitWriter::PatchU32(size_t pos, uint32_t v)
{
    assert(pos + 4 <= m_Bytes.size());
    for (int i = 0; i < 4; ++i)
        m_Bytes[pos + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Bytes from pos on move up by n, so positions noted beyond it must move too.
void BitWriter::InsertZeros(size_t pos, size_t n)
{
    assert(pos <= m_Bytes.size());
    m_Bytes.insert(m_Bytes.begin() + static_cast<std::ptrdiff_t>(pos), n, uint8_t{0});
}

std::vector<uint8_t> BitWriter::TakeBytes()
{
    std::vector<uint8_t> out;
    out.swap(m_Bytes);
    m_nBitPos = 0;
    return out;
}

void BitWriter::Clear()
{
    m_Bytes.clear();
    m_nBitPos = 0;
}

} // namespace glim::swf
