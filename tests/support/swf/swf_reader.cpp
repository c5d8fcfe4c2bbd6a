/*
 * Reads whole SWF files and font tag bodies for tests, checking that lengths, offsets and frame
 * counts agree with the bytes. BitReader supplies the bit and byte reads, the byte ones aligning
 * first. A file is inflated if needed, its header is read, and the rest is split into a tag list,
 * with sprites holding a nested list. Font bodies are read separately, from a tag already split
 * off, and their glyph shapes are walked rather than stored. A failed check ends the read with
 * false.
 */
#include "support/swf/swf_reader.h"

#include <zlib.h>

#include <algorithm>

namespace glim::swf::test {

// Bits come from the top of each byte down: 3 bits of 0xA0 give 5. A width of 0 succeeds with 0.
// When the data ends partway, the bits already taken stay consumed and v holds just those.
bool BitReader::ReadUB(int nBits, uint32_t& v) {
    v = 0;
    for (int i = 0; i < nBits; ++i) {
        size_t byte = m_nBit / 8;
        if (byte >= m_nSize) return false;
        int bit = (m_pData[byte] >> (7 - m_nBit % 8)) & 1;
        v = (v << 1) | static_cast<uint32_t>(bit);
        ++m_nBit;
    }
    return true;
}

bool BitReader::ReadSB(int nBits, int32_t& v) {
    uint32_t u = 0;
    if (!ReadUB(nBits, u)) return false;
    // Copies the sign bit upwards: the 5 bits 11101 are 29, and setting the higher bits makes -3.
    // Widths 0 and 32 are left out because a shift would be invalid, and neither needs extending.
    if (nBits > 0 && nBits < 32 && (u & (1u << (nBits - 1)))) u |= ~((1u << nBits) - 1);
    v = static_cast<int32_t>(u);
    return true;
}

bool BitReader::ReadU8(uint8_t& v) {
    Align();
    uint32_t u = 0;
    if (!ReadUB(8, u)) return false;
    v = static_cast<uint8_t>(u);
    return true;
}

bool BitReader::ReadU16(uint16_t& v) {
    uint8_t a = 0, b = 0;
    if (!ReadU8(a) || !ReadU8(b)) return false;
    v = static_cast<uint16_t>(a | (b << 8));
    return true;
}

bool BitReader::ReadU32(uint32_t& v) {
    uint16_t a = 0, b = 0;
    if (!ReadU16(a) || !ReadU16(b)) return false;
    v = a | (static_cast<uint32_t>(b) << 16);
    return true;
}

namespace {

// Reads tags until an End tag, which is kept as the last entry. Data that stops without one fails
// at the next header read, so there is no other way to succeed.
bool ReadTags(const uint8_t* data, size_t size, std::vector<ReadTag>& tags, bool insideSprite, std::string& error) {
    size_t pos = 0;
    while (true) {
        if (pos + 2 > size) {
            error = "tag header past the end";
            return false;
        }
        uint16_t header = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        ReadTag tag;
        // The top 10 bits are the code and the low 6 the length: 0x0043 is code 1 with 3 bytes of
        // body.
        tag.code = static_cast<TagCode>(header >> 6);
        size_t length = header & 0x3F;
        // 0x3F marks a 32-bit length that follows, so a body of exactly 63 bytes needs the long
        // form too. Shorter bodies may also use it, and longHeader records that.
        if (length == 0x3F) {
            if (pos + 4 > size) {
                error = "long tag length past the end";
                return false;
            }
            length =
                data[pos] | (data[pos + 1] << 8) | (data[pos + 2] << 16) | (static_cast<size_t>(data[pos + 3]) << 24);
            pos += 4;
            tag.longHeader = true;
        }
        if (length > size - pos) {
            error = "tag " + std::to_string(static_cast<int>(tag.code)) + " body runs past the end";
            return false;
        }
        tag.body.assign(data + pos, data + pos + length);
        pos += length;
        if (tag.code == TagCode::DefineSprite) {
            if (insideSprite) {
                error = "DefineSprite inside DefineSprite";
                return false;
            }
            if (length < 4) {
                error = "DefineSprite too short";
                return false;
            }
            tag.spriteFrameCount = static_cast<uint16_t>(tag.body[2] | (tag.body[3] << 8));
            // The sprite's id and frame count take the first 4 bytes; the rest is a tag list with
            // its own End. Passing true keeps the recursion one level deep.
            if (!ReadTags(tag.body.data() + 4, length - 4, tag.children, true, error)) return false;
            if (CountShowFrames(tag.children) != tag.spriteFrameCount) {
                error = "sprite frame count differs from its ShowFrame tags";
                return false;
            }
        }
        bool end = tag.code == TagCode::End;
        tags.push_back(std::move(tag));
        if (end) {
            if (pos != size) {
                error = "bytes after the End tag";
                return false;
            }
            return true;
        }
    }
}

}  // namespace

// Counts the given list only. Frames inside a sprite sit in its children, so they do not add to
// the main timeline.
int CountShowFrames(const std::vector<ReadTag>& tags) {
    int n = 0;
    for (const auto& t : tags) n += t.code == TagCode::ShowFrame;
    return n;
}

bool ReadSwfFile(const std::vector<uint8_t>& data, ReadSwf& out, std::string& error) {
    if (data.size() < 8) {
        error = "file shorter than its header";
        return false;
    }
    bool fws = data[0] == 'F' && data[1] == 'W' && data[2] == 'S';
    bool cws = data[0] == 'C' && data[1] == 'W' && data[2] == 'S';
    if (!fws && !cws) {
        error = "bad signature";
        return false;
    }
    out.compressed = cws;
    out.version = data[3];
    out.fileLength = data[4] | (data[5] << 8) | (data[6] << 16) | (static_cast<uint32_t>(data[7]) << 24);
    // Needed before the subtractions of 8 below, which would otherwise wrap to a huge size.
    if (out.fileLength < 8) {
        error = "length field too small";
        return false;
    }
    if (fws) {
        out.uncompressed = data;
    } else {
        // The first 8 bytes are not compressed. They are copied unchanged, so uncompressed still
        // starts with C in this case.
        out.uncompressed.assign(data.begin(), data.begin() + 8);
        out.uncompressed.resize(out.fileLength);
        uLongf destLen = out.fileLength - 8;
        uLong srcLen = static_cast<uLong>(data.size() - 8);
        int rc = uncompress2(out.uncompressed.data() + 8, &destLen, data.data() + 8, &srcLen);
        // uncompress2 writes back how much it produced and consumed. Testing both rejects a stream
        // that ends short of the length field and one with extra bytes after it.
        if (rc != Z_OK || destLen != out.fileLength - 8 || srcLen != data.size() - 8) {
            error = "compressed body does not inflate to the length field";
            return false;
        }
    }
    const auto& u = out.uncompressed;
    if (u.size() != out.fileLength) {
        error =
            "length field " + std::to_string(out.fileLength) + " differs from file size " + std::to_string(u.size());
        return false;
    }
    BitReader r(u.data() + 8, u.size() - 8);
    uint32_t nBits = 0;
    if (!r.ReadUB(5, nBits) || !r.ReadSB(nBits, out.xMin) || !r.ReadSB(nBits, out.xMax) || !r.ReadSB(nBits, out.yMin) ||
        !r.ReadSB(nBits, out.yMax) || !r.ReadU16(out.frameRate) || !r.ReadU16(out.frameCount)) {
        error = "header fields past the end";
        return false;
    }
    size_t tagStart = 8 + r.BytePos();
    if (!ReadTags(u.data() + tagStart, u.size() - tagStart, out.tags, false, error)) return false;
    if (CountShowFrames(out.tags) != out.frameCount) {
        error = "header frame count " + std::to_string(out.frameCount) + " differs from " +
                std::to_string(CountShowFrames(out.tags)) + " ShowFrame tags";
        return false;
    }
    return true;
}

namespace {

// The end of the SHAPE at `at` in the body (fill and line bit counts, then records to the end
// record); false when it runs past `end`.
bool SkipGlyphShape(const std::vector<uint8_t>& body, size_t at, size_t end, std::string& error) {
    if (at >= end) {
        error = "glyph shape past its table";
        return false;
    }
    // Values are read only to advance, so deltas go through ReadUB without sign handling.
    BitReader bits(body.data() + at, end - at);
    uint32_t fillBits = 0, lineBits = 0;
    if (!bits.ReadUB(4, fillBits) || !bits.ReadUB(4, lineBits)) return false;
    for (;;) {
        uint32_t edge = 0;
        if (!bits.ReadUB(1, edge)) break;
        if (edge) {
            uint32_t straight = 0, n = 0, v = 0;
            if (!bits.ReadUB(1, straight) || !bits.ReadUB(4, n)) break;
            n += 2;
            if (straight) {
                uint32_t general = 0;
                if (!bits.ReadUB(1, general)) break;
                uint32_t vertical = 0;
                if (!general && !bits.ReadUB(1, vertical)) break;
                if (!bits.ReadUB(static_cast<int>(n), v) || (general && !bits.ReadUB(static_cast<int>(n), v))) break;
            } else {
                bool ok = true;
                for (int k = 0; k < 4 && ok; ++k) ok = bits.ReadUB(static_cast<int>(n), v);
                if (!ok) break;
            }
            continue;
        }
        uint32_t flags = 0;
        if (!bits.ReadUB(5, flags)) break;
        if (flags == 0) return true;
        if (flags & 0x10) {  // new styles never appear in a glyph
            error = "glyph shape with new styles";
            return false;
        }
        uint32_t v = 0;
        if (flags & 0x01) {
            uint32_t n = 0;
            // Both coordinates are taken in one read of up to 62 bits. v keeps only the last 32,
            // which does not matter because the value is dropped.
            if (!bits.ReadUB(5, n) || !bits.ReadUB(static_cast<int>(2 * n), v)) break;
        }
        for (uint32_t bit : {0x02u, 0x04u})
            if ((flags & bit) && !bits.ReadUB(static_cast<int>(fillBits), v)) return false;
        if ((flags & 0x08) && !bits.ReadUB(static_cast<int>(lineBits), v)) break;
    }
    error = "glyph shape runs past its table";
    return false;
}

}  // namespace

bool ReadFontBody(const ReadTag& tag, size_t& glyphs, std::string& error) {
    const std::vector<uint8_t>& b = tag.body;
    BitReader r(b.data(), b.size());
    uint16_t id = 0;
    if (!r.ReadU16(id)) {
        error = "no font id";
        return false;
    }
    if (tag.code == TagCode::DefineFont) {
        // The first offset tells the table's size, so it is there even without glyphs.
        uint16_t first = 0;
        if (!r.ReadU16(first)) {
            error = "no offset table";
            return false;
        }
        // The first glyph begins right after the table of 2-byte offsets, so its offset is also
        // the table's size: 6 means 3 glyphs.
        glyphs = first / 2u;
        std::vector<size_t> offsets{first};
        for (size_t i = 1; i < glyphs; ++i) {
            uint16_t o = 0;
            if (!r.ReadU16(o)) {
                error = "offset table cut";
                return false;
            }
            offsets.push_back(o);
        }
        const size_t table = 2;
        for (size_t i = 0; i < glyphs; ++i) {
            // Offsets count from the table, which follows the 2-byte id. A glyph may reach up to
            // the next one's start, and the last up to the body's end.
            const size_t end = i + 1 < glyphs ? table + offsets[i + 1] : b.size();
            if (!SkipGlyphShape(b, table + offsets[i], end, error)) return false;
        }
        return true;
    }
    if (tag.code != TagCode::DefineFont2 && tag.code != TagCode::DefineFont3) {
        error = "not a font tag";
        return false;
    }
    uint8_t flags = 0, language = 0, nameLength = 0;
    if (!r.ReadU8(flags) || !r.ReadU8(language) || !r.ReadU8(nameLength)) {
        error = "font header cut";
        return false;
    }
    size_t at = 5 + nameLength;
    const bool wideOffsets = flags & 0x08, wideCodes = flags & 0x04, layout = flags & 0x80;
    if (at + 2 > b.size()) {
        error = "no glyph count";
        return false;
    }
    glyphs = b[at] | (b[at + 1] << 8);
    at += 2;
    const size_t table = at, offsetSize = wideOffsets ? 4 : 2;
    // The offsets and then CodeTableOffset, which is there whatever the count.
    if (table + offsetSize * (glyphs + 1) > b.size()) {
        error = "offset table past the body";
        return false;
    }
    const auto offsetAt = [&](size_t i) {
        size_t v = 0;
        for (size_t k = 0; k < offsetSize; ++k) v |= static_cast<size_t>(b[table + offsetSize * i + k]) << (8 * k);
        return v;
    };
    // Entry number glyphs, one past the last glyph, is the code table's offset; it also bounds the
    // last glyph.
    const size_t codes = table + offsetAt(glyphs);
    for (size_t i = 0; i < glyphs; ++i)
        if (!SkipGlyphShape(b, table + offsetAt(i), i + 1 < glyphs ? table + offsetAt(i + 1) : codes, error))
            return false;
    at = codes + glyphs * (wideCodes ? 2 : 1);
    if (layout) {
        // Ascent, descent and leading take 6 bytes, then each glyph has a 2-byte advance.
        at += 6 + 2 * glyphs;
        for (size_t i = 0; i < glyphs; ++i) {
            // at may already lie past the body; clamping gives an empty reader, so the read fails
            // instead of the size wrapping.
            BitReader rect(b.data() + std::min(at, b.size()), b.size() - std::min(at, b.size()));
            uint32_t n = 0, v = 0;
            bool ok = rect.ReadUB(5, n);
            for (int k = 0; k < 4 && ok; ++k) ok = rect.ReadUB(static_cast<int>(n), v);
            if (!ok) {
                error = "bounds past the body";
                return false;
            }
            // Each rectangle is padded to a whole byte: n = 9 needs 41 bits, so 6 bytes.
            at += (5 + 4 * n + 7) / 8;
        }
        if (at + 2 > b.size()) {
            error = "layout past the body";
            return false;
        }
        const size_t kerning = b[at] | (b[at + 1] << 8);
        // A kerning record is two codes and a 2-byte adjustment: 4 bytes with narrow codes, 6 with
        // wide ones.
        at += 2 + kerning * (wideCodes ? 6 : 4);
    }
    if (at > b.size()) {
        error = "font tables past the body";
        return false;
    }
    return true;
}

}  // namespace glim::swf::test
