#include "formats/swf/text_format.h"

#include <vector>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// The codes of the text: its characters (bytes above 127 as 128..255) without CR and LF, 13 at
// each line break and at the end.
std::vector<uint16_t> Codes(const std::string& text) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r') continue;
        out.push_back(c == '\n' ? 13 : c);
    }
    out.push_back(13);
    return out;
}

uint8_t CountByte(size_t due) { return static_cast<uint8_t>(due <= 127 ? due + 1 : 127); }

}  // namespace

void WriteTextFormatTag(SwfWriterBase& w, const TextFormatData& d) {
    w.BeginTag(TagCode::DefineTextFormat);
    w.FlushBits();
    w.WriteRect(d.bounds);
    w.WriteU8(129);
    w.WriteU16(d.fontId);
    w.WriteU8(128);
    w.WriteU8((d.bold ? 1 : 0) | (d.italic ? 2 : 0));
    w.WriteU8(130);
    w.WriteU16(d.sizeTwips);
    w.WriteU8(131);
    w.WriteRgba(d.colour);
    w.WriteU8(132);
    w.WriteU8(0);
    w.WriteU8(133);
    w.WriteU16(0);
    w.WriteU8(136);
    w.WriteU8(d.align);
    for (uint8_t code : {137, 138, 139, 140}) {
        w.WriteU8(code);
        w.WriteU16(0);
    }
    const std::vector<uint16_t> codes = Codes(d.text);
    // n: the text's length without CR, one less than its codes.
    const size_t n = codes.size() - 1;
    w.WriteU8(CountByte(n));
    for (size_t i = 0; i < codes.size(); ++i) {
        w.WriteU16(codes[i]);
        const size_t written = i + 1;
        if (written % 127 == 0 && written < codes.size()) w.WriteU8(CountByte(n - written));
    }
    w.WriteU8(0);
    w.EndTag();
}

}  // namespace glim::swf
