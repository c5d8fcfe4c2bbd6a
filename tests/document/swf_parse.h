#pragma once
// Just enough of a SWF reader for the document tests: header fields and the
// sequence of tag codes (swf::TagCode, as the support reader gives them).

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/swf/tag_codes.h"
#include "support/swf/swf_reader.h"  // a tag code printed by its name

namespace glim::test {

// The tag codes of an uncompressed SWF body, in order, with the frame count
// of its header.
struct SwfFile {
    std::string signature;
    int version = 0;
    uint32_t length = 0;
    int frameCount = 0;
    int frameWidthTwips = 0;  // the header's RECT (xMax - xMin, yMax - yMin)
    int frameHeightTwips = 0;
    std::vector<swf::TagCode> tags;
    std::vector<std::string> bodies;  // each tag's body, beside its code
};

inline SwfFile ParseSwf(const std::string& bytes) {
    SwfFile f;
    if (bytes.size() < 8) return f;
    f.signature = bytes.substr(0, 3);
    f.version = static_cast<unsigned char>(bytes[3]);
    for (int i = 0; i < 4; ++i) f.length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    std::string body = bytes.substr(8);
    if (f.signature == "CWS") {
        std::string out(f.length - 8, '\0');
        uLongf outLen = static_cast<uLongf>(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &outLen, reinterpret_cast<const Bytef*>(body.data()),
                       static_cast<uLong>(body.size())) != Z_OK)
            return f;
        body = out;
    }
    auto u8 = [&](size_t p) { return static_cast<unsigned>(static_cast<unsigned char>(body[p])); };
    // RECT: 5 bits of field size, four fields.
    int nbits = static_cast<int>(u8(0) >> 3);
    auto field = [&](int index) {
        long long v = 0;
        for (int b = 0; b < nbits; ++b) {
            const int bit = 5 + index * nbits + b;
            v = v << 1 | ((u8(static_cast<size_t>(bit / 8)) >> (7 - bit % 8)) & 1);
        }
        if (nbits > 0 && (v >> (nbits - 1)) & 1) v -= 1LL << nbits;
        return static_cast<int>(v);
    };
    f.frameWidthTwips = field(1) - field(0);
    f.frameHeightTwips = field(3) - field(2);
    size_t pos = static_cast<size_t>((5 + 4 * nbits + 7) / 8);
    pos += 2;  // frame rate
    f.frameCount = static_cast<int>(u8(pos) | u8(pos + 1) << 8);
    pos += 2;
    while (pos + 2 <= body.size()) {
        unsigned header = u8(pos) | u8(pos + 1) << 8;
        pos += 2;
        int code = static_cast<int>(header >> 6);
        size_t len = header & 0x3F;
        if (len == 0x3F) {
            len = u8(pos) | u8(pos + 1) << 8 | u8(pos + 2) << 16 | static_cast<size_t>(u8(pos + 3)) << 24;
            pos += 4;
        }
        f.tags.push_back(static_cast<swf::TagCode>(code));
        f.bodies.push_back(body.substr(std::min(pos, body.size()), len));
        pos += len;
        if (code == 0) break;
    }
    return f;
}

inline int Count(const std::vector<swf::TagCode>& tags, swf::TagCode code) {
    return static_cast<int>(std::count(tags.begin(), tags.end(), code));
}

}  // namespace glim::test
