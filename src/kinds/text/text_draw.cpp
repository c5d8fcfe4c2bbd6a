#include "kinds/text/text_draw.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "effects/canned/canned_effects.h"
#include "kinds/symbol/symbol_draw.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

namespace {

BoundsMapping TextViewMapping(PointI origin, float zoom) {
    return {.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}, .zoom = zoom};
}

// The dashed mark around a shape that carries effects.
void DrawEffectMark(RasterCanvas& canvas, const CShapeParent& parent, const RectI& box, float zoom) {
    const int margin = draw::Trunc(zoom * 4.0);
    if (parent.HasMotionScript() || parent.Has3dEffect() || parent.HasFilter() || parent.GetBlendMode() > 1)
        draw::DrawDashedRect(canvas, box, margin, render::Rgb(150, 130, 255));
    else if (parent.HasTransition() || parent.HasSpinRotate())
        draw::DrawDashedRect(canvas, box, margin, render::Rgb(0, 155, 70));
}

// The visibility and mask tests every state's drawing starts with: a mask
// clears the mask grid, and a mask that shows its masking draws only in the
// mask pass.
bool PassesMaskTests(const ShapeByFrame& s, const draw::StateDrawArgs& a) {
    if (!a.canvas || !s.IsEnabled()) return false;
    const CShapeParent* parent = s.GetShapeParent();
    if (!parent || !parent->IsMask()) return true;
    if (a.grid) a.grid->Clear();
    return !(parent->IsMaskShown() && !a.maskPass);
}

// A font glyph set up to draw one letter of a text and put back afterwards:
// the glyphs belong to the font, which every text using it shares.
class BorrowedGlyph {
public:
    explicit BorrowedGlyph(CCharGlyph& g)
        : m_g(g),
          m_pos(g.m_Position),
          m_body(g.GetBodyColor()),
          m_border(g.GetBorderWidth()),
          m_filled(g.m_bFilled),
          m_mask(g.MaskPartner()),
          m_underMask(g.IsUnderMask()) {
        g.SetBorderWidth(0);
        g.SetFillOn();
    }
    ~BorrowedGlyph() {
        m_g.m_Position = m_pos;
        m_g.SetBodyColor(m_body);
        m_g.SetBorderWidth(m_border);
        m_g.m_bFilled = m_filled;
        m_g.SetMaskPartner(m_mask);
        m_g.SetMasked(m_underMask);
        m_g.SetBodyTrans(0);
    }
    BorrowedGlyph(const BorrowedGlyph&) = delete;
    BorrowedGlyph& operator=(const BorrowedGlyph&) = delete;

private:
    CCharGlyph& m_g;
    PointF m_pos;
    ColorRef m_body;
    std::uint32_t m_border;
    int m_filled;
    ShapeByFrame* m_mask;
    bool m_underMask;
};

