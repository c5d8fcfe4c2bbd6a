#pragma once

// A small SWF reader of the tests, written independently of the writer: it
// checks the header, walks every tag (and the tags inside DefineSprite) and
// checks every length against the bytes that are really there.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

// A tag code in a test's failure message by its name ("DefineShape3", "tag 90").
inline void PrintTo(TagCode code, std::ostream* os) { *os << TagName(code); }

}  // namespace glim::swf

namespace glim::swf::test {

struct ReadTag {
    TagCode code = TagCode::End;
    bool longHeader = false;
    std::vector<uint8_t> body;
    std::vector<ReadTag> children;  // DefineSprite's control tags
    uint16_t spriteFrameCount = 0;
};

struct ReadSwf {
    bool compressed = false;
    int version = 0;
    uint32_t fileLength = 0;  // the header's length field
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    uint16_t frameRate = 0;  // 8.8
    uint16_t frameCount = 0;
    std::vector<ReadTag> tags;
    std::vector<uint8_t> uncompressed;  // the whole file in its uncompressed form
};

// Parses data; on a malformed file returns false with a reason in error.
bool ReadSwfFile(const std::vector<uint8_t>& data, ReadSwf& out, std::string& error);

// Reads the body of a DefineFont or DefineFont2 tag field by field: every table is
// where its offsets say and inside the body. The glyph count on success; false with a reason.
bool ReadFontBody(const ReadTag& tag, size_t& glyphs, std::string& error);

// Reads a little-endian bit stream the way SWF lays out bit fields.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    bool ReadUB(int nBits, uint32_t& v);
    bool ReadSB(int nBits, int32_t& v);
    void Align() { m_nBit = (m_nBit + 7) / 8 * 8; }
    bool ReadU8(uint8_t& v);
    bool ReadU16(uint16_t& v);
    bool ReadU32(uint32_t& v);
    size_t BytePos() const { return (m_nBit + 7) / 8; }
    bool AtEnd() const { return BytePos() >= m_nSize; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nBit = 0;
};

// Frame count of a tag list: ShowFrame tags at this level.
int CountShowFrames(const std::vector<ReadTag>& tags);

}  // namespace glim::swf::test
