#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

// Static text characters: DefineText2 with its text records.
namespace glim::swf {

struct GlyphEntry {
    uint32_t index = 0;   // the glyph's place in its font's code order
    int32_t advance = 0;  // twips
    friend bool operator==(const GlyphEntry&, const GlyphEntry&) = default;
};

// One TEXTRECORD: the style fields it changes and its glyphs. A record that
// names a font names its height too.
struct TextRecord {
    std::optional<uint16_t> fontId;
    uint16_t height = 0;  // twips, written with the font
    std::optional<Rgba> color;
    std::optional<int32_t> x, y;  // twips
    std::vector<GlyphEntry> glyphs;
    friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

struct TextDefinition {
    uint16_t id = 0;
    Rect bounds;
    Matrix matrix;      // identity unless given
    int glyphBits = 0;  // at least the bits of the largest index written
    // The bits of each advance field, when the maker of the records worked them out as it went
    // (and glyphBits then holds every index): the writer need not look at every glyph again.
    // 0: the writer works them out.
    int advanceBits = 0;
    std::vector<TextRecord> records;
    friend bool operator==(const TextDefinition&, const TextDefinition&) = default;
};

// Most glyphs one record can carry (its GlyphCount is a byte); longer runs go
// on in further records that carry on from where the run stopped.
inline constexpr size_t kMaxGlyphsPerRecord = 255;

// DefineText2 (33): GlyphBits and AdvanceBits from the entries, the records
// (runs of more than 255 glyphs split) and the end flag.
void WriteDefineText2(SwfWriterBase& w, const TextDefinition& text);

}  // namespace glim::swf
