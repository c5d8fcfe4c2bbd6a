/*
 * Reads bytes, bit fields, strings and small SWF records from one piece of a file in memory. Most
 * reads ask Need for room before the position moves; Seek and ReadRawString make their own test.
 * Fail notes the first failing position and sets the flag that later reads answer with zeros or
 * empty values. Bit reads leave a partly used byte behind for the next bit read, and byte reads
 * drop it first, so records can mix both kinds.
 */
#include "formats/swf/import/swf_input.h"

#include "base/text/codepage.h"

namespace glim::swf::import {

void SwfInput::Fail() {
    if (!m_bFailed) {
        m_bFailed = true;
        m_nFailurePos = m_nBase + m_nPos;
    }
    ResetBits();
}

bool SwfInput::Need(size_t n) {
    if (m_bFailed) return false;
    // Comparing n with the space left, rather than m_nPos + n with the size, keeps a huge n from
    // wrapping round. The subtraction needs m_nPos never to pass the size, which every move of the
    // position must keep.
    if (n > m_Data.size() - m_nPos) {
        Fail();
        return false;
    }
    return true;
}

uint8_t SwfInput::ReadU8() {
    ResetBits();
    if (!Need(1)) return 0;
    return m_Data[m_nPos++];
}

uint16_t SwfInput::ReadU16() {
    ResetBits();
    if (!Need(2)) return 0;
    const uint8_t* p = m_Data.data() + m_nPos;
    m_nPos += 2;
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t SwfInput::ReadU32() {
    ResetBits();
    if (!Need(4)) return 0;
    const uint8_t* p = m_Data.data() + m_nPos;
    m_nPos += 4;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Bits left over from the last call are the top of the new value. With nothing buffered, a 5-bit
// read starts with count 5, loads a byte, reaches count -3, takes the upper 5 bits and keeps 3. A
// 10-bit read after it puts those 3 bits at shift 7, loads the next byte and ends at count -1,
// with 1 bit kept.
uint32_t SwfInput::ReadUBits(int nBits) {
    if (nBits <= 0 || m_bFailed) return 0;
    if (nBits > 32) nBits = 32;
    uint64_t result = 0;
    int count = nBits - m_nBitsLeft;
    // Whole bytes while more bits are wanted than the buffer holds.
    while (count > 0) {
        result |= static_cast<uint64_t>(m_nBitBuffer) << count;
        if (!Need(1)) return 0;
        m_nBitBuffer = m_Data[m_nPos++];
        m_nBitsLeft = 8;
        count -= 8;
    }
    // count is now 0 or negative: -count bits of the buffer stay unread.
    result |= m_nBitBuffer >> -count;
    m_nBitsLeft = -count;
    m_nBitBuffer &= (1u << m_nBitsLeft) - 1u;
    return static_cast<uint32_t>(result & (nBits == 32 ? 0xFFFFFFFFull : ((1ull << nBits) - 1)));
}

int32_t SwfInput::ReadSBits(int nBits) {
    uint32_t v = ReadUBits(nBits);
    if (nBits <= 0) return 0;
    // In 5 bits, 29 (11101) has its top bit set, so the bits above are filled and the result is
    // -3. A 32-bit field needs no filling, and the shift by 32 would be undefined.
    if (nBits < 32 && (v & (1u << (nBits - 1)))) v |= ~((1u << nBits) - 1u);
    return static_cast<int32_t>(v);
}

bool SwfInput::Skip(size_t n) {
    ResetBits();
    if (!Need(n)) return false;
    m_nPos += n;
    return true;
}

bool SwfInput::Seek(size_t position) {
    ResetBits();
    if (m_bFailed) return false;
    // The end itself is a valid position: the input is then at its end but not failed.
    if (position > m_Data.size()) {
        Fail();
        return false;
    }
    m_nPos = position;
    return true;
}

std::span<const uint8_t> SwfInput::ReadBytes(size_t n) {
    ResetBits();
    if (!Need(n)) return {};
    auto bytes = m_Data.subspan(m_nPos, n);
    m_nPos += n;
    return bytes;
}

std::span<const uint8_t> SwfInput::ReadRest() {
    if (m_bFailed) return {};
    return ReadBytes(Remaining());
}

SwfInput SwfInput::Sub(size_t n) {
    // Taken before the position moves, so that offsets reported by the new reader stay offsets in
    // the file, however deeply readers are nested.
    const size_t base = m_nBase + m_nPos;
    if (!Need(n)) {
        SwfInput failed(std::span<const uint8_t>(), m_nVersion, base);
        failed.Fail();
        return failed;
    }
    ResetBits();
    SwfInput sub(m_Data.subspan(m_nPos, n), m_nVersion, base);
    m_nPos += n;
    return sub;
}

std::string SwfInput::ReadRawString() {
    ResetBits();
    if (m_bFailed) return {};
    const size_t start = m_nPos;
    size_t end = start;
    while (end < m_Data.size() && m_Data[end] != 0) ++end;
    std::string text(reinterpret_cast<const char*>(m_Data.data()) + start, end - start);
    if (end == m_Data.size()) {
        // The position moves to the end before Fail, so the failure is noted there and not at the
        // start of the string.
        m_nPos = end;
        Fail();
        return text;
    }
    m_nPos = end + 1;
    return text;
}

std::string SwfInput::DecodeSwfString(std::string_view bytes, int version) {
    if (version >= 6) return platform::DecodeDocumentBytes(bytes);
    return platform::ToUtf8Lossy(bytes, platform::CP_1252);
}

Rect SwfInput::ReadRect() {
    ResetBits();
    // One width serves all four fields; a width of 0 makes them all 0.
    const int n = static_cast<int>(ReadUBits(5));
    Rect r;
    r.xMin = Twips(ReadSBits(n));
    r.xMax = Twips(ReadSBits(n));
    r.yMin = Twips(ReadSBits(n));
    r.yMax = Twips(ReadSBits(n));
    return r;
}

Matrix SwfInput::ReadMatrix() {
    ResetBits();
    Matrix m;
    if (ReadUBits(1)) {
        const int n = static_cast<int>(ReadUBits(5));
        m.a = Fixed16::FromRaw(ReadSBits(n));
        m.d = Fixed16::FromRaw(ReadSBits(n));
    }
    if (ReadUBits(1)) {
        const int n = static_cast<int>(ReadUBits(5));
        m.b = Fixed16::FromRaw(ReadSBits(n));
        m.c = Fixed16::FromRaw(ReadSBits(n));
    }
    // The translation has no flag and is always read, while an absent pair above leaves the
    // defaults of Matrix.
    const int n = static_cast<int>(ReadUBits(5));
    m.tx = Twips(ReadSBits(n));
    m.ty = Twips(ReadSBits(n));
    return m;
}

ColorTransform SwfInput::ReadColorTransform(bool withAlpha) {
    ResetBits();
    // The addend flag comes first in the record.
    const bool hasAdd = ReadUBits(1) != 0;
    const bool hasMult = ReadUBits(1) != 0;
    const int n = static_cast<int>(ReadUBits(4));
    auto terms = [&](int16_t alphaDefault) {
        ColorTransform::Terms t;
        t.r = static_cast<int16_t>(ReadSBits(n));
        t.g = static_cast<int16_t>(ReadSBits(n));
        t.b = static_cast<int16_t>(ReadSBits(n));
        t.a = withAlpha ? static_cast<int16_t>(ReadSBits(n)) : alphaDefault;
        return t;
    };
    ColorTransform cx;
    // The multipliers are stored before the addends, against the order of their flags, so these
    // two lines cannot be swapped.
    if (hasMult) cx.mult = terms(256);
    if (hasAdd) cx.add = terms(0);
    return cx;
}

Rgba SwfInput::ReadRgb() {
    Rgba c;
    c.r = ReadU8();
    c.g = ReadU8();
    c.b = ReadU8();
    return c;
}

Rgba SwfInput::ReadRgba() {
    Rgba c = ReadRgb();
    c.a = ReadU8();
    return c;
}

ColorTransformTerms UnpackColorTransform(const ColorTransform& cx) {
    ColorTransformTerms t;
    // An absent group keeps the defaults of ColorTransformTerms.
    if (cx.mult) {
        t.mult[0] = cx.mult->r;
        t.mult[1] = cx.mult->g;
        t.mult[2] = cx.mult->b;
        t.mult[3] = cx.mult->a;
    }
    if (cx.add) {
        t.add[0] = cx.add->r;
        t.add[1] = cx.add->g;
        t.add[2] = cx.add->b;
        t.add[3] = cx.add->a;
    }
    return t;
}

}  // namespace glim::swf::import
