#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"

// Font characters: DefineFont with its DefineFontInfo (or DefineFontInfo2),
// DefineFont2 with layout, and the glyph-less DefineFont2 of a device font.
namespace glim::swf {

// One glyph of a font as the file carries it. Glyph units are pixels at the
// design height of 51 (y upwards); the outline is in twips (glyph units × 20),
// which makes about 1024 units to the em.
struct FontGlyphData {
    uint16_t code = 0;  // the code-table entry
    float advance = 0;
    float minY = 0, maxY = 0;
    std::vector<ShapeRecord> outline;  // empty: a glyph without an outline (the space)
};

struct FontData {
    std::string name;  // the face name (UTF-8), without the character-set suffix
    int weight = 400;
    bool italic = false;
    uint8_t charSet = 0;
    bool smallText = false;
    // Ascending by code, each code once: DefineText2 records index them in this order.
    std::vector<FontGlyphData> glyphs;
};

// The face of a text field whose font is not embedded.
struct DeviceFontData {
    std::string name;
    int weight = 400;
    bool italic = false;
    uint8_t charSet = 0;
};

// The face name as the file names it: Arial, Times New Roman and Courier New
// (in any case) get the suffix of the Central European, Baltic, Greek,
// Turkish and Cyrillic character sets.
std::string ExportedFontName(std::string_view face, uint8_t charSet);
// The LanguageCode of DefineFontInfo2 and DefineFont2 (0 before version 6).
uint8_t FontLanguageCode(uint8_t charSet, int version);

// DefineFont (10): the glyph shapes in code order. Glyph data whose offsets
// pass 65535 bytes cannot be carried by it: the export fails with a message
// (WriteFontTags chooses DefineFont2, which carries it).
void WriteDefineFont(SwfWriterBase& w, const FontData& font, uint16_t id);
// DefineFontInfo (13) before version 6, DefineFontInfo2 (62) from version 6 on.
void WriteDefineFontInfo(SwfWriterBase& w, const FontData& font, uint16_t id);
void WriteDefineFontInfo2(SwfWriterBase& w, const FontData& font, uint16_t id);
// DefineFont2 (48) with glyphs, codes and layout; wide offsets when the glyph
// data passes 64 KB. For a font of more than 250 glyphs `pump` runs before
// every hundredth glyph (from the first); it runs once after the last glyph
// in every case, so a long font keeps the window responsive.
void WriteDefineFont2(SwfWriterBase& w, const FontData& font, uint16_t id, const std::function<void()>& pump = {});
// DefineFont2 without glyphs naming a device font.
void WriteDeviceFont2(SwfWriterBase& w, const DeviceFontData& font, uint16_t id);

// The font's tags: DefineFont2 when `font2` or its glyph shapes pass what 16-bit offsets can
// reach, else DefineFont and its info; the shapes encoded once for the choice and the tag.
void WriteFontTags(SwfWriterBase& w, const FontData& font, uint16_t id, bool font2,
                   const std::function<void()>& pump = {});

}  // namespace glim::swf
