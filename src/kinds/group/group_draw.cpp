#include "kinds/group/group_draw.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kinds/group/group.h"
#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"
#include "model/shape/skeleton.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

namespace {

BoundsMapping ViewMapping(PointI origin, float zoom) {
    return {.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}, .zoom = zoom};
}

enum EffectValue { kZoom, kFactorX, kFactorY, kSkew0, kSkew1 };

// The values not given, from the effects of the group's parent at the group's key frame;
// true when they change the group (the skew terms are then set, 0 where their own hooks did
// nothing).
bool CompleteEffectValues(const CShapeGroup& g, float (&v)[5]) {
    const CShapeParent* p = g.GetShapeParent();
    if (!p) return false;
    const int seg = g.m_nEffectFrame, count = p->m_nEffectBase;
    const auto& transitions = p->Effects(EffectList::Transitions);
    const auto& spins = p->Effects(EffectList::SpinRotate);
    bool changed = false;
    if (v[kZoom] == kUnsetFloat) {
        float z = 1.0f;
        for (const auto& e : transitions)
            if (e) e->ApplyScaleFactor(seg, 0, count, 0, &z);
        if (z != 1.0f) {
            v[kZoom] = z;
            changed = true;
        }
    }
    // A spin's factor and a rotate's multiply; the skew terms scale by the spin's alone.
    float spinFactor[2] = {1.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float& slot = v[axis == 0 ? kFactorX : kFactorY];
        float spin = 1.0f, rotate = 1.0f;
        for (const auto& e : spins) {
            if (!e || (!e->IsSpin() && !e->IsRotate())) continue;
            float* target = e->IsSpin() ? &spin : &rotate;
            if (axis == 0)
                e->ScaleXFactor(seg, 0, count, 0, target);
            else
                e->ScaleYFactor(seg, 0, count, 0, target);
        }
        spinFactor[axis] = spin;
        if (slot == kUnsetFloat && spin * rotate != 1.0f) {
            slot = spin * rotate;
            changed = true;
        }
    }
    if (v[kSkew0] == kUnsetFloat || v[kSkew1] == kUnsetFloat) {
        float k[2] = {0.0f, 0.0f};
        bool applied = false;
        for (const auto& e : spins) {
            if (!e) continue;
            applied = e->RotateSkew0Factor(seg, 0, count, 0, &k[0]) != 0 || applied;
            applied = e->RotateSkew1Factor(seg, 0, count, 0, &k[1]) != 0 || applied;
        }
        if (applied) {
            if (v[kSkew0] == kUnsetFloat) v[kSkew0] = k[0] * spinFactor[0];
            if (v[kSkew1] == kUnsetFloat) v[kSkew1] = k[1] * spinFactor[1];
            changed = true;
        }
    }
    return changed;
}

// The offset the transition effects of the group's parent give at its key frame (stage
// pixels); none unless one of them is positive.
PointI EffectOffset(const CShapeGroup& g) {
    const CShapeParent* p = g.GetShapeParent();
    if (!p) return {};
    int dx = 0, dy = 0;
    for (const auto& e : p->Effects(EffectList::Transitions))
        if (e) e->ApplyOffset(g.m_nEffectFrame, 0, p->m_nEffectBase, 0, &dx, &dy);
    return dx > 0 || dy > 0 ? PointI{dx, dy} : PointI{};
}

// The members' drawing with the group's effect values: they turn and scale about the centre
// of the group's bounds (stage units), after the caller's own matrix, and move by the offset.
draw::StateDrawArgs MemberArgs(const CShapeGroup& g, const draw::StateDrawArgs& a) {
    float v[5];
    std::copy(std::begin(a.effects), std::end(a.effects), v);
    const bool given = std::any_of(std::begin(v), std::end(v), [](float x) { return x != kUnsetFloat; });
    draw::StateDrawArgs m = a;
    // The members work out their own effects; the group's are applied here.
    std::fill(std::begin(m.effects), std::end(m.effects), kUnsetFloat);
    const PointI offset = EffectOffset(g);
    m.origin = {a.origin.x + draw::Trunc(std::floor(offset.x * a.zoom + 0.5f)),
                a.origin.y + draw::Trunc(std::floor(offset.y * a.zoom + 0.5f))};
    if (!CompleteEffectValues(g, v) && !given) return m;
    auto valueOr = [&v](EffectValue i, float unset) { return v[i] == kUnsetFloat ? unset : v[i]; };
    const float z = valueOr(kZoom, 1.0f);
    const AffineF effect{z * valueOr(kFactorX, 1.0f),
                         z * valueOr(kSkew0, 0.0f),
                         z * valueOr(kSkew1, 0.0f),
                         z * valueOr(kFactorY, 1.0f),
                         0.0f,
                         0.0f};
    const RectI box = g.Bounds();
    const PointF centre{static_cast<float>(box.left + box.right) / 2.0f,
                        static_cast<float>(box.top + box.bottom) / 2.0f};
    m.matrix = a.matrix * effect;
    m.centreShift = {a.centreShift.x - centre.x, a.centreShift.y - centre.y};
    // The centre itself stays where the caller would draw it.
    const PointF back = a.matrix.ApplyLinear(centre);
    m.origin = {m.origin.x + draw::Trunc(std::floor(back.x * a.zoom + 0.5f)),
                m.origin.y + draw::Trunc(std::floor(back.y * a.zoom + 0.5f))};
    return m;
}

