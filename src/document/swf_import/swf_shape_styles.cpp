/*
 * Turns the fill and line styles of SWF shape records into a drawn shape's body, border, gradient
 * and bitmap-fill values. Gradients take two steps: ApplySwfFillStyle attaches the colour bands,
 * and PlaceSwfGradient later fits the matrix to the shape's box, which has to be final by then.
 * Solid and bitmap fills are complete after the first step.
 */
#include "document/swf_import/swf_shape_styles.h"

#include <cmath>
#include <memory>

#include "document/swf_import/swf_text_import.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/gradient.h"

namespace glim {
namespace {

constexpr float kStylePixelsPerTwip = 0.05f;

// SWF alpha counts opacity and the shape counts transparency, so alpha 255 becomes 0 and alpha 0
// becomes 255.
uint32_t StyleTransparency(const swf::Rgba& c) { return 255u - c.a; }

// Takes twips. 40 gives 60 * 0.05 = 3, a whole pixel, and is kept; 30 gives 2.5, so the half-pixel
// shift is used instead and the result is 2.
float BitmapOrigin(int translate) {
    const float whole = static_cast<float>(translate + 20) * kStylePixelsPerTwip;
    if (whole == std::trunc(whole)) return whole;
    return static_cast<float>(translate + 10) * kStylePixelsPerTwip;
}

}  // namespace

void ApplySwfFillStyle(NSidedByFrame& shape, const swf::FillStyle& fill) {
    const auto kind = static_cast<uint8_t>(fill.kind);
    if (kind & 0x10) {
        auto gradient = std::make_unique<CGradient>();
        gradient->m_bLinear = kind == 0x10 ? 1 : 0;
        for (const swf::GradientRecord& r : fill.gradient)
            gradient->AddBand(std::make_unique<CGradientBand>(ColorOf(r.color), r.ratio / 255.0f,
                                                              static_cast<int>(StyleTransparency(r.color))));
        shape.SetGradient(std::move(gradient));
        shape.SetBodyColor(MakeRgb(255, 255, 255));
        shape.SetBodyTrans(0);
    } else if (kind & 0x40) {
        shape.SetFillTransform(SwfBitmapFillTransform(fill.matrix));
        shape.SetBodyColor(MakeRgb(255, 255, 255));
        shape.SetBodyTrans(0);
    } else {
        shape.SetBodyColor(ColorOf(fill.color));
        shape.SetBodyTrans(StyleTransparency(fill.color));
    }
}

void ApplySwfLineStyle(NSidedByFrame& shape, const swf::LineStyle& line) {
    shape.SetBorderColor(ColorOf(line.color));
    shape.SetBorderTrans(StyleTransparency(line.color));
    // 50 twips are 2.5 pixels: thickness 2, scale 1.25. 10 twips are 0.5 pixels: thickness 1,
    // scale 0.5. Zero width keeps scale 1, which avoids dividing by zero.
    const float width = static_cast<float>(line.width.value) * kStylePixelsPerTwip;
    const uint32_t thickness = width <= 0 ? 0u : width < 1 ? 1u : static_cast<uint32_t>(width);
    shape.SetBorderWidth(thickness);
    shape.SetBorderWidthScale(thickness ? width / static_cast<float>(thickness) : 1.0f);
}

void PlaceSwfGradient(NSidedByFrame& shape, const swf::Matrix& m) {
    CGradient* g = shape.GetGradient();
    if (!g) return;
    const RectI box = shape.Bounds();
    // An empty box counts as one pixel wide or high, so the divisions below stay defined.
    const double w = box.Width() > 0 ? box.Width() : 1.0, h = box.Height() > 0 ? box.Height() : 1.0;
    // Matrix terms are 16.16 fixed point, so raw / 65536 * 32768 twips / 20 is raw / 40 pixels. A
    // raw value of 4000 spans 100 pixels, which is 1.0 in a box 100 wide.
    g->m_fScaleX = static_cast<float>(m.a.raw / (40.0 * w));
    g->m_fSkewB = static_cast<float>(m.b.raw / (40.0 * w));
    g->m_fSkewC = static_cast<float>(m.c.raw / (40.0 * h));
    g->m_fScaleY = static_cast<float>(m.d.raw / (40.0 * h));
    g->m_fCentreX = static_cast<float>((m.tx.value / 20.0 - box.left) / w);
    g->m_fCentreY = static_cast<float>((m.ty.value / 20.0 - box.top) / h);
}

AffineF SwfBitmapFillTransform(const swf::Matrix& m) {
    constexpr double kTerm = 0.05 / 65536.0;
    return AffineF{static_cast<float>(m.a.raw * kTerm),
                   static_cast<float>(m.b.raw * kTerm),
                   static_cast<float>(m.c.raw * kTerm),
                   static_cast<float>(m.d.raw * kTerm),
                   BitmapOrigin(m.tx.value),
                   BitmapOrigin(m.ty.value)};
}

}  // namespace glim
