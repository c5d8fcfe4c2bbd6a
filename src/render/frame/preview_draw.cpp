/*
 * Works out where and how large a key frame, a single shape or a storyboard cell appears in a
 * small picture, then draws it there. The placement functions only do arithmetic: they return an
 * origin and a scale, and a point p lands at origin + p * scale. The two preview functions take
 * such a placement and share one template, which sends the states through a single FrameDrawer so
 * that masks come before what they mask. FillViewGrid stands apart: it paints a frame's shapes and
 * bones into a grid, not a canvas.
 */
#include "render/frame/preview_draw.h"

#include <algorithm>
#include <cmath>

#include "base/memory/byte_buffer.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "render/frame/frame_draw.h"

namespace glim::draw {

PreviewPlacement FittedPlacement(int w, int h, int movieW, int movieH, bool mainMovie, PointI nestedOffset,
                                 PointI repositionOffset) {
    // The smaller ratio wins so that both sides fit: a 638 by 406 movie in a 319 by 406 view gets
    // min(0.5, 1) = 0.5 and origin (0, 101).
    const float sx = static_cast<float>(w) / static_cast<float>(std::max(movieW, 1));
    const float sy = static_cast<float>(h) / static_cast<float>(std::max(movieH, 1));
    const float s = sy < sx ? sy : sx;
    int ox = Trunc((w - 638.0 * s) / 2), oy = Trunc((h - 406.0 * s) / 2);
    if (!mainMovie) {
        // The offsets are in movie units, hence scaled before they join the pixel origin.
        ox += Trunc(static_cast<double>(nestedOffset.x + repositionOffset.x) * s);
        oy += Trunc(static_cast<double>(nestedOffset.y + repositionOffset.y) * s);
    }
    return {{ox, oy}, s};
}

PreviewPlacement FittedBoxPlacement(int w, int h, int bw, int bh) {
    const int boxW = std::max(1, Trunc(bw * 1.2)), boxH = std::max(1, Trunc(bh * 1.2));
    const float sx = static_cast<float>(w) / boxW, sy = static_cast<float>(h) / boxH;
    float s = sy < sx ? sy : sx;
    if (s > 1.0f) s = 1.0f;
    // The box's own position is not taken: point (0, 0) of the drawing lands in the middle of the
    // view.
    return {{Trunc(w * 0.5), Trunc(h * 0.5)}, s};
}

// Fits b into 80% of the view and centres it. With a 100 by 100 view, b from (10, 20) to (50, 40)
// and enlarge set, the scale is min(2, 4) = 2 and the origin (-10, -10), so b covers x 10 to 90.
PreviewPlacement AreaPlacement(int w, int h, const RectI& b, bool enlarge) {
    const int qw = Trunc(w * 0.8), qh = Trunc(h * 0.8);
    const int bw = std::max(1, b.right - b.left), bh = std::max(1, b.bottom - b.top);
    const float sw = static_cast<float>(qw) / bw, sh = static_cast<float>(qh) / bh;
    float s = sh < sw ? sh : sw;
    if (!enlarge && s > 1.0f) s = 1.0f;
    const int ox = Trunc(-b.left * static_cast<double>(s) + (w - s * bw) / 2.0);
    const int oy = Trunc(-b.top * static_cast<double>(s) + (h - s * bh) / 2.0);
    return {{ox, oy}, s};
}

PreviewPlacement GridCellPlacement(int w, int n, int i, int j, const RectI& b, bool enlarge) {
    // Cells are square, sized from the width alone; the division drops the remainder.
    const int c = w / std::max(n, 1);
    PreviewPlacement p = AreaPlacement(c, c, b, enlarge);
    p.origin = {i * c + p.origin.x, j * c + p.origin.y};
    return p;
}

StoryboardCell StoryboardCellPlacement(int w, int n, int i, int j, int gx, int gy, float s, const RectI& r,
                                       PointI view) {
    n = std::max(n, 1);
    const int cw = Trunc(r.Width() * s + 0.5), ch = Trunc(r.Height() * s + 0.5);
    double ox = Trunc((view.x - r.left) * s + 0.5) + i * cw;
    int oy = Trunc((view.y - r.top) * s + 0.5) + j * ch;
    // Spare width per column, half of it put before the first. With w 600, n 3, cw 180 and gx 11
    // it is 10, so columns start 190 apart.
    const double p = static_cast<double>(w - n * (cw + gx - 1)) / n;
    const int x = Trunc(ox + p * 0.5 + i * p);
    oy += j * gy + 5;
    StoryboardCell cell;
    cell.placement = {{x, oy}, s};
    // Takes the view shift back out, giving the stage's own corner.
    const int left = Trunc((r.left - view.x) * s + 0.5) + x, top = Trunc((r.top - view.y) * s + 0.5) + oy;
    cell.stage = {left, top, left + cw, top + ch};
    return cell;
}

namespace {

// The background, then `count` states (`stateAt(i)`; null ones are skipped, `frame` is the key
// frame they belong to, or null) at the placement.
template <class StateAt>
void DrawPreviewStates(const PreviewPlacement& at, const PreviewDrawArgs& a, const CKeyFrame* frame, int count,
                       StateAt stateAt) {
    if (!a.canvas) return;
    // The background is filled even when there are no kinds to draw with.
    if (a.background) a.canvas->Fill(*a.background);
    if (!a.kinds) return;
    FrameDrawer drawer(*a.kinds);
    drawer.BeginFrame(frame);
    DrawExtent extent;
    StateDrawArgs s;
    s.canvas = a.canvas;
    s.grid = a.grid;
    s.edgeFlag = a.antiAlias ? 1 : 0;
    s.outlineOnly = a.wireFrame;
    s.origin = at.origin;
    s.zoom = at.scale;
    s.extent = &extent;
    for (int i = 0; i < count; ++i) {
        ShapeByFrame* state = stateAt(i);
        if (!state) continue;
        // Restarted so that one state's bounds do not run into the next's.
        extent.Clear();
        drawer.DrawWithMask(*state, s);
    }
}

}  // namespace

void DrawKeyFramePreview(CKeyFrame& frame, const PreviewPlacement& at, const PreviewDrawArgs& a) {
    DrawPreviewStates(at, a, &frame, frame.GetShapeCount(), [&frame](int i) { return frame.GetShape(i); });
}

PreviewPlacement ShapePreviewPlacement(int w, int h, const RectI& b) {
    const int bw = std::max(b.right - b.left, 5), bh = std::max(b.bottom - b.top, 5);
    const float s =
        0.7f * std::min(static_cast<float>(w) / static_cast<float>(bw), static_cast<float>(h) / static_cast<float>(bh));
    // round() here adds a half and truncates toward zero, also for negative values.
    const auto half = [](double v) { return Trunc(v + 0.5); };
    const int ox = half(0.15 * w) - half(static_cast<double>(s) * b.left) + Trunc((w - bw * s) / 2.0 * 0.5);
    const int oy = half(0.15 * h) - half(static_cast<double>(s) * b.top) + Trunc((h - bh * s) / 2.0 * 0.5);
    return {{ox, oy}, s};
}

void DrawShapePreview(ShapeByFrame& shape, const PreviewPlacement& at, const PreviewDrawArgs& a) {
    // With no key frame given, a grouped shape's mask fills the grid alone.
    DrawPreviewStates(at, a, nullptr, 1, [&shape](int) { return &shape; });
}

void DrawStoryboardStage(RasterCanvas& c, const RectI& st, int gx) {
    c.SetLineWidth(1);
    c.SetColor(0);
    c.FrameRect(st);
    const ColorRef grey = 0xCCCCCC;
    c.FillRect({st.right, st.top + 2, st.right + gx, st.bottom + 2}, grey);
    c.FillRect({st.left + 2, st.bottom, st.right + 2, st.bottom + gx}, grey);
}

void FillViewGrid(const KindRegistry& kinds, CKeyFrame& frame, app::ByteGrid& grid, int width, int height,
                  PointI viewOrigin) {
    if (width <= 0 || height <= 0) return;
    grid.EnsureSize(width, height);
    grid.Clear();
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (ShapeByFrame* s = frame.GetShape(i)) PaintToGrid(kinds, *s, grid, viewOrigin);
    // A second pass, so bones are painted after every shape.
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (ShapeByFrame* s = frame.GetShape(i))
            if (ShapeBones* bones = s->Bones()) bones->PaintBonesToGrid(grid, viewOrigin);
}

}  // namespace glim::draw