void DrawGroup(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto& g = static_cast<CShapeGroup&>(state);
    if (!a.kinds) return;
    const draw::StateDrawArgs memberArgs = MemberArgs(g, a);
    // In a frame each member is drawn with its own mask link; as a mask, the members only fill
    // the mask grid.
    draw::FrameDrawer* frame = a.maskPass ? nullptr : a.frame;
    for (int i = 0; i < g.GetMemberCount(); ++i) {
        ShapeByFrame* m = g.GetMember(i);
        if (!m) continue;
        if (frame)
            frame->DrawWithMask(*m, memberArgs);
        else
            draw::DrawState(*a.kinds, *m, memberArgs);
    }
    // The bones of the group's skeleton, unscaled and without the effects.
    if (const CSkeleton* skeleton = g.GetSkeleton()) {
        draw::StateDrawArgs plain = a;
        plain.matrix = AffineF{};
        plain.centreShift = {};
        std::fill(std::begin(plain.effects), std::end(plain.effects), kUnsetFloat);
        for (int i = 0; i < skeleton->GetBoneStateCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneState(i)) draw::DrawState(*a.kinds, *bone, plain);
    }
    // The effects given to the group as a whole are marked around all of it.
    const CShapeParent* parent = g.GetShapeParent();
    if (a.noMarks || a.maskPass || !parent || !a.canvas) return;
    const RectI box = g.Bounds(ViewMapping(a.origin, a.zoom));
    const int margin = draw::Trunc(a.zoom * 4.0);
    if (parent->HasMotionScript() || parent->Has3dEffect() || parent->HasFilter() || parent->GetBlendMode() > 1)
        draw::DrawDashedRect(*a.canvas, box, margin, render::Rgb(150, 130, 255));
    else if (parent->HasTransition() || parent->HasSpinRotate())
        draw::DrawDashedRect(*a.canvas, box, margin, render::Rgb(0, 155, 70));
}

void DrawGroupMarks(const ShapeByFrame& state, const draw::MarkArgs& a) {
    const auto& g = static_cast<const CShapeGroup&>(state);
    const CShapeParent* parent = g.GetShapeParent();
    if (!a.canvas || !g.IsEnabled() || a.noDraw || !parent) return;
    // A mask drawn only into the mask grid shows no points either.
    if (parent->IsMask() && parent->IsMaskShown()) return;
    if (!g.IsSelected() || a.showAll) {
        // A group not selected, or asked to show every point, shows the points of its members.
        if (!a.kinds) return;
        for (int i = 0; i < g.GetMemberCount(); ++i)
            if (const ShapeByFrame* m = g.GetMember(i)) draw::DrawMarks(*a.kinds, *m, a);
        draw::DrawSkeletonMarks(g, a);
        return;
    }
    // Four corner handles: white blended in, then outlined.
    RasterCanvas& c = *a.canvas;
    const RectI r = g.Bounds(ViewMapping(a.origin, a.zoom));
    const ColorRef outline = g.IsLocked() ? render::Rgb(102, 102, 102) : a.pointColour;
    const int h = draw::GetScaledHandleSize(a.handleSize, a.zoom);
    const PointI corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    const int red = render::RedOf(outline), green = render::GreenOf(outline), blue = render::BlueOf(outline);
    c.SetLineWidth(1);
    for (PointI p : corners) {
        c.BlendRect(p.x - h, p.y - h, 2 * h + 1, 2 * h + 1, CShapeGroup::kHandleRed, CShapeGroup::kHandleGreen,
                    CShapeGroup::kHandleBlue, CShapeGroup::kHandleAlpha);
        c.DrawLine(p.x - h, p.y - h, p.x + h, p.y - h, red, green, blue);
        c.DrawLine(p.x + h, p.y - h, p.x + h, p.y + h, red, green, blue);
        c.DrawLine(p.x + h, p.y + h, p.x - h, p.y + h, red, green, blue);
        c.DrawLine(p.x - h, p.y + h, p.x - h, p.y - h, red, green, blue);
    }
    draw::DrawSkeletonMarks(g, a);
}

}  // namespace

void AddGroupDrawing(KindEntry& entry) {
    entry.draw = DrawGroup;
    entry.drawMarks = DrawGroupMarks;
}

}  // namespace glim
