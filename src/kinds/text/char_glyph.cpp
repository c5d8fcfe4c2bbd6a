/*
 * Makes, copies and looks up the glyphs that hold one character's outline as a vertex shape. A
 * glyph's letter and the 16-bit code its font finds it by are set together in SetLetter, and the
 * lookup cuts its argument down the same way. Copying a font into a movie clones each glyph's
 * parent first, because the cloned glyph is bound to that parent.
 */
#include "kinds/text/char_glyph.h"

#include "base/text/codepage.h"
#include "base/text/string_helpers.h"
#include "kinds/text/glyph_outline.h"
#include "model/movie/fun_movie.h"

namespace glim {

std::unique_ptr<CShapeParent> CGlyphParent::Clone() const {
    auto p = std::make_unique<CGlyphParent>();
    CopyTo(p.get());
    return p;
}

std::unique_ptr<CShapeParent> CGlyphParent::CloneWithName(const std::string& name) const {
    auto p = std::make_unique<CGlyphParent>();
    CopyTo(p.get());
    p->SetName(name);
    return p;
}

CCharGlyph::CCharGlyph(CShapeParent* parent, int letter, ColorRef body, std::uint32_t borderThickness, ColorRef border,
                       int filled)
    : CFontGlyph(0) {
    SetShapeParent(parent);
    // The code point stays at -1 here, so GetCharacterCode answers the letter.
    SetLetter(letter);
    m_BodyColor = body;
    m_nBorderThickness = borderThickness;
    m_BorderColor = border;
    m_bFilled = filled ? 1 : 0;
}

void CCharGlyph::SetLetter(int letter) {
    m_nLetter = letter;
    SetCode(static_cast<std::uint16_t>(letter & 0xFFFF));
}

void CCharGlyph::SetCodePoint(int codePoint) {
    m_nCodePoint = codePoint;
    const int cp = platform::ActiveCodePage();
    m_strLetter = platform::FromUtf8Lossy(platform::CodePointToUtf8(static_cast<char32_t>(codePoint)), cp);
    // The letter is the code the program's text walk gives the character.
    SetLetter(static_cast<int>(app::MbcsCharCode(m_strLetter, cp) & 0xFFFF));
}

// Takes half the extents of the vertices' bounding box: x from 2 to 12 and y from -30 to 4 give 5
// and -17. An outline without vertices gives 0 and 0. The result is kept after the first call, so
// the outline should be complete by then.
void CCharGlyph::ComputeCenterOffset() {
    if (m_bCenterKnown) return;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertex(i);
        if (!v) continue;
        const float x = v->GetX(), y = v->GetY();
        // The first vertex seeds the box; starting from zero would stretch it to the origin.
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    m_fHalfWidth = (maxX - minX) / 2;
    m_fNegHalfHeight = (minY - maxY) / 2;
    m_bCenterKnown = 1;
}

void CCharGlyph::CopyLetterTo(CCharGlyph& target) const {
    // Going through SetLetter gives the target its lookup code as well.
    target.SetLetter(m_nLetter);
    target.m_nCodePoint = m_nCodePoint;
    target.m_fWidth = m_fWidth;
    target.m_fMinY = m_fMinY;
    target.m_fMaxY = m_fMaxY;
}

std::unique_ptr<ShapeWVByFrame> CCharGlyph::Duplicate() const {
    auto copy = std::make_unique<CCharGlyph>();
    CopyTo(copy.get());
    CopyLetterTo(*copy);
    return copy;
}

std::unique_ptr<CFontGlyph> CCharGlyph::CloneGlyph() const {
    auto copy = std::make_unique<CCharGlyph>();
    CopyTo(copy.get());
    CopyLetterTo(*copy);
    return copy;
}

std::unique_ptr<CCharGlyph> CCharGlyph::CloneIntoParent(CShapeParent* parent) const {
    std::unique_ptr<ShapeWVByFrame> d = DuplicateForParent(parent);
    auto* g = dynamic_cast<CCharGlyph*>(d.get());
    // The cast is tested before the release, so a copy of another type is still owned by d and
    // freed on return.
    if (!g) return nullptr;
    (void)d.release();
    std::unique_ptr<CCharGlyph> copy(g);
    CopyLetterTo(*copy);
    return copy;
}

CCharGlyph* CharGlyphAt(const CShapeFont& font, int i) {
    // Null also stands for a glyph in the list that is not a character glyph.
    if (i < 0 || i >= font.GetGlyphCount()) return nullptr;
    return dynamic_cast<CCharGlyph*>(font.GlyphAt(i));
}

CCharGlyph* FindCharGlyph(const CShapeFont& font, int letter) {
    return dynamic_cast<CCharGlyph*>(font.FindGlyph(static_cast<std::uint16_t>(letter & 0xFFFF)));
}

CShapeFont* CloneFontIntoMovie(const CShapeFont& font, CFunMovie& movie) {
    auto copy = std::make_unique<CShapeFont>(font.GetName(), font.GetWeight(), font.GetItalic(), font.GetCharSet(),
                                             font.GetHeightMode(), font.IsSmallText(), font.IsFont2());
    copy->SetLineHeight(font.GetLineHeight());
    copy->SetSwiFlag(font.GetSwiFlag());
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        const CCharGlyph* g = CharGlyphAt(font, i);
        CShapeParent* parent = g ? g->GetShapeParent() : nullptr;
        // Glyphs without a parent are left out, so list indexes in the copy can differ from those
        // in the source.
        if (!parent) continue;
        std::unique_ptr<CShapeParent> p = parent->Clone();
        if (!p) continue;
        // The plain pointer outlives the move: the movie owns the parent by the time the glyph is
        // cloned into it.
        CShapeParent* filed = p.get();
        movie.AddCharGlyphParent(std::move(p));
        if (auto clone = g->CloneIntoParent(filed)) copy->AddGlyph(std::move(clone));
    }
    CShapeFont* result = copy.get();
    movie.AddShapeFont(std::move(copy));
    return result;
}

void ComputeLineHeight(CShapeFont& font) {
    if (font.GetLineHeight() != 0) return;
    // The sign selects the sizing: SizedFace requests a positive height as a cell height and
    // leaves a negative one at the plain pixel height. If no face is found the line height is 0,
    // and a later call tries again.
    const int height = font.GetHeightMode() == 1 ? -kGlyphReferenceHeight : kGlyphReferenceHeight;
    font.SetLineHeight(FontLineHeight(GlyphFont{font.GetName(), height, font.GetWeight(), font.GetItalic() != 0}));
}

}  // namespace glim
