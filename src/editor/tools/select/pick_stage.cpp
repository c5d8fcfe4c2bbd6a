// The colour and gradient pick tools, and the tool that drags the stage to a new place.

#include "editor/state/stage_view.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_input.h"
#include "model/movie/key_frame.h"
#include "model/shape/paint_ops.h"
#include "model/shape/shape_by_frame.h"

#include <optional>
#include <string>

namespace glim::editor {

namespace {

// The view's pixels, as the window reads them, for the eyedropper over an image fill.
class ViewPixels : public paint::PaintContext {
public:
    explicit ViewPixels(const GestureState& g) : m_Gesture(g) {}
    void ShowMessage(const std::string&) override {}
    bool ReadPixel(PointI p, ColorRef& colour) override {
        const std::optional<ColorRef> pixel = m_Gesture.readPixel ? m_Gesture.readPixel(p) : std::nullopt;
        if (pixel) colour = *pixel;
        return pixel.has_value();
    }

private:
    const GestureState& m_Gesture;
};

}  // namespace

void CColorPickTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    if (!g.pickActive || !g.pick) return;
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf || kf->GetShapeCount() == 0) return;
    const PointI origin = o.Stage().ViewOrigin();
    const PointF at{static_cast<float>(x - origin.x) / o.Stage().Zoom(),
                    static_cast<float>(y - origin.y) / o.Stage().Zoom()};
    ViewPixels pixels(g);
    // The topmost editable shape that holds the point answers.
    for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        PickResult result;
        if (CommandId() == cmd::ID_PICK_GRADIENT) {
            if (!paint::EditGradientAt(*s, at, result.gradient)) continue;
        } else {
            std::optional<paint::PickedColour> picked;
            if (!paint::PickColorAt(*s, at, PointI{x, y}, picked, pixels)) continue;
            // An image's pixel that cannot be read leaves the requester as it was.
            if (!picked) return;
            result.colour = picked->colour;
            result.transparency = picked->trans;
        }
        g.pick(result);
        return;
    }
}

void CRepositionStageTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    g.origin = g.last = PointI{x, y};
    m_StartOffset = o.Stage().stageOffset;
    m_StartScroll = PointI{o.Stage().ScrollX(), o.Stage().ScrollY()};
    m_StartOrigin = o.Stage().ViewOrigin();
    o.m_bMouseButtonDown = true;
}

void CRepositionStageTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    const int dx = x - g.origin.x, dy = y - g.origin.y;
    const float z = o.Stage().Zoom();
    // The offset is kept in stage units; the view places the stage by it.
    o.Stage().stageOffset = PointI{m_StartOffset.x + static_cast<int>(static_cast<float>(dx) / z),
                                   m_StartOffset.y + static_cast<int>(static_cast<float>(dy) / z)};
    if (z <= 0.99f || z >= 1.01f) {
        // Away from zoom 1 the stage follows the mouse to the pixel: the pan makes up what the
        // offset's truncation leaves out.
        o.Stage().SetScroll(m_StartScroll.x, m_StartScroll.y);
        const PointI placed = o.Stage().ViewOrigin();
        o.Stage().SetScroll(m_StartScroll.x + m_StartOrigin.x + dx - placed.x,
                            m_StartScroll.y + m_StartOrigin.y + dy - placed.y);
    } else {
        // At zoom 1 the stage is placed from the workspace and the offset alone.
        o.Stage().SetScroll(0, 0);
    }
    o.InvalidateView();
    g.last = PointI{x, y};
}

void CRepositionStageTool::OnButtonUp(unsigned, int, int) {
    EditorContext& o = Owner();
    if (DoubleClickSwallowed()) return;
    o.m_bMouseButtonDown = false;
    o.Input().Gesture().frameCursor = 0;
    o.m_Tools.currentTool = 0;
    o.m_Tools.cursor = 0;
    // With no tool current the select tool of the target and scope comes back.
    o.PrepareForCommand(0, 0);
    o.InvalidateView();
}

}  // namespace glim::editor
