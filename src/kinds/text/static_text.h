#pragma once
// Static text: a block of text drawn with one of the movie's fonts, in one
// size, letter spacing, line spacing and alignment. The text owns no
// outlines: every letter is measured, drawn and exported from its font's
// glyph for that character, scaled from the reference height 51 to the size.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kinds/symbol/symbol_shape.h"
#include "kinds/text/char_glyph.h"

namespace glim {

// A text shape's name, as every text made by the text tool or an import gets it: the text
// without its CR CR LF and CR LF breaks, at most 12 characters.
std::string TextShapeName(const std::string& text);

inline constexpr KindInfo kTextKind{"CShapeText", "CTextByFrame",
                                    KindTrait::Symbol | KindTrait::Text | KindTrait::TreeShape};

enum TextAlignment : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2, kAlignJustify = 3 };

// Where a line of a drawn text starts (in design units, before the text
// scale) and the extra advance each of its spaces gets when justified.
struct TextLineStart {
    float startX = 0;
    int spaceExtra = 0;
};

class CShapeText : public CShapeSymbol {
public:
    static constexpr const char* kClassName = "CShapeText";

    CShapeText() = default;
    // The name loses its CRs and each LF becomes a space; the font gains one use.
    CShapeText(const std::string& name, const std::string& text, CShapeFont* font, int fontSize, int spacing);
    ~CShapeText() override;

    KindId Kind() const override { return &kTextKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    void CopyTo(CShapeParent* target) const override;

    // ---- settings ----
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int a) { m_nAlignment = a; }
    int GetFontSize() const override { return m_nFontSize; }
    void SetFontSize(int s) { m_nFontSize = s; }
    int GetSpacing() const { return m_nSpacing; }
    void SetSpacing(int s) { m_nSpacing = s; }
    int GetLeading() const { return m_nLeading; }
    void SetLeading(int l) { m_nLeading = l; }
    int GetLineSpacing() const { return m_nLineSpacing; }
    void SetLineSpacing(int percent) { m_nLineSpacing = percent; }
    const std::string& GetRawText() const { return m_strText; }
    void SetRawText(const std::string& text) { m_strText = text; }
    bool HasLineBreaks() const { return m_strText.find_first_of("\r\n") != std::string::npos; }

    // The font, holding one use of it.
    CShapeFont* GetFont() const override { return m_pFont; }
    void SetFont(CShapeFont* font) { ReplaceFont(m_pFont, font); }
    void ReplaceFont(CShapeFont* oldFont, CShapeFont* newFont) override;
    // Stores the font without touching its uses (the reader's counted list fixes them).
    void SetFontRaw(CShapeFont* font) { m_pFont = font; }
    // Name, text, font, size and spacing at once.
    void Reset(const std::string& name, const std::string& text, CShapeFont* font, int fontSize, int spacing);
    void SetText(const std::string& label, const std::string& text, CShapeFont* font, int size, int spacing = 0,
                 int = 0) override {
        Reset(label, text, font, size, spacing);
    }

    // The text as it is laid out: a line's one or three blanks before its CR
    // dropped (two or four keep one), trailing white space trimmed.
    void GetText(std::string& out) const override;
    std::string LaidOutText() const;
    // The same without a copy: a view of the text itself, or of `changed` when blanks had to go.
    std::string_view LaidOutText(std::string& changed) const;
    // The font keeps the glyphs of these characters.
    void GetAltText(std::string& out) const override { GetText(out); }
    std::string_view AltTextView(std::string& scratch) const override { return LaidOutText(scratch); }

    // ---- layout (pixels relative to the text's origin) ----
    double TextScale() const { return m_nFontSize / static_cast<double>(kGlyphReferenceHeight); }
    // Base line to base line in design units.
    int LineStep() const;
    // The box of the outlined letters; false when no box is written (a one-byte
    // text of a line break or a character the font lacks).
    bool GetBounds(RectI& box) const;
    int GetTextWidth() const;
    int GetTextHeight() const;
    int GetStringWidth(std::string_view s) const;
    int GetMaxLineAdvance(std::string_view s) const;
    int GetMaxLineWidth() const { return GetMaxLineAdvance(LaidOutText()); }
    // The start of each line of the laid-out text by the alignment (a
    // one-line text is not aligned; the last line gets no justification).
    std::vector<TextLineStart> LineStarts() const;
    // The same for the text as LaidOutText gives it, already at hand.
    std::vector<TextLineStart> LineStarts(std::string_view text) const;
    // The starts the SWF export gives the lines: measured by their advances (the widest line's
    // for the box), not by the outlined letters' boxes.
    std::vector<TextLineStart> LineStartsByAdvances(std::string_view text) const;

    std::string m_strText;
    int m_nAlignment = kAlignLeft;  // "$al$"
    int m_nFontSize = 0;            // "$z$"
    int m_nSpacing = 0;             // "$sp$"
    int m_nLeading = 0;             // "$le$"
    int m_nLineSpacing = 100;       // "$lp$"

private:
    bool BoxOf(std::string_view text, RectI& box) const;
    // The line starts for a box width and a measure of a line.
    std::vector<TextLineStart> LineStartsFrom(std::string_view text, int W,
                                              const std::function<int(std::string_view)>& widthOf) const;

    CShapeFont* m_pFont = nullptr;  // "$f$"
};

class CTextByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CTextByFrame";
    using CSymbolByFrame::CSymbolByFrame;
    KindId Kind() const override { return &kTextKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    CShapeText* GetText() const { return dynamic_cast<CShapeText*>(m_pShapeParent); }

    // The box of the letters placed at the state's position, through the
    // caller's transform after the state's own.
    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    float GetWidth() const override;
};

// A static text that serves as a glyph holder's drawing (a symbol's over or
// down state): kept in the movie's symbol glyph parents, never a button.
inline constexpr KindInfo kTextGlyphKind{"CTextGlyphParent", "CTextGlyph",
                                         KindTrait::Symbol | KindTrait::Text | KindTrait::Glyph};

class CTextGlyphParent : public CShapeText {
public:
    static constexpr const char* kClassName = "CTextGlyphParent";
    CTextGlyphParent() = default;
    KindId Kind() const override { return &kTextGlyphKind; }
    bool IsGlyphOfHolder() const override { return true; }
    std::unique_ptr<CShapeParent> Clone() const override;
    // The name is taken as it is.
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CTextGlyph : public CTextByFrame {
public:
    static constexpr const char* kClassName = "CTextGlyph";
    using CTextByFrame::CTextByFrame;
    KindId Kind() const override { return &kTextGlyphKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
};

// A name on one line: CRs removed, each LF a blank.
std::string SingleLineName(const std::string& name);

// Walks the letters of `text` as the layout places them: CR, BEL, BS, FF,
// TAB and VT are skipped, LF starts a line one line step lower, a character
// the font lacks is skipped; every other letter is handed to `letter` with
// the pen (design units) before the pen moves on by the spacing and advance.
// `lineEnd` (may be empty) hears of each line break.
void WalkTextLetters(std::string_view text, const CShapeFont& font, int spacing, int lineStep,
                     const std::function<void(const CCharGlyph&, float penX, int penY)>& letter,
                     const std::function<void()>& lineEnd = {});

// The SVG element of a text state: "<text" with x, y, fill, font-weight,
// font-size, font-style and font-family, the laid-out text as its content;
// attribute values and content XML-escaped.
std::string TextSvgElement(const CTextByFrame& state, int dx, int dy);

}  // namespace glim
