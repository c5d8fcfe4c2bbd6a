#include "kinds/text/letter_splitter.h"

#include <memory>
#include <new>

#include "base/text/string_helpers.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/glyph_outline.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// Quotes, the backslash and four control characters get words; any other character is named by its
// own bytes, so code 65 gives "A".
std::string GlyphName(app::CharCode code, std::string_view character) {
    switch (code) {
        case 7:
            return "bell";
        case 9:
            return "horizontal tab";
        case 11:
            return "vertical tab";
        case 12:
            return "formfeed";
        case 34:
            return "double quote";
        case 39:
            return "single quote";
        case 92:
            return "backslash";
        default:
            return std::string(character);
    }
}

// Height mode 1 passes the reference height as negative, which GlyphFont reads as em height; other
// modes ask for cell height. The face is only a view, so the name behind it has to outlive the
// result.
GlyphFont OutlineFontOf(const CShapeFont& font, const LetterSplitSettings& settings) {
    const int height = font.GetHeightMode() == 1 ? -kGlyphReferenceHeight : kGlyphReferenceHeight;
    if (settings.outline) return GlyphFont{font.GetName(), height, settings.outline->weight, settings.outline->italic};
    return GlyphFont{font.GetName(), height, font.GetWeight(), font.GetItalic() != 0};
}

// The font the outline comes from: a stand-in face for characters beyond
// the ANSI range of an ANSI font, found among the movie's fonts or made.
CShapeFont& OutlineSource(CFunMovie& movie, CShapeFont& font, app::CharCode code, const LetterSplitSettings& settings) {
    if (font.GetCharSet() != 0 || code <= 255) return font;
    const auto charSet = static_cast<unsigned char>(settings.keyboardCharSet);
    if (CShapeFont* f = movie.FindShapeFont(settings.messageFace, font.GetWeight(), font.GetItalic(), charSet,
                                            font.GetHeightMode(), 0, 0))
        return *f;
    auto made = std::make_unique<CShapeFont>(settings.messageFace, font.GetWeight(), font.GetItalic(), charSet,
                                             font.GetHeightMode());
    // Taken before the move, which leaves `made` null.
    CShapeFont& ref = *made;
    movie.AddShapeFont(std::move(made));
    return ref;
}

// The pointer returned is borrowed: the glyph is handed to the font and its parent to the movie.
CCharGlyph* AddGlyph(CFunMovie& movie, CShapeFont& font, const std::string& name, app::CharCode code, ColorRef body,
                     ColorRef line) {
    auto parent = std::make_unique<CGlyphParent>(name);
    parent->AssignNextLevel(movie);
    // The parent is listed before its glyph is made and taken out again after it when memory runs
    // out half-way: a glyph never outlives its parent, and no parent stays without its glyph.
    CGlyphParent* listed = parent.get();
    movie.AddCharGlyphParent(std::move(parent));
    CCharGlyph* raw = nullptr;
    try {
        // The glyph is made with the low 16 bits, the same key the caller gives HasGlyph; the full
        // code is set separately on the next line.
        auto glyph = std::make_unique<CCharGlyph>(listed, static_cast<int>(code & 0xFFFF), body, 1, line, 1);
        glyph->SetCodePointOnly(static_cast<int>(code));
        glyph->m_Position = {0, 0};
        raw = glyph.get();
        font.AddGlyph(std::move(glyph));
    } catch (const std::bad_alloc&) {
        movie.RemoveCharGlyphParent(listed);
        throw;
    }
    return raw;
}

}  // namespace

int SplitTextIntoLetters(CFunMovie& movie, CShapeFont& font, std::string_view text,
                         const LetterSplitSettings& settings) {
    for (std::size_t pos = 0; pos < text.size();) {
        // At least one byte is taken, otherwise a size of 0 would keep the loop in place for good.
        const std::size_t size = std::max<std::size_t>(1, app::MbcsCharSize(text, pos));
        const std::string_view character = text.substr(pos, size);
        const app::CharCode code = app::MbcsCharCode(character);
        pos += size;
        if (code == '\n' || code == '\r') continue;
        const auto letter = static_cast<std::uint16_t>(code & 0xFFFF);
        if (font.HasGlyph(letter)) continue;
        // The outline is asked for by the character's UTF-16 code.
        const char16_t unit = app::MbcsToUtf16Unit(character);
        const char32_t unicode = unit ? unit : code;
        if (code == ' ') {
            CCharGlyph* g = AddGlyph(movie, font, "space", code, settings.line, settings.line);
            GlyphOutline o;
            int lineHeight = 0;
            o.LoadGlyph(unicode, OutlineFontOf(font, settings), &lineHeight);
            if (lineHeight) font.SetLineHeight(lineHeight);
            g->m_fWidth = static_cast<float>(o.Metrics().cellIncX);
            // An inverted, empty range: a minimum or maximum taken together with a real letter's
            // values, within 5000 either way, gives that letter's own.
            g->m_fMinY = 5000;
            g->m_fMaxY = -5000;
            continue;
        }
        CShapeFont& source = OutlineSource(movie, font, code, settings);
        CCharGlyph* g = AddGlyph(movie, font, GlyphName(code, character), code, settings.fill, settings.line);
        GlyphOutline o;
        int lineHeight = 0;
        if (o.LoadGlyph(unicode, OutlineFontOf(source, settings), &lineHeight)) o.AppendToShape(*g);
        // Outside the test on LoadGlyph because the height can arrive even when the outline fails.
        // It goes to the font that supplied the outline.
        if (lineHeight) source.SetLineHeight(lineHeight);
        const GlyphMetrics& m = o.Metrics();
        g->m_fWidth = static_cast<float>(m.cellIncX);
        g->m_fMaxY = static_cast<float>(m.originY);
        // Ink with its top at 40 and a height of 50 reaches from 40 down to -10, below the base
        // line.
        g->m_fMinY = static_cast<float>(m.originY - m.blackBoxY);
    }
    return 1;
}

void BuildTextGlyphs(CFunMovie& movie, const LetterSplitSettings& settings) {
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            CShapeParent* p = (*list)[i].get();
            CShapeFont* font = p ? p->GetFont() : nullptr;
            if (!font) continue;
            std::string text;
            // A CShapeText answers its laid-out text, blanks at the end removed, so a space found
            // only there gets no glyph.
            p->GetText(text);
            SplitTextIntoLetters(movie, *font, text, settings);
        }
    }
    for (std::size_t i = 0; i < movie.m_ShapeFonts.size(); ++i)
        if (CShapeFont* f = movie.m_ShapeFonts[i].get()) ComputeLineHeight(*f);
}

}  // namespace glim
