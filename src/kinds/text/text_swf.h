#pragma once
// The SWF export of fonts and static texts: a font as DefineFont with its info
// or as DefineFont2, and a text as DefineText2 drawn with its font's glyphs.

#include <cstdint>
#include <functional>

#include "export/swf/text_font_layouts.h"
#include "formats/swf/edit_text.h"
#include "formats/swf/font.h"
#include "formats/swf/scroll_bar.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/text.h"
#include "formats/swf/text_format.h"
#include "geom/color.h"

namespace glim {

class CCharGlyph;
class CShapeFont;
class CShapeText;
class CTextField;
class CTextFieldByFrame;
struct ScrollBarSpecs;
struct KindEntry;

// The code a glyph has in the file's code table: from version 6 on its
// Unicode code (UCS-2), before that its code in the Windows code page. No
// value for a character that the version's table cannot hold.
std::optional<std::uint16_t> SwfGlyphCode(const CCharGlyph& glyph, int version);

// The font as the file carries it: its glyphs ordered by their file codes,
// each code once.
swf::FontData FontDataOf(const CShapeFont& font, int version);

// Defines the font under `id` (which it keeps for the rest of the export):
// DefineFont2 when the font asks for it or its glyph data passes what
// DefineFont can number, else DefineFont and its info. False when the writer failed.
// A text field's font is always DefineFont2 (`font2`): fields draw with its layout.
bool WriteFontDefinition(swf::SwfWriterBase& w, CShapeFont& font, std::uint16_t id,
                         const std::function<void()>& pump = {}, bool font2 = false);

struct TextExportValues {
    std::uint16_t id = 0;
    std::uint16_t fontId = 0;
    ColorRef color = 0;
    int transparency = 0;
    // The text's offset to its placement origin, in glyph units.
    float offsetX = 0, offsetY = 0;
    int version = 8;
    // Where the fonts' layouts are kept between texts (null: worked out for this text alone).
    swf::TextFontLayouts* layouts = nullptr;
};

// The box the text's definition covers (twips, without the margin), for the placement.
struct TextExportBounds {
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The DefineText2 of a static text: one record per line (the first naming the
// font, colour and height), lines placed by the text's alignment, a justified
// line cut into a record per word; empty lines move the next ones down.
// Characters the font has no glyph for are skipped. False when the text has no font.
bool TextDefinitionOf(const CShapeText& text, const TextExportValues& values, swf::TextDefinition& out,
                      TextExportBounds* bounds = nullptr);

// The DefineEditText of a text field's state: its box from (0, 0), its settings,
// its alignment in the players' order, a right margin for its scroll bar.
swf::EditTextData EditTextDataOf(const CTextFieldByFrame& state, std::uint16_t id, std::uint16_t fontId);
// How a field's scroll bar looks in the movie.
swf::ScrollBarLook ScrollBarLookOf(const ScrollBarSpecs& specs);
// The device font a field without an embedded font names.
swf::DeviceFontData DeviceFontOf(const CTextField& field);

// The text-format record of a text or text field in a template movie: its font (by `fontId`),
// style, size, colour and alignment, its text, and the box its letters take at its size.
swf::TextFormatData TextFormatOf(const CShapeText& text, std::uint16_t fontId, ColorRef colour, int transparency);

// The text kind's SWF export (its states become DefineText2 characters).
void AddTextSwf(KindEntry& entry);
// The text field kind's (DefineEditText, with its font or a device font).
void AddTextFieldSwf(KindEntry& entry);

}  // namespace glim
