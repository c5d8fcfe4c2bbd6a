// The slide show, its slides and their caption boxes: lists and copies.

#include "kinds/component/slide_show.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace glim {

// Builds caption labels, reads the slides' hexadecimal transition codes and copies shows in depth.
// Copying a show clones its slides, and the slide's copy constructor clones the captions in turn,
// so no level shares an owned item. The transition check rests on a chain: a code is validated,
// turned into bits, then tested against a mask over the slides.
std::string CTextOverlayItem::GetLabel() const {
    std::string label;
    for (char c : m_strText)
        if (c != '\r' && c != '\n') label += c;
    if (label.size() > 100) label.resize(100);
    return label;
}

// Written out because the caption list holds unique_ptrs and cannot be copied by default. A new
// field must be added here too, or copies silently get its default.
CSlidePage::CSlidePage(const CSlidePage& o)
    : m_nValid(o.m_nValid),
      m_bEm(o.m_bEm),
      m_nCropScale(o.m_nCropScale),
      m_nTransitionDuration(o.m_nTransitionDuration),
      m_nSlideDuration(o.m_nSlideDuration),
      m_nTone(o.m_nTone),
      m_nImageLoaded(o.m_nImageLoaded),
      m_nSoundLoaded(o.m_nSoundLoaded),
      m_nOverlayTransition(o.m_nOverlayTransition),
      m_strTransition(o.m_strTransition),
      m_strImageFile(o.m_strImageFile),
      m_strSoundFile(o.m_strSoundFile),
      m_clrBackground(o.m_clrBackground) {
    o.m_Overlays.CloneInto(m_Overlays);
}

bool CSlidePage::HasValidTransitionCode() const {
    std::string_view code = m_strTransition;
    if (code.size() >= 2 && code[0] == '0' && (code[1] == 'x' || code[1] == 'X')) code.remove_prefix(2);
    // Eight digits are the most that fit 32 bits. "0x1F" passes as "1F"; a bare "0x" leaves
    // nothing and fails.
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::uint32_t CSlidePage::TransitionBits() const {
    if (!HasValidTransitionCode()) return 0;
    // Base 16 lets strtoul accept the optional 0x prefix itself, so the unstripped string can be
    // passed.
    return static_cast<std::uint32_t>(std::strtoul(m_strTransition.c_str(), nullptr, 16));
}

CShapeSlideShow::CShapeSlideShow() : CShapeSlideShow(std::string()) {}
CShapeSlideShow::CShapeSlideShow(const std::string& name) : CShapeComponent(name) {
    m_strComponentLinkage = kSlideShowLinkage;
    m_strFontName = m_strScriptFontName = "Arial";
}

CShapeSlideShow::~CShapeSlideShow() { m_Slides.Clear(); }

void CShapeSlideShow::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    auto* t = dynamic_cast<CShapeSlideShow*>(target);
    if (!t || t == this) return;
    t->m_nSoundMode = m_nSoundMode;
    t->SetItalic(m_bItalic);
    t->m_nAlignment = m_nAlignment;
    t->m_bNavigation = m_bNavigation;
    t->m_bLoop = m_bLoop;
    m_Slides.CloneInto(t->m_Slides);
}

std::unique_ptr<CShapeParent> CShapeSlideShow::Clone() const {
    auto copy = std::make_unique<CShapeSlideShow>();
    CopyTo(copy.get());
    return copy;
}

std::unique_ptr<CShapeParent> CShapeSlideShow::CloneWithName(const std::string& name) const {
    auto copy = std::make_unique<CShapeSlideShow>();
    CopyTo(copy.get());
    copy->SetName(name);
    return copy;
}

// The flag is only ever raised, so one variable can be carried through several shows; if it is
// already set, no slide is examined.
void CShapeSlideShow::NeedsTransitionBitmap(int& flag) const {
    constexpr std::uint32_t kBitmapBits = 0xF80FFC00u;
    for (int i = 0; i < m_Slides.Count() && !flag; ++i) {
        const std::uint32_t masked = m_Slides.At(i)->TransitionBits() & kBitmapBits;
        // Only a partly filled mask counts. Code "400" leaves 0x400 and raises the flag; "3FF"
        // leaves 0 and "FFFFFFFF" leaves the full mask, so neither does. An invalid code reads as
        // 0 and has no effect.
        if (masked != 0 && masked != kBitmapBits) flag = 1;
    }
}

std::unique_ptr<ShapeByFrame> CSlideShowByFrame::Clone() const {
    auto copy = std::make_unique<CSlideShowByFrame>();
    CopyTo(copy.get());
    return copy;
}

}  // namespace glim
