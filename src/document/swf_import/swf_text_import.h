#pragma once
// Fonts and texts of an imported SWF movie. The font tags become fonts of our
// own, whose glyphs are character glyphs holding the outlines the file
// embeds; they wait with the import until a text is placed. Static texts keep
// their letters, font, size, colour and place; edit texts the settings of the
// field. Placing a text makes the text shape or text field of the movie.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats/swf/import/swf_records.h"
#include "geom/color.h"

namespace glim {

// The colour of an imported record without its alpha.
inline ColorRef ColorOf(const swf::Rgba& c) { return MakeRgb(c.r, c.g, c.b); }

class CFunMovie;
class CShapeFont;
class CShapeParent;
class ShapeByFrame;

// A font read from the file. Its glyphs stay here until the first text that
// uses the font is placed; the font then belongs to that movie.
struct ImportedFont {
    uint16_t id = 0;
    std::unique_ptr<CShapeFont> owned;
    std::vector<std::unique_ptr<CShapeParent>> ownedParents;  // one "char glyph" parent per glyph
    CShapeFont* font = nullptr;
    CFunMovie* owner = nullptr;
    std::vector<std::pair<CFunMovie*, CShapeFont*>> copies;  // for the other movies that use it
    // The last glyph run read in this font had advances wider than its
    // outlines allow for: the text is drawn from the system's face instead.
    bool wideAdvance = false;

    ImportedFont();
    ~ImportedFont();
    ImportedFont(ImportedFont&&) noexcept;
    ImportedFont& operator=(ImportedFont&&) noexcept;
};

// DefineFont, DefineFont2 and DefineFont3: the glyph outlines in table order
// (DefineFont3's units are a twentieth of the others'), with their codes
// where the tag gives them.
ImportedFont FontFromDefineFont(const swf::import::DefineFontTag& tag);
ImportedFont FontFromDefineFont2(const swf::import::DefineFont2Tag& tag);
// DefineFontInfo and DefineFontInfo2: face name, style, character set and codes.
void ApplyFontInfo(ImportedFont& font, const swf::import::DefineFontInfoTag& tag);

using FontLookup = std::function<ImportedFont*(uint16_t id)>;

// A static text: its letters (one line per glyph run), the first font it
// names and the last size and colour it sets, all in pixels.
struct ImportedText {
    uint16_t id = 0;
    bool hasFont = false;
    uint16_t fontId = 0;
    ColorRef color = 0;
    uint32_t transparency = 0;
    int xOffset = 0, yOffset = 0;  // set by the style fields before the first letter only
    int height = 0;
    float x = 0, y = 0;  // the text matrix's translation
    std::string text;
    bool multiLine = false;
};

// Reads the glyph runs of DefineText or DefineText2. The glyphs a run uses
// get its advances as their widths, and the font is marked when they are
// wider than its outlines allow for.
ImportedText TextFromDefineText(const swf::import::DefineTextTag& tag, const FontLookup& fonts);

// An edit text: the field's box (pixels) and its settings.
struct ImportedEditText {
    uint16_t id = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    std::string faceName;
    int italic = 0, weight = 400, height = 16;
    uint8_t charSet = 0;
    ColorRef color = MakeRgb(255, 255, 255);
    uint32_t transparency = 0;
    int alignment = 0;  // 0 left, 1 centre, 2 right, 3 justified
    int readOnly = 0, selectable = 1, border = 1, wordWrap = 1, multiLine = 1, password = 0, html = 0;
    std::string initialText;
    std::string variableName;
};

ImportedEditText EditTextFromTag(const swf::import::DefineEditTextTag& tag, const FontLookup& fonts);

// The font a placed text of `movie` draws with: the imported font itself the
// first time (its glyphs filed in the movie), a copy of it in any other
// movie, or for a font marked wide a font of the movie with the same face,
// given glyphs for `letters`.
CShapeFont* AdoptFont(ImportedFont& font, CFunMovie& movie, const std::string& letters);

// The text shape of `text` in `movie`, drawn with `font`, and its state for
// the frame being built (at the text's own place, before the placement's).
std::unique_ptr<ShapeByFrame> MakeTextInstance(const ImportedText& text, CShapeFont& font, CFunMovie& movie);
// The text field of `text` in `movie`, and its state (at the box's corner).
std::unique_ptr<ShapeByFrame> MakeEditTextInstance(const ImportedEditText& text, CFunMovie& movie);

}  // namespace glim
