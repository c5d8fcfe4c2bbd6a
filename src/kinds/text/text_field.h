#pragma once
// Text fields: the edit-text boxes of the exported movie, whose content a
// variable sets or the viewer types. A CTextField is a static text with the
// edit-text settings, its own font description, the characters to embed and
// an optional scroll bar; its state, a CTextFieldByFrame, carries the box.

#include <filesystem>
#include <memory>
#include <string>

#include "kinds/text/code_points.h"
#include "kinds/text/static_text.h"

namespace glim {

inline constexpr KindInfo kTextFieldKind{
    "CTextField", "CTextFieldByFrame",
    KindTrait::Symbol | KindTrait::TextField | KindTrait::HasInstanceName | KindTrait::TreeShape};

// Which characters a field embeds.
enum EmbedFlags : int {
    kEmbedNothing = 0,
    kEmbedAll = 0x01,
    kEmbedUpper = 0x02,
    kEmbedLower = 0x04,
    kEmbedDigits = 0x08,
    kEmbedPunctuation = 0x10,
    kEmbedOther = 0x20,
};

// The look of a field's scroll bar, in the order the dialog passes it.
struct ScrollBarSpecs {
    int sliderWidth = 12;
    int sliderBorderThickness = 1;
    ColorRef sliderBorderColour = MakeRgb(0xBB, 0xB4, 0xBB);
    int sliderBorderTrans = 0;
    int sliderFilled = 1;
    ColorRef sliderFillColour = MakeRgb(0xCF, 0xC8, 0xCF);
    int sliderFillTrans = 0;
    int trackWidth = 12;
    int trackBorderThickness = 0;
    ColorRef trackBorderColour = MakeRgb(0xED, 0xE6, 0xED);
    int trackBorderTrans = 0;
    int trackFilled = 1;
    ColorRef trackFillColour = MakeRgb(0xED, 0xE6, 0xED);
    int trackFillTrans = 0;
    bool operator==(const ScrollBarSpecs&) const = default;
};

class CTextField : public CShapeText {
public:
    static constexpr const char* kClassName = "CTextField";
    CTextField() { m_nLeading = 2; }
    KindId Kind() const override { return &kTextFieldKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    // The copy is named (CRs removed, LFs made blanks) and given the default variable name.
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    void CopyTo(CShapeParent* target) const override;
    // A field has no button actions.
    int GetActionCount() const override { return 0; }
    bool HasScrollBar() const override { return m_bScrollBar != 0; }

    void MakeDefaultVariableName() { m_strVariableName = GetName() + "var"; }
    // "default specs" or "custom specs".
    std::string DescribeScrollBarSpecs() const;
    // The characters to embed by the flags: a space, then the chosen groups;
    // "all characters" and the Japanese punctuation add the code-point lists
    // of `folder`. A list that cannot be opened is reported, and ends the
    // characters there.
    std::string GetEmbeddedCharacters(const std::filesystem::path& folder = CodePointFolder()) const;
    // The font of a field keeps the glyphs of the characters it embeds.
    void GetAltText(std::string& out) const override { out = GetEmbeddedCharacters(); }
    std::string_view AltTextView(std::string& scratch) const override {
        GetAltText(scratch);
        return scratch;
    }

    std::uint8_t m_nCharSet = 0;      // "$cs$"
    int m_bReadOnly = 0;              // "$ro$"
    int m_bSelectable = 1;            // "$xs$"
    int m_bBorder = 1;                // "$br$"
    int m_bWordWrap = 1;              // "$ww$"
    int m_bMultiline = 1;             // "$ml$"
    int m_bPassword = 0;              // "$pw$"
    int m_bScrollBar = 0;             // "$scb$"
    int m_bHtml = 0;                  // "$htm$"
    int m_nItalic = 0;                // "$i$"
    int m_nWeight = 500;              // "$w$"
    int m_nEmbedFlags = 0;            // "$ef$"
    std::string m_strFontName;        // "$fn$"
    std::string m_strExportFontName;  // "$fan$"
    std::string m_strVariableName;    // "$vn$"
    std::string m_strOtherChars;      // "$oc$"
    ScrollBarSpecs m_ScrollBar;
};

class CTextFieldByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CTextFieldByFrame";
    using CSymbolByFrame::CSymbolByFrame;
    KindId Kind() const override { return &kTextFieldKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    void CopyTo(ShapeByFrame* target) const override;
    CTextField* GetField() const { return dynamic_cast<CTextField*>(m_pShapeParent); }

    // The box is not transformed: the field keeps no instance transform.
    AffineF InstanceTransform() const override { return {}; }
    void SetInstanceTransform(const AffineF&) override {}
    RectI Bounds(const BoundsMapping& how = {}) const override;
    float GetWidth() const override;
    void FlipHorizontallyAbout(float) override {}
    void FlipVerticallyAbout(float) override {}
    void RotateFrom(const ShapeByFrame*, float, float, float, float, float, float, float, float) override {}
    void TransformOther(int, const ShapeByFrame*, const float*) override {}
    void ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f, float g,
                   float h) override;
    void ScaleBoxAbout(float factor, float cx, float cy);

    float m_fBoxWidth = 0;   // "$wd$"
    float m_fBoxHeight = 0;  // "$ht$"
};

}  // namespace glim
