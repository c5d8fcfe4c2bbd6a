#include "kinds/group/group_draw.h"

#include "kinds/group/group.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

namespace {

BoundsMapping ViewMapping(PointI origin, float zoom) {
    return {.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}, .zoom = zoom};
}

void DrawGroup(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto& g = static_cast<CShapeGroup&>(state);
    if (!a.kinds) return;
    for (int i = 0; i < g.GetMemberCount(); ++i)
        if (ShapeByFrame* m = g.GetMember(i)) draw::DrawState(*a.kinds, *m, a);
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
    if (!g.IsSelected()) {
        // A group not selected shows the points of its members.
        if (!a.kinds) return;
        for (int i = 0; i < g.GetMemberCount(); ++i)
            if (const ShapeByFrame* m = g.GetMember(i)) draw::DrawMarks(*a.kinds, *m, a);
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
}

}  // namespace

void AddGroupDrawing(KindEntry& entry) {
    entry.draw = DrawGroup;
    entry.drawMarks = DrawGroupMarks;
}

}  // namespace glim
