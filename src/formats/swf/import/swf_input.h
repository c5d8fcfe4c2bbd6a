#pragma once
// The byte and bit reader of SWF import, over one piece of a SWF file held in
// memory (the whole file, a tag's body, an action list). Every read checks the
// end of its piece: a read that would pass it reads nothing, returns 0 (or an
// empty value) and marks the input as failed. The failure is sticky: every
// later read returns 0 as well, so a reader of a damaged file runs to its end
// on defined values and its caller finds out once, from Failed().

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/swf/types.h"

namespace glim::swf::import {

class SwfInput {
public:
    SwfInput() = default;
    // `version` chooses the character set of strings; `base` is the offset of
    // the piece in its file, for messages.
    explicit SwfInput(std::span<const uint8_t> data, int version = 6, size_t base = 0)
        : m_Data(data), m_nVersion(version), m_nBase(base) {}

    int Version() const { return m_nVersion; }
    std::span<const uint8_t> Data() const { return m_Data; }
    size_t Size() const { return m_Data.size(); }
    // Offset of the next byte to read, from the start of the piece.
    size_t Position() const { return m_nPos; }
    // The same offset in the file.
    size_t FilePosition() const { return m_nBase + m_nPos; }
    size_t Remaining() const { return m_Data.size() - m_nPos; }
    bool AtEnd() const { return m_nPos >= m_Data.size(); }

    bool Failed() const { return m_bFailed; }
    // Marks the input failed (the first call's position is kept).
    void Fail();
    // File offset at which the first failing read started.
    size_t FailurePosition() const { return m_nFailurePos; }

    // Byte reads align first: the rest of a partly read byte is dropped.
    uint8_t ReadU8();
    uint16_t ReadU16();
    int16_t ReadS16() { return static_cast<int16_t>(ReadU16()); }
    uint32_t ReadU32();
    // Bit fields, most significant bit first, across byte boundaries (0 to 32
    // bits; 0 bits read nothing and give 0). ReadSBits sign-extends from the
    // field's top bit.
    uint32_t ReadUBits(int nBits);
    int32_t ReadSBits(int nBits);
    // Byte alignment: the unread bits of the current byte are dropped.
    void ResetBits() {
        m_nBitsLeft = 0;
        m_nBitBuffer = 0;
    }

    // Moves on by n bytes, or to a position of the piece; false (and failed)
    // when that lies past the end. The bit state is dropped.
    bool Skip(size_t n);
    bool Seek(size_t position);
    // The next n bytes (empty and failed when fewer are left).
    std::span<const uint8_t> ReadBytes(size_t n);
    // Everything up to the end of the piece.
    std::span<const uint8_t> ReadRest();
    // A reader over the next n bytes, which this one moves past; an empty,
    // failed reader (and this one failed) when fewer are left.
    SwfInput Sub(size_t n);

    // STRING: the bytes up to a 0 byte, which is consumed. Without a 0 byte
    // before the end the input fails and the bytes read so far are returned.
    std::string ReadRawString();
    // A STRING as our UTF-8 text (DecodeSwfString).
    std::string ReadString() { return DecodeSwfString(ReadRawString(), m_nVersion); }
    // Our UTF-8 text of SWF string bytes: from version 6 on they are UTF-8
    // (bytes that are not are taken as Windows-1252), before that Windows-1252.
    static std::string DecodeSwfString(std::string_view bytes, int version);

    // Records.
    Rect ReadRect();
    Matrix ReadMatrix();
    // CXFORM, or CXFORMWITHALPHA when withAlpha. Without alpha terms the alpha
    // multiplier is 256 and the alpha addend 0.
    ColorTransform ReadColorTransform(bool withAlpha);
    Rgba ReadRgb();
    Rgba ReadRgba();

private:
    bool Need(size_t n);

    std::span<const uint8_t> m_Data;
    size_t m_nPos = 0;
    int m_nVersion = 6;
    size_t m_nBase = 0;
    int m_nBitsLeft = 0;
    uint32_t m_nBitBuffer = 0;
    bool m_bFailed = false;
    size_t m_nFailurePos = 0;
};

// The eight colour-transform terms in the order the display list applies them:
// red, green, blue and alpha multipliers (256 = unchanged), then red, green,
// blue and alpha addends; absent terms at their defaults.
struct ColorTransformTerms {
    int mult[4] = {256, 256, 256, 256};
    int add[4] = {0, 0, 0, 0};
};
ColorTransformTerms UnpackColorTransform(const ColorTransform& cx);

}  // namespace glim::swf::import
