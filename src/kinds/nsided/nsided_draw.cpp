// Drawing of n-sided states: the vertex shape's drawing, then the bones of the
// state's skeleton and the tapered line of an open, unfilled line with a line
// style; and the grey point markers.

#include "kinds/nsided/nsided_draw.h"

#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"

namespace glim {

namespace {

// While a tapered line is drawn the shape's bitmap is not its fill: the line
// takes the border colour alone.
class BitmapSetAside {
public:
    explicit BitmapSetAside(CShapeParent* parent) : m_pShape(dynamic_cast<NSidedShape*>(parent)) {
        if (m_pShape) std::swap(m_pBitmap, m_pShape->m_pShapeBitmap);
    }
    ~BitmapSetAside() {
        if (m_pShape) std::swap(m_pBitmap, m_pShape->m_pShapeBitmap);
    }
    BitmapSetAside(const BitmapSetAside&) = delete;
    BitmapSetAside& operator=(const BitmapSetAside&) = delete;

private:
    NSidedShape* m_pShape;
    CShapeBitmap* m_pBitmap = nullptr;
};

}  // namespace

void DrawTaperedLine(NSidedByFrame& s, const draw::StateDrawArgs& a) {
    const CShapeParent* parent = s.GetShapeParent();
    if (s.GetLineStyle() == 0 || !parent || parent->IsClosed() || a.outlineOnly || s.IsFilled()) return;
    if (s.BuildStrokeOutline() == 0 || s.GetStrokeOutlineCount() == 0) {
        s.ClearStrokeOutline();
        return;
    }
    // The outline is drawn as a filled shape of the line's colour, with the
    // state's place, effects and transparency, and no border of its own.
    // Only what the drawing reads is taken over: a whole copy would count the line's selection
    // as a selection change of the shape.
    ShapeWVByFrame line;
    line.SetShapeParent(s.GetShapeParent());
    line.SetGroupParent(s.GetGroupParent());
    line.SetMaskPartner(s.MaskPartner());
    line.m_Position = s.m_Position;
    line.m_Pivot = s.m_Pivot;
    line.m_nEffectFrame = s.m_nEffectFrame;
    line.m_nEasing = s.m_nEasing;
    line.m_bFilled = 1;
    line.m_BodyColor = s.GetBorderColor();
    line.m_nBodyTrans = s.GetBorderTrans();
    line.m_nBorderThickness = 0;
    // The outline's vertices go to the line state, which deletes them: the
    // stroke outline is empty again after every drawing.
    for (auto& v : s.StrokeOutline()) line.AddVertex(std::move(v));
    s.ClearStrokeOutline();
    BitmapSetAside aside(line.GetShapeParent());
    draw::DrawVertexShape(line, a);
}

void DrawNSidedState(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto* s = dynamic_cast<NSidedByFrame*>(&state);
    if (!s) {
        if (auto* wv = dynamic_cast<ShapeWVByFrame*>(&state)) draw::DrawVertexShape(*wv, a);
        return;
    }
    draw::DrawVertexShape(*s, a);
    if (const CSkeleton* skeleton = s->GetSkeleton(); skeleton && a.kinds) {
        for (int i = 0; i < skeleton->GetBoneStateCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneState(i)) draw::DrawState(*a.kinds, *bone, a);
    }
    if (a.canvas && s->IsEnabled()) DrawTaperedLine(*s, a);
}

void DrawNSidedMarks(const ShapeByFrame& state, const draw::MarkArgs& a) {
    const auto* wv = dynamic_cast<const ShapeWVByFrame*>(&state);
    if (!wv) return;
    draw::DrawVertexMarks(*wv, a);
    const auto* s = dynamic_cast<const NSidedByFrame*>(&state);
    if (s) draw::DrawSkeletonMarks(*s, a);
}

}  // namespace glim
