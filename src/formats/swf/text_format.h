#pragma once

#include <cstdint>
#include <string>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// The text-format record (tag 42) that a template movie carries after each text and text field,
// so that the tool that fills the template can set the text anew in the same format.
namespace glim::swf {

struct TextFormatData {
    uint16_t fontId = 0;
    bool bold = false;
    bool italic = false;
    uint16_t sizeTwips = 0;
    Rgba colour;
    uint8_t align = 0;  // 0 left, 1 right, 2 center, 3 justify
    Rect bounds;        // 0 .. the widest line across, the letters' top .. bottom
    std::string text;   // bytes; lines end with CR LF
};

// Tag 42: the bounds, the attributes (font, style, size, colour, alignment), then the text as
// UI16 codes, each line ended by 13, in runs of at most 127 codes each opened by a count byte,
// and a closing 0.
void WriteTextFormatTag(SwfWriterBase& w, const TextFormatData& d);

}  // namespace glim::swf
