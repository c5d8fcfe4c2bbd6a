#pragma once
// What the export of static texts works out once per font instead of once per text: each
// character code's place in the file's glyph order and its metrics. A body export keeps one set
// for its whole run (the fonts do not change while it runs).

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace glim {
class CShapeFont;
}

namespace glim::swf {

// A character the text writes: its glyph's place in the font's file order and its advance and
// vertical extent at the reference height.
struct TextGlyphLayout {
    std::uint32_t place = 0;
    float advance = 0, minY = 0, maxY = 0;
};

struct TextFontLayout {
    std::size_t glyphCount = 0;  // glyphs in the file's order
    // By character code; a code missing here has no glyph the file carries.
    std::unordered_map<std::uint16_t, TextGlyphLayout> byCode;
};

// By font and SWF version.
using TextFontLayouts = std::map<std::pair<const CShapeFont*, int>, TextFontLayout>;

}  // namespace glim::swf
