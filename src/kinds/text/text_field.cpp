/*
 * Copies text fields and their states, works out which characters a field embeds, and measures and
 * scales its box. Cloning runs through CopyTo, which also sets a variable name on its target, so
 * the order of naming, copying and clearing decides what a clone ends up with. The state holds its
 * box as a position, a width and a height; Bounds turns these into pixels, and the two scale
 * methods rewrite them directly.
 */
#include "kinds/text/text_field.h"

#include <cmath>

#include "base/host/host.h"
#include "base/text/messages.h"

namespace glim {

namespace {

constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr const char* kDigits = "0123456789";
constexpr const char* kPunctuation = "!()-:;\"',.?/";
constexpr const char* kSymbols = "#$%&*+<=>@[\\]^_`{|}~";

}  // namespace

// The variable name is not copied but rebuilt from the target's own name after the base copy: a
// target named box gets boxvar. A target that is no CTextField takes the CShapeText part alone.
void CTextField::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeText::CopyTo(target);
    auto* t = dynamic_cast<CTextField*>(target);
    if (!t) return;
    t->MakeDefaultVariableName();
    t->m_nCharSet = m_nCharSet;
    t->m_bReadOnly = m_bReadOnly;
    t->m_bSelectable = m_bSelectable;
    t->m_bBorder = m_bBorder;
    t->m_bWordWrap = m_bWordWrap;
    t->m_bMultiline = m_bMultiline;
    t->m_bPassword = m_bPassword;
    t->m_bHtml = m_bHtml;
    t->m_bScrollBar = m_bScrollBar;
    t->m_nItalic = m_nItalic;
    t->m_nWeight = m_nWeight;
    t->m_strFontName = m_strFontName;
    t->m_strExportFontName = m_strExportFontName;
    t->m_ScrollBar = m_ScrollBar;
    t->m_nEmbedFlags = m_nEmbedFlags;
    t->m_strOtherChars = m_strOtherChars;
    t->m_nLeading = m_nLeading;
}

// The variable name is cleared after CopyTo because CopyTo has just set the default one.
std::unique_ptr<CShapeParent> CTextField::Clone() const {
    auto t = std::make_unique<CTextField>();
    CopyTo(t.get());
    t->m_strVariableName.clear();  // a plain clone keeps no variable
    return t;
}

std::unique_ptr<CShapeParent> CTextField::CloneWithName(const std::string& name) const {
    auto t = std::make_unique<CTextField>();
    // The name has to be set before CopyTo, which builds the variable name from it.
    t->SetName(SingleLineName(name));
    CopyTo(t.get());
    return t;
}

std::string CTextField::DescribeScrollBarSpecs() const {
    return m_ScrollBar == ScrollBarSpecs{} ? "default specs" : "custom specs";
}

std::string CTextField::GetEmbeddedCharacters(const std::filesystem::path& folder) const {
    std::string out = " ";
    // A font that is set outranks the field's own character set.
    const int charSet = GetFont() ? GetFont()->GetCharSet() : m_nCharSet;
    // False, after telling the user, when the list cannot be opened.
    const auto readList = [&](const char* name) {
        const std::filesystem::path path = folder / name;
        if (ReadCodePointFile(path, out)) return true;
        platform::GetHost().MessageBox(std::string(MessageText(kMsgCouldNotOpenFile)) + " " + path.string(), "",
                                       platform::MB_OK);
        return false;
    };
    // This flag outranks the others, so m_strOtherChars stays out even if kEmbedOther is set too.
    // Without it the groups add up: flags 0x0A (0x02 + 0x08) give the space, the capitals and the
    // digits.
    if (m_nEmbedFlags & kEmbedAll) {
        out += kUpper;
        out += kLower;
        out += kDigits;
        out += kPunctuation;
        out += kSymbols;
        readList(charSet == 128 ? "jpncodepoints.txt" : "ansicodepoints.txt");
        return out;
    }
    if (m_nEmbedFlags & kEmbedUpper) out += kUpper;
    if (m_nEmbedFlags & kEmbedLower) out += kLower;
    if (m_nEmbedFlags & kEmbedDigits) out += kDigits;
    if (m_nEmbedFlags & kEmbedPunctuation) {
        out += kPunctuation;
        if (charSet == 128 && !readList("jpnpunccodes.txt")) return out;
    }
    if (m_nEmbedFlags & kEmbedOther) out += m_strOtherChars;
    return out;
}

std::unique_ptr<ShapeByFrame> CTextFieldByFrame::Clone() const {
    auto s = std::make_unique<CTextFieldByFrame>();
    CopyTo(s.get());
    return s;
}

void CTextFieldByFrame::CopyTo(ShapeByFrame* target) const {
    if (!target || target == this) return;
    if (auto* t = dynamic_cast<CTextFieldByFrame*>(target)) {
        t->m_fBoxWidth = m_fBoxWidth;
        t->m_fBoxHeight = m_fBoxHeight;
    }
    CSymbolByFrame::CopyTo(target);
}

RectI CTextFieldByFrame::Bounds(const BoundsMapping& how) const {
    // The zoomed position is cut to whole pixels before the origin is added, and the size is cut
    // separately, so moving the box does not change its pixel size. Zoom 1.5, origin 3, x 10.5 and
    // width 33 give left 3 + 15 = 18 and right 18 + 49 = 67.
    const int left = static_cast<int>(how.origin.x + static_cast<float>(static_cast<int>(how.zoom * m_Position.x)));
    const int top = static_cast<int>(how.origin.y + static_cast<float>(static_cast<int>(how.zoom * m_Position.y)));
    int right = left + static_cast<int>(how.zoom * m_fBoxWidth);
    int bottom = top + static_cast<int>(how.zoom * m_fBoxHeight);
    // A size that cuts to 0 still covers one pixel.
    if (right == left) right = left + 1;
    if (bottom == top) bottom = top + 1;
    return {left, top, right, bottom};
}

float CTextFieldByFrame::GetWidth() const {
    const RectI r = Bounds({});
    return static_cast<float>(r.right - r.left);
}

// Position and size are worked out from prev, not from the current box, so repeated calls with the
// same prev do not add up. With x 30, width 100, a 10, f 0.5 and e 0, the box moves to 40 and
// widens to 150.
void CTextFieldByFrame::ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f,
                                  float g, float h) {
    const auto* start = dynamic_cast<const CTextFieldByFrame*>(prev);
    if (!start || !IsSelectedAndEditable()) return;
    const float W = start->m_fBoxWidth, H = start->m_fBoxHeight;
    if (W == 0 || H == 0) return;
    const PointF p0 = start->Position();
    m_Position.x = p0.x + f * (p0.x - a) + e * (b - p0.x);
    m_Position.y = p0.y + h * (p0.y - c) + g * (d - p0.y);
    const float dW = W * f - W * e, dH = H * h - H * g;
    const bool wide = std::fabs(dW) > 1, tall = std::fabs(dH) > 1;
    if (wide) m_fBoxWidth = W * (dW / W + 1);
    if (tall || !wide) m_fBoxHeight = H * (dH / H + 1);
}

// The point (cx, cy) stays in place: factor 2 about cx 10 takes x from 30 to 50 and a width of 100
// to 200.
void CTextFieldByFrame::ScaleBoxAbout(float factor, float cx, float cy) {
    m_Position.x = cx - (cx - m_Position.x) * factor;
    m_Position.y = cy - (cy - m_Position.y) * factor;
    m_fBoxWidth *= factor;
    m_fBoxHeight *= factor;
}

}  // namespace glim
