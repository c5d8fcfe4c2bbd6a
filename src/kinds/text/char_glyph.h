#pragma once
// Character glyphs: the outline of one character of one font, kept as a
// vertex shape so that texts draw, export and animate it like a drawn shape.
// A CCharGlyph lives in its font's glyph list (never in a key frame); its
// parent, a CGlyphParent, in the movie's character glyph parents. Outlines
// are recorded at the fonts' reference height of 51 units.

#include <memory>
#include <string>

#include "kinds/vertex/vertex_shape.h"
#include "model/movie/movie_objects.h"

namespace glim {

class CFunMovie;

// The reference height of the font outlines: a text of size S draws them scaled by S / 51.
inline constexpr int kGlyphReferenceHeight = 51;

inline constexpr KindInfo kCharGlyphKind{"CGlyphParent", "CCharGlyph",
                                         KindTrait::VertexShape | KindTrait::Glyph | KindTrait::OutlineBody};

class CGlyphParent : public ShapeWV {
public:
    static constexpr const char* kClassName = "CGlyphParent";
    CGlyphParent() = default;
    explicit CGlyphParent(const std::string& name) : ShapeWV(name, 1) {}
    KindId Kind() const override { return &kCharGlyphKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CCharGlyph : public ShapeWVByFrame, public CFontGlyph {
public:
    static constexpr const char* kClassName = "CCharGlyph";
    CCharGlyph() : CFontGlyph(0) {}
    CCharGlyph(CShapeParent* parent, int letter, ColorRef body, std::uint32_t borderThickness, ColorRef border,
               int filled);
    KindId Kind() const override { return &kCharGlyphKind; }
    bool UsesGlyphQuality() const override { return true; }

    // The letter in the program's code page (lead byte × 256 + trail byte).
    int GetLetter() const { return m_nLetter; }
    void SetLetter(int letter);
    // Sets the UTF-16 code, and the letter and its text from it in the
    // program's code page (a character the code page lacks becomes its
    // replacement character).
    void SetCodePoint(int codePoint);
    int GetCodePoint() const { return m_nCodePoint; }
    // The code point as a record holds it, the letter left as it is.
    void SetCodePointOnly(int codePoint) { m_nCodePoint = codePoint; }
    const std::string& GetLetterText() const { return m_strLetter; }
    // The code point when recorded, else the letter.
    int GetCharacterCode() const { return m_nCodePoint != -1 ? m_nCodePoint : m_nLetter; }

    // The offset of the letter's centre, computed once from the outline.
    void ComputeCenterOffset();
    void GetCenterOffset(float& x, float& y) const {
        x = m_fHalfWidth;
        y = m_fNegHalfHeight;
    }
    // Set by the text that draws the glyph while it draws it under a mask.
    bool IsUnderMask() const { return m_bMasked != 0; }
    void SetMasked(int flag) { m_bMasked = flag ? 1 : 0; }

    // A copy with the same parent: the outline and the letter's values (the
    // centre is computed again when asked).
    std::unique_ptr<ShapeWVByFrame> Duplicate() const override;
    std::unique_ptr<CFontGlyph> CloneGlyph() const override;
    // A copy bound to `parent`, which receives clones of the vertex parents.
    std::unique_ptr<CCharGlyph> CloneIntoParent(CShapeParent* parent) const;

    float m_fWidth = 0.0f;  // "$w$": the advance at the reference height
    float m_fMinY = 0.0f;   // "$y1$"
    float m_fMaxY = 0.0f;   // "$y2$"

private:
    void CopyLetterTo(CCharGlyph& target) const;

    int m_bCenterKnown = 0;
    float m_fHalfWidth = 0.0f;
    float m_fNegHalfHeight = 0.0f;
    int m_bMasked = 0;
    int m_nLetter = 0;      // "$l$"
    int m_nCodePoint = -1;  // "$cp$"
    std::string m_strLetter;
};

// The glyph of a font at list index i as a character glyph; null for none.
CCharGlyph* CharGlyphAt(const CShapeFont& font, int i);
// The first character glyph of the letter; null when the font has none.
CCharGlyph* FindCharGlyph(const CShapeFont& font, int letter);

// A copy of the font filed in `movie`: each glyph's parent is cloned into the
// movie's character glyph parents and the glyph cloned into it.
CShapeFont* CloneFontIntoMovie(const CShapeFont& font, CFunMovie& movie);
// Sets the line height of the font from its face at the reference height
// (nothing when it is already known).
void ComputeLineHeight(CShapeFont& font);

}  // namespace glim
