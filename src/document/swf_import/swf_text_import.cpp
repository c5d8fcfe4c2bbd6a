/*
 * Converts SWF font, text and edit-text tags into plain intermediate records, then builds the
 * movie's fonts, text shapes and text fields from those. Reading a text needs its font first,
 * because glyph indices become letters through the font's code table, and the reading writes
 * advance widths back into that font. AdoptFont then settles which font object a movie uses,
 * handing over the imported one, copying it or replacing it with a system face. The two Make
 * functions come last: each adds a parent shape to the movie and returns the per-frame state that
 * refers to it.
 */
#include "document/swf_import/swf_text_import.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/string_helpers.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim {
namespace {

namespace si = swf::import;

constexpr float kFontUnitPixels = 0.05f;
// DefineFont3 stores its outlines twenty times finer.
constexpr float kFont3UnitPixels = 0.0025f;
// An advance wider than this (at the reference height) is more than an imported outline allows for.
constexpr float kWideAdvance = 65.0f;

// Truncates towards zero: 39 twips are 1.95 pixels and give 1.
int PixelsOf(swf::Twips t) { return static_cast<int>(static_cast<double>(t.value) * 0.05); }

// One glyph: every contour in one vertex shape, each opened by a restart vertex.
std::unique_ptr<CCharGlyph> GlyphFromOutline(const si::Outline& outline, float scale,
                                             std::unique_ptr<CShapeParent>& parent) {
    // The glyph is built on the parent's bare address, so the parent goes out to the caller, who
    // has to keep it alive as long as the glyph.
    parent = std::make_unique<CGlyphParent>("char glyph");
    auto glyph = std::make_unique<CCharGlyph>(parent.get(), 0, MakeRgb(0, 0, 0), 1, MakeRgb(0, 0, 0), 1);
    glyph->m_Position = {0, 0};
    auto at = [scale](const swf::TwipsPoint& p) {
        return std::pair<float, float>{static_cast<float>(p.x.value) * scale, static_cast<float>(p.y.value) * scale};
    };
    for (const si::OutlineRecord& record : outline) {
        if (const auto* change = std::get_if<si::StyleChangeRecord>(&record)) {
            // A style change that only switches styles adds no vertex; only a move starts a new
            // contour.
            if (change->moveTo) {
                const auto [x, y] = at(*change->moveTo);
                glyph->AddLineVertexAt(x, y, 1);
            }
        } else if (const auto* line = std::get_if<swf::StraightEdge>(&record)) {
            const auto [x, y] = at(line->to);
            glyph->AddLineVertexAt(x, y, 0);
        } else if (const auto* curve = std::get_if<swf::CurvedEdge>(&record)) {
            const auto [x, y] = at(curve->anchor);
            const auto [cx, cy] = at(curve->control);
            glyph->AddSplineVertexAt(x, y, cx, cy, 0);
        }
    }
    return glyph;
}

ImportedFont FontOfOutlines(uint16_t id, const std::vector<si::Outline>& outlines, float scale) {
    ImportedFont f;
    f.id = id;
    f.owned = std::make_unique<CShapeFont>();
    f.owned->SetSwiFlag(1);
    // A second, bare pointer to the same font. It stays valid when `owned` is moved on, which
    // AdoptFont relies on.
    f.font = f.owned.get();
    // An empty outline, such as a space, still gets a glyph, so glyph positions match the indices
    // that text records use.
    for (const si::Outline& outline : outlines) {
        std::unique_ptr<CShapeParent> parent;
        f.font->AddGlyph(GlyphFromOutline(outline, scale, parent));
        f.ownedParents.push_back(std::move(parent));
    }
    return f;
}

void SetCodes(CShapeFont& font, const std::vector<uint16_t>& codes) {
    // The shorter list decides: surplus codes are ignored, and glyphs beyond the table keep the
    // code they have.
    const int n = std::min(font.GetGlyphCount(), static_cast<int>(codes.size()));
    for (int i = 0; i < n; ++i)
        if (CCharGlyph* g = CharGlyphAt(font, i)) g->SetCodePoint(codes[static_cast<size_t>(i)]);
}

// The outline's extent upwards and downwards from the base line (y grows downwards).
void SetVerticalExtent(CCharGlyph& g) {
    // Without vertices the extent is left inverted, minimum above maximum, since there is no
    // height to report.
    if (g.GetVertexCount() == 0) {
        g.m_fMinY = 5000;
        g.m_fMaxY = -5000;
        return;
    }
    float low = g.GetVertex(0)->GetY(), high = low;
    for (int i = 1; i < g.GetVertexCount(); ++i) {
        const float y = g.GetVertex(i)->GetY();
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // Flipping the axis swaps the ends: vertices from y = -30 to 5 give a minimum of -5 and a
    // maximum of 30.
    g.m_fMinY = -high;
    g.m_fMaxY = -low;
}

// The letters of one glyph run, as the text keeps them: tabs dropped, each CR followed by a LF.
std::string RunText(const si::TextRecord& run, CShapeFont* font, float unit, bool& wide) {
    std::string out;
    wide = false;
    if (!font) return out;
    for (const si::GlyphEntry& e : run.glyphs) {
        // The index comes from the file, so one past the font's glyphs is skipped rather than
        // looked up.
        if (e.index >= static_cast<uint32_t>(font->GetGlyphCount())) continue;
        CCharGlyph* g = CharGlyphAt(*font, static_cast<int>(e.index));
        if (!g) continue;
        // `unit` is the twips per reference unit at the run's height. At height 12 it is 240 / 51,
        // about 4.71, so an advance of 120 gives width 25.5 and one of 306 just passes the wide
        // limit. A height of zero leaves the widths alone. This comes before the code check, so
        // glyphs without a letter get their width too.
        if (unit > 0) {
            const float w = static_cast<float>(e.advance.value) / unit;
            g->m_fWidth = w;
            if (w > kWideAdvance) wide = true;
        }
        // A glyph without a code has no letter to keep.
        if (g->GetCharacterCode() <= 0) continue;
        const std::string& letter = g->GetLetterText();
        if (letter == "\t") continue;
        if (letter == "\r")
            out += "\r\n";
        else
            out += letter;
    }
    return out;
}

}  // namespace

ImportedFont::ImportedFont() = default;
ImportedFont::~ImportedFont() {
    // The glyphs point at their parents: they go first.
    owned.reset();
}
ImportedFont::ImportedFont(ImportedFont&&) noexcept = default;
ImportedFont& ImportedFont::operator=(ImportedFont&&) noexcept = default;

// This tag brings outlines only. Name, style and codes arrive through ApplyFontInfo, which has to
// run before a text using the font is read, because RunText takes its letters from the codes.
ImportedFont FontFromDefineFont(const si::DefineFontTag& tag) {
    return FontOfOutlines(tag.id, tag.glyphs, kFontUnitPixels);
}

ImportedFont FontFromDefineFont2(const si::DefineFont2Tag& tag) {
    ImportedFont f =
        FontOfOutlines(tag.id, tag.glyphs, tag.code == swf::TagCode::DefineFont3 ? kFont3UnitPixels : kFontUnitPixels);
    f.font->SetName(tag.name);
    f.font->SetItalic(tag.italic ? 1 : 0);
    f.font->SetWeight(tag.bold ? 700 : 400);
    f.font->SetCharSet(static_cast<uint8_t>(si::CharSetOfLanguage(tag.languageCode)));
    // With no code table read, the glyphs keep their initial codes.
    if (tag.codesRead) SetCodes(*f.font, tag.codes);
    // Published again in the same tag: the player reads a text's letters from this tag's code
    // table, not from a DefineFontInfo beside a DefineFont.
    f.font->SetFont2(1);
    return f;
}

void ApplyFontInfo(ImportedFont& font, const si::DefineFontInfoTag& tag) {
    if (!font.font) return;
    font.font->SetName(tag.name);
    font.font->SetItalic(tag.italic ? 1 : 0);
    font.font->SetWeight(tag.bold ? 700 : 400);
    // Only the second form of the tag carries a language code; for the first form the character
    // set stays as it was.
    if (tag.code == swf::TagCode::DefineFontInfo2)
        font.font->SetCharSet(static_cast<uint8_t>(si::CharSetOfLanguage(tag.languageCode)));
    SetCodes(*font.font, tag.codes);
}

// Flattens the tag's records into one text with a single font, colour and height. The first font
// id met is kept, while colour and height are overwritten by each record that has them, so the
// last one holds for the whole text.
ImportedText TextFromDefineText(const si::DefineTextTag& tag, const FontLookup& fonts) {
    ImportedText t;
    t.id = tag.id;
    t.x = static_cast<float>(tag.matrix.tx.value) * 0.05f;
    t.y = static_cast<float>(tag.matrix.ty.value) * 0.05f;
    for (const si::TextRecord& r : tag.records) {
        if (r.fontId && !t.hasFont) {
            t.hasFont = true;
            t.fontId = *r.fontId;
        }
        if (r.color) {
            t.color = ColorOf(*r.color);
            // DefineText colours have no alpha, so they count as 255 and come out with
            // transparency 0.
            t.transparency = 255u - (tag.code == swf::TagCode::DefineText2 ? r.color->a : 255u);
        }
        // Offsets count only until the first letters are kept; they place the start of the text,
        // and later lines follow by line breaks alone.
        if (r.xOffset && t.text.empty()) t.xOffset = PixelsOf(*r.xOffset);
        if (r.yOffset && t.text.empty()) t.yOffset = PixelsOf(*r.yOffset);
        if (r.height) t.height = PixelsOf(*r.height);
        if (r.glyphs.empty()) continue;
        ImportedFont* font = t.hasFont ? fonts(t.fontId) : nullptr;
        // A run without a font the file defined has nothing to draw with: it is dropped.
        if (!font || !font->font) continue;
        bool wide = false;
        // The reference height is 51 pixels, so the divisor is the height in twips over 51. The
        // height may come from an earlier record, as a record without one keeps the last value.
        const std::string run = RunText(r, font->font, static_cast<float>(t.height) * 20.0f / 51.0f, wide);
        // AdoptFont reads this flag to choose between the imported outlines and a system face.
        font->wideAdvance = wide;
        // Each further run starts a new line, even if the file drew it beside the previous one.
        if (!t.text.empty()) {
            t.text += "\r\n";
            t.multiLine = true;
        }
        t.text += run;
    }
    return t;
}

ImportedEditText EditTextFromTag(const si::DefineEditTextTag& tag, const FontLookup& fonts) {
    ImportedEditText e;
    e.id = tag.id;
    e.left = static_cast<float>(tag.bounds.xMin.value) * 0.05f;
    e.right = static_cast<float>(tag.bounds.xMax.value) * 0.05f;
    e.top = static_cast<float>(tag.bounds.yMin.value) * 0.05f;
    e.bottom = static_cast<float>(tag.bounds.yMax.value) * 0.05f;
    if (tag.fontId) {
        const ImportedFont* font = fonts(*tag.fontId);
        if (font && font->font) {
            e.faceName = font->font->GetName();
            e.italic = font->font->GetItalic();
            e.weight = font->font->GetWeight();
            e.charSet = font->font->GetCharSet();
            // The height is taken only along with a font the file defined; otherwise the record's
            // default stays.
            if (tag.fontHeight) e.height = PixelsOf(*tag.fontHeight);
        } else {
            // A font the file never defined: a plain face at the default size.
            e.faceName = "arial";
        }
    }
    if (tag.color) {
        e.color = ColorOf(*tag.color);
        e.transparency = 255u - tag.color->a;
    }
    if (tag.layout) {
        // SWF numbers right as 1 and centre as 2, and the field has these two swapped. Values of 4
        // and above fall back to 0.
        static constexpr int kAlignments[] = {0, 2, 1, 3};
        e.alignment = tag.layout->align < 4 ? kAlignments[tag.layout->align] : 0;
    }
    e.variableName = tag.variableName;
    if (tag.initialText) {
        // A lone CR gets its LF.
        for (size_t i = 0; i < tag.initialText->size(); ++i) {
            const char c = (*tag.initialText)[i];
            e.initialText += c;
            // "a\rb" becomes "a\r\nb", and a CR at the very end gets its LF too, while an existing
            // CR LF pair is left as it is.
            if (c == '\r' && (i + 1 == tag.initialText->size() || (*tag.initialText)[i + 1] != '\n'))
                e.initialText += '\n';
        }
    }
    e.multiLine = tag.multiline ? 1 : 0;
    e.wordWrap = tag.wordWrap ? 1 : 0;
    e.password = tag.password ? 1 : 0;
    e.readOnly = tag.readOnly ? 1 : 0;
    e.selectable = tag.noSelect ? 0 : 1;
    e.border = tag.border ? 1 : 0;
    e.html = tag.html ? 1 : 0;
    return e;
}

// Returns the font that `movie` should use, or null if there is none or a copy fails. It may be
// called repeatedly for the same font: `owned` is set until a movie takes the outlines, `owner`
// then names that movie, and `copies` remembers the duplicates made for others.
CShapeFont* AdoptFont(ImportedFont& font, CFunMovie& movie, const std::string& letters) {
    if (!font.font) return nullptr;
    if (font.wideAdvance && font.owned) {
        // The outlines cannot carry the advances: the text is drawn from the system's face, sized
        // by its characters' height as the movie sized them, its letters outlined at weight 500,
        // upright, whatever the font's weight and slant.
        const CShapeFont& f = *font.font;
        // A face already in the movie is reused, so several wide texts share one font and each
        // call adds only its own letters. The imported font stays in `owned` on this path.
        CShapeFont* own = movie.FindShapeFont(f.GetName(), f.GetWeight(), f.GetItalic(), f.GetCharSet(), 1, 0, 0);
        if (!own) {
            auto made = std::make_unique<CShapeFont>(f.GetName(), f.GetWeight(), f.GetItalic(), f.GetCharSet(), 1);
            own = made.get();
            movie.AddShapeFont(std::move(made));
        }
        LetterSplitSettings settings;
        settings.outline = LetterSplitSettings::Outline{};
        SplitTextIntoLetters(movie, *own, letters, settings);
        ComputeLineHeight(*own);
        return own;
    }
    if (font.owned) {
        // The glyphs refer to these parents, so the movie takes them over along with the font.
        // Each gets its level before it is handed on, as the pointer is empty afterwards.
        for (auto& parent : font.ownedParents) {
            parent->AssignNextLevel(movie);
            movie.AddCharGlyphParent(std::move(parent));
        }
        font.ownedParents.clear();
        // The extents are set before ComputeLineHeight runs, so the line height is worked out from
        // glyphs that already have them.
        for (int i = 0; i < font.font->GetGlyphCount(); ++i)
            if (CCharGlyph* g = CharGlyphAt(*font.font, i)) SetVerticalExtent(*g);
        // This empties `owned`, so later calls go by `owner`; `font.font` still points to the same
        // object, now held by the movie.
        movie.AddShapeFont(std::move(font.owned));
        ComputeLineHeight(*font.font);
        font.owner = &movie;
        return font.font;
    }
    if (font.owner == &movie) return font.font;
    // A font another movie took: this movie gets its own copy, once.
    for (const auto& [m, copy] : font.copies)
        if (m == &movie) return copy;
    CShapeFont* copy = CloneFontIntoMovie(*font.font, movie);
    // Only a successful copy is remembered, so a failed one is tried again on the next call.
    if (copy) font.copies.emplace_back(&movie, copy);
    return copy;
}

// The font comes by reference, so a null result from AdoptFont has to be dealt with before this
// call.
std::unique_ptr<ShapeByFrame> MakeTextInstance(const ImportedText& text, CShapeFont& font, CFunMovie& movie) {
    std::string name = text.text;
    app::StripLineBreaks(name);
    size_t end = 0;
    // The name is the first 12 characters, not bytes, so a double-byte character is never cut in
    // half. Advancing by at least 1 guarantees the loop ends, and the min below covers a last
    // character whose size runs past the end.
    for (int n = 0; n < 12 && end < name.size(); ++n) end += std::max<size_t>(1, app::MbcsCharSize(name, end));
    name.resize(std::min(end, name.size()));
    auto shape = std::make_unique<CShapeText>(name, text.text, &font, text.height, 0);
    shape->AssignNextLevel(movie);
    // Taken before the move, because the per-frame state needs the parent's address after the
    // movie owns it.
    CShapeText* raw = shape.get();
    movie.AddShapeParent(std::move(shape));
    auto state = std::make_unique<CTextByFrame>(raw, text.color, text.color, 1);
    state->SetBodyTrans(text.transparency);
    // The matrix's translation plus the first run's offset, both in pixels: 200 twips and an
    // offset of 39 twips give 10 + 1 = 11.
    state->SetPosition({static_cast<float>(text.xOffset) + text.x, static_cast<float>(text.yOffset) + text.y});
    return state;
}

std::unique_ptr<ShapeByFrame> MakeEditTextInstance(const ImportedEditText& text, CFunMovie& movie) {
    std::string name;
    // The object's name is made unique within the movie; the variable name from the file is kept
    // separately below and may repeat.
    movie.MakeUniqueTextFieldName(name);
    auto field = std::make_unique<CTextField>();
    field->SetName(name);
    field->m_strText = text.initialText;
    field->m_strFontName = text.faceName;
    field->m_nItalic = text.italic;
    field->m_nWeight = text.weight;
    field->m_nFontSize = text.height;
    field->m_nCharSet = text.charSet;
    field->m_nAlignment = text.alignment;
    field->m_bReadOnly = text.readOnly;
    field->m_bSelectable = text.selectable;
    field->m_bBorder = text.border;
    field->m_bWordWrap = text.wordWrap;
    field->m_bMultiline = text.multiLine;
    field->m_bPassword = text.password;
    field->m_bHtml = text.html;
    field->m_strVariableName = text.variableName;
    field->AssignNextLevel(movie);
    CTextField* raw = field.get();
    movie.AddShapeParent(std::move(field));
    auto state = std::make_unique<CTextFieldByFrame>(raw, text.color, text.color, 1);
    state->SetBodyTrans(text.transparency);
    // The field's size belongs to the per-frame state, not to the shared parent: bounds from 2 to
    // 102 give a width of 100, placed at 2.
    state->m_fBoxWidth = text.right - text.left;
    state->m_fBoxHeight = text.bottom - text.top;
    state->SetPosition({text.left, text.top});
    return state;
}

}  // namespace glim
