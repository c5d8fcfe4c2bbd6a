/*
 * Draws a small filled and framed square on each corner of a selected symbol instance's bounding
 * box, after testing whether handles are to be shown at all.
 */
#include "kinds/symbol/symbol_draw.h"

#include "kinds/symbol/symbol_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

void DrawSymbolHandles(const ShapeByFrame& state, const draw::MarkArgs& args) {
    const auto* s = dynamic_cast<const CSymbolByFrame*>(&state);
    const CShapeParent* parent = state.GetShapeParent();
    if (!s || !parent || !args.canvas || args.noDraw) return;
    if (!parent->m_bFlagD || !state.IsSelected()) return;
    // A mask that is being shown as a mask gets no handles.
    if (parent->IsMask() && parent->IsMaskShown()) return;
    const RectI box = state.Bounds(
        {.origin = PointF{static_cast<float>(args.origin.x), static_cast<float>(args.origin.y)}, .zoom = args.zoom});
    RasterCanvas& canvas = *args.canvas;
    canvas.SetLineWidth(1);
    canvas.SetColor(parent->m_bLocked ? MakeRgb(102, 102, 102) : args.pointColour);
    const HandleColour hc = s->GetHandleColour();
    // The square is centred on the corner: a handleSize of 3 gives a side of 2 * 3 + 1 = 7, from
    // c.x - 3 up to c.x + 4, where the frame's far edge is given.
    const int half = args.handleSize;
    const PointI corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (const PointI c : corners) {
        canvas.BlendRect(c.x - half, c.y - half, 2 * half + 1, 2 * half + 1, hc.red, hc.green, hc.blue, hc.alpha);
        canvas.FrameBox(c.x - half, c.y - half, c.x + half + 1, c.y + half + 1);
    }
}

}  // namespace glim
