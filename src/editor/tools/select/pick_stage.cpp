// The colour and gradient pick tools, and the tool that drags the stage to a new place.

#include "editor/tools/select/select_tools.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <cstdlib>

namespace glim::editor {

void CColorPickTool::OnButtonDown(unsigned, int x, int y) {
    FrameController& o = Owner();
    GestureState& g = o.Gesture();
    if (!g.pickActive || !g.pick) return;
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf || kf->GetShapeCount() == 0) return;
    const PointI origin = o.ViewOrigin();
    const float mx = static_cast<float>(x - origin.x) / o.Zoom(), my = static_cast<float>(y - origin.y) / o.Zoom();
    // The topmost shape that shows and holds the point answers.
    for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsShown() || !s->ContainsPoint(mx, my)) continue;
        PickResult result;
        if (CommandId() == CGradientPickTool::kCommandId) {
            result.gradient = s->GetGradient();
        } else if (s->GetGradient() || (s->GetShapeParent() && s->GetShapeParent()->GetBitmap())) {
            // A gradient or an image fill: the colour of the pixel under the point, when it can be read.
            if (!g.readPixel) return;
            const std::optional<ColorRef> pixel = g.readPixel(PointI{x, y});
            if (!pixel) return;
            result.colour = *pixel;
        } else {
            result.colour = s->GetBodyColor();
            result.transparency = s->GetBodyTrans();
        }
        g.pick(result);
        return;
    }
}

void CRepositionStageTool::OnButtonDown(unsigned, int x, int y) {
    FrameController& o = Owner();
    GestureState& g = o.Gesture();
    g.origin = g.last = PointI{x, y};
    m_StartOffset = g.stageOffset;
    m_StartScroll = PointI{o.ScrollX(), o.ScrollY()};
    o.m_bMouseButtonDown = true;
}

void CRepositionStageTool::OnMouseMove(unsigned flags, int x, int y) {
    FrameController& o = Owner();
    GestureState& g = o.Gesture();
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    const int dx = x - g.origin.x, dy = y - g.origin.y;
    const float z = o.Zoom();
    g.stageOffset = PointI{m_StartOffset.x + static_cast<int>(static_cast<float>(dx) / z),
                           m_StartOffset.y + static_cast<int>(static_cast<float>(dy) / z)};
    // Away from zoom 1 the stage follows the mouse; at zoom 1 it is placed from the workspace.
    if (z <= 0.99f || z >= 1.01f)
        o.SetScroll(m_StartScroll.x + dx, m_StartScroll.y + dy);
    else
        o.SetScroll(0, 0);
    o.InvalidateView();
    g.last = PointI{x, y};
}

void CRepositionStageTool::OnButtonUp(unsigned, int, int) {
    FrameController& o = Owner();
    if (DoubleClickSwallowed()) return;
    o.m_bMouseButtonDown = false;
    o.Gesture().frameCursor = 0;
    o.m_Tools.currentTool = 0;
    o.m_Tools.cursor = 0;
    // With no tool current the select tool of the target and scope comes back.
    o.PrepareForCommand(0, 0);
    o.InvalidateView();
}

}  // namespace glim::editor
