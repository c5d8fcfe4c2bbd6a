#include "support/swf/swf_reader.h"

#include <zlib.h>

namespace glim::swf::test {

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
        tag.code = header >> 6;
        size_t length = header & 0x3F;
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
            error = "tag " + std::to_string(tag.code) + " body runs past the end";
            return false;
        }
        tag.body.assign(data + pos, data + pos + length);
        pos += length;
        if (tag.code == 39) {
            if (insideSprite) {
                error = "DefineSprite inside DefineSprite";
                return false;
            }
            if (length < 4) {
                error = "DefineSprite too short";
                return false;
            }
            tag.spriteFrameCount = static_cast<uint16_t>(tag.body[2] | (tag.body[3] << 8));
            if (!ReadTags(tag.body.data() + 4, length - 4, tag.children, true, error)) return false;
            if (CountShowFrames(tag.children) != tag.spriteFrameCount) {
                error = "sprite frame count differs from its ShowFrame tags";
                return false;
            }
        }
        bool end = tag.code == 0;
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

int CountShowFrames(const std::vector<ReadTag>& tags) {
    int n = 0;
    for (const auto& t : tags) n += t.code == 1;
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
    if (out.fileLength < 8) {
        error = "length field too small";
        return false;
    }
    if (fws) {
        out.uncompressed = data;
    } else {
        out.uncompressed.assign(data.begin(), data.begin() + 8);
        out.uncompressed.resize(out.fileLength);
        uLongf destLen = out.fileLength - 8;
        uLong srcLen = static_cast<uLong>(data.size() - 8);
        int rc = uncompress2(out.uncompressed.data() + 8, &destLen, data.data() + 8, &srcLen);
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

}  // namespace glim::swf::test