void DrawStaticText(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto* s = dynamic_cast<CTextByFrame*>(&state);
    if (!s || !PassesMaskTests(*s, a)) return;
    const CShapeText* t = s->GetText();
    CShapeFont* font = t ? t->GetFont() : nullptr;
    if (!font) return;
    const double k = t->TextScale();
    const CShapeParent* parent = s->GetShapeParent();

    // What the shape's transitions, spins and rotations give in this frame
    // (values the caller gives stand): the letters turn and scale about the
    // middle of the text, and a turning text is placed by its offset from it.
    const AppliedEffects given = GivenEffectInputs(a.effects);
    AppliedEffects fx;
    PointF position = s->Position();
    PointF offset{};
    const bool turns = ApplyEffects(*s, fx, position.x, position.y, offset.x, offset.y, parent, INT_MAX, INT_MAX, given,
                                    kUnsetInt, kUnsetInt) != 0;
    if (!turns) offset = {};
    // The placement comes back divided by the overall scale; the scale is kept
    // in the effect's matrix instead.
    position = {position.x * fx.scale, position.y * fx.scale};
    const AffineF effect{
        fx.scale * fx.scaleX, fx.scale * fx.angleA, fx.scale * fx.angleB, fx.scale * fx.scaleY, 0.0f, 0.0f};

    // The letters are mapped by the caller's transform after the effects and
    // those after the state's own, each scaled by the text scale about the pen.
    AffineF outer = a.matrix;
    outer.tx = outer.ty = 0;
    const AffineF own = s->ComposedTransform(outer * effect);
    AffineF letterMatrix = own;
    letterMatrix.a = static_cast<float>(own.a * k);
    letterMatrix.b = static_cast<float>(own.b * k);
    letterMatrix.c = static_cast<float>(own.c * k);
    letterMatrix.d = static_cast<float>(own.d * k);
    PointF shift = a.centreShift;
    if (a.translationIntoCentre) {
        shift.x += position.x;
        shift.y += position.y;
        position = {};
    }
    // The caller's centre shift is in the state's units before the effects,
    // the turning offset after them: each carried to the glyph through the
    // inverse of what maps the letters there.
    AffineF ownScaled = s->InstanceTransform();
    ownScaled.tx = ownScaled.ty = 0;
    ownScaled.a = static_cast<float>(ownScaled.a * k);
    ownScaled.b = static_cast<float>(ownScaled.b * k);
    ownScaled.c = static_cast<float>(ownScaled.c * k);
    ownScaled.d = static_cast<float>(ownScaled.d * k);
    PointF letterShift{};
    if (shift.x != 0 || shift.y != 0)
        if (const auto inv = (effect * ownScaled).Inverse()) letterShift = inv->ApplyLinear(shift);
    if (offset.x != 0 || offset.y != 0)
        if (const auto inv = ownScaled.Inverse()) {
            const PointF d = inv->ApplyLinear(offset);
            letterShift = {letterShift.x + d.x, letterShift.y + d.y};
        }

    // The frame's transparency, faded by the shape's transitions.
    int trans = static_cast<int>(s->GetBodyTrans());
    if (parent) {
        int lineScratch = 0;
        for (const auto& e : parent->Effects(EffectList::Transitions))
            if (e) e->ApplyColorFade(s->m_nEffectFrame, 0, parent->m_nEffectBase, 0, &trans, &lineScratch);
    }
    if (a.fillTransOverride != kUnsetInt) trans = a.fillTransOverride;
    const bool shadow = parent && parent->HasShadow() && !a.maskPass;

    draw::StateDrawArgs ga = a;
    ga.matrix = letterMatrix;
    ga.translationIntoCentre = false;
    ga.noMarks = true;
    // The glyphs draw no effects of their own.
    std::fill(std::begin(ga.effects), std::end(ga.effects), kUnsetFloat);

    const std::vector<TextLineStart> starts = t->LineStarts();
    std::size_t line = 0;
    float extra = 0;  // the justification given to the spaces so far on this line
    WalkTextLetters(
        t->LaidOutText(), *font, t->GetSpacing(), t->LineStep(),
        [&](const CCharGlyph& cg, float penX, int penY) {
            const TextLineStart start = line < starts.size() ? starts[line] : TextLineStart{};
            if (cg.GetVertexCount() == 0) {
                extra += static_cast<float>(start.spaceExtra);
                return;
            }
            auto& g = const_cast<CCharGlyph&>(cg);
            BorrowedGlyph borrowed(g);
            ga.centreShift = {penX + start.startX + extra + letterShift.x, static_cast<float>(penY) + letterShift.y};
            if (shadow) {
                const PointI d = parent->ShadowOffset();
                g.SetBodyColor(parent->GetShadowColor());
                g.m_Position = {position.x + static_cast<float>(d.x), position.y + static_cast<float>(d.y)};
                ga.fillTransOverride = static_cast<int>(parent->GetShadowTrans());
                draw::DrawVertexShape(g, ga);
            }
            g.SetBodyColor(s->GetBodyColor());
            g.m_Position = position;
            g.SetMaskPartner(s->MaskPartner());
            g.SetMasked(s->IsMasked());
            ga.fillTransOverride = trans;
            draw::DrawVertexShape(g, ga);
        },
        [&] {
            ++line;
            extra = 0;
        });

    if (!a.noMarks && !a.maskPass && parent)
        DrawEffectMark(*a.canvas, *parent, s->Bounds(TextViewMapping(a.origin, a.zoom)), a.zoom);
}

// A band of the scroll bar: filled or framed, blended by its transparency.
void BlendBand(RasterCanvas& c, int x, int y, int w, int h, ColorRef colour, int transparency) {
    c.BlendRect(x, y, w, h, RedOf(colour) & 0xFF, GreenOf(colour) & 0xFF, BlueOf(colour) & 0xFF,
                std::clamp(255 - transparency, 0, 255));
}

// A framed and perhaps filled square or column of the scroll bar.
void DrawScrollPart(RasterCanvas& c, int left, int top, int width, int height, bool filled, ColorRef fill,
                    int fillTrans, int border, ColorRef borderColour, int borderTrans) {
    if (filled) BlendBand(c, left, top, width, height, fill, fillTrans);
    if (border <= 0) return;
    BlendBand(c, left, top, width, border, borderColour, borderTrans);
    BlendBand(c, left, top + height - border, width, border, borderColour, borderTrans);
    BlendBand(c, left, top + border, border, height - 2 * border, borderColour, borderTrans);
    BlendBand(c, left + width - border, top + border, border, height - 2 * border, borderColour, borderTrans);
}

void DrawTextField(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto* s = dynamic_cast<CTextFieldByFrame*>(&state);
    if (!s || !s->GetField() || !PassesMaskTests(*s, a) || a.maskPass) return;
    DrawTextFieldBox(*s, *a.canvas, a.origin, a.zoom);
    if (a.noMarks) return;
    const RectI box = s->Bounds(TextViewMapping(a.origin, a.zoom));
    DrawEffectMark(*a.canvas, *s->GetShapeParent(), box, a.zoom);
    s->DrawNameLabel(a.nameLabels, *a.canvas, box.left, box.right, box.top);
}

}  // namespace

RectF DrawTextFieldBox(const CTextFieldByFrame& s, RasterCanvas& c, PointI origin, float zoom) {
    const CTextField* f = s.GetField();
    const ColorRef outline = f && f->m_bBorder ? render::Rgb(0, 0, 0) : render::Rgb(0x99, 0x99, 0x99);
    c.SetLineWidth(1);
    c.SetColor(outline);
    const int left = origin.x + draw::Trunc(zoom * s.Position().x);
    const int top = origin.y + draw::Trunc(zoom * s.Position().y);
    int right = left + draw::Trunc(zoom * s.m_fBoxWidth);
    const int bottom = top + draw::Trunc(zoom * s.m_fBoxHeight);
    c.FrameBox(left, top, right, bottom);

    const ScrollBarSpecs& sb = f ? f->m_ScrollBar : ScrollBarSpecs{};
    if (f && f->m_bScrollBar && s.m_fBoxHeight > 2.0f * static_cast<float>(sb.sliderWidth)) {
        const int trackWidth = draw::Trunc(zoom * sb.trackWidth);
        const int trackBorder = draw::Trunc(zoom * sb.trackBorderThickness);
        const int sliderWidth = draw::Trunc(zoom * sb.sliderWidth);
        const int sliderBorder = draw::Trunc(zoom * sb.sliderBorderThickness);
        const int trackLeft = right - 1 - trackWidth, trackTop = top + 1;
        DrawScrollPart(c, trackLeft, trackTop, trackWidth, bottom - 1 - trackTop, sb.trackFilled != 0,
                       sb.trackFillColour, sb.trackFillTrans, trackBorder, sb.trackBorderColour, sb.trackBorderTrans);
        DrawScrollPart(c, trackLeft + (trackWidth - sliderWidth) / 2, trackTop + trackBorder, sliderWidth, sliderWidth,
                       sb.sliderFilled != 0, sb.sliderFillColour, sb.sliderFillTrans, sliderBorder,
                       sb.sliderBorderColour, sb.sliderBorderTrans);
        right = trackLeft;
    }
    // The text area, crossed by its diagonals.
    const int areaRight = right - 1, areaBottom = bottom - 1;
    c.DrawWideLine(left, top, areaRight, areaBottom, outline, 1, 0);
    c.DrawWideLine(left, areaBottom, areaRight, top, outline, 1, 0);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(areaRight),
            static_cast<float>(areaBottom)};
}

void AddTextDrawing(KindEntry& entry) {
    entry.draw = DrawStaticText;
    entry.drawMarks = DrawSymbolHandles;
}

void AddTextFieldDrawing(KindEntry& entry) {
    entry.draw = DrawTextField;
    entry.drawMarks = DrawSymbolHandles;
}

}  // namespace glim
