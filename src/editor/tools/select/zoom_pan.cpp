// The zoom and pan tools: they change how the stage is shown, never the movie.

#include "editor/commands/command_groups.h"
#include "editor/commands/fill_transform_commands.h"
#include "editor/state/stage_view.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_input.h"
#include "model/movie/stage_placement.h"

#include <algorithm>
#include <cstdlib>

namespace glim::editor {

namespace {

// Add 0.5 and truncate toward zero.
int RoundZoomHalfUp(double v) { return static_cast<int>(v + 0.5); }

// The clicked point in stage units.
PointF StagePointAt(const EditorContext& o, PointI p) {
    // Inverts view = origin + stage * zoom, then rounds to whole stage units. With the origin at
    // 100 and zoom 2, view x 205 gives 52.5 and so stage x 53. The result depends on the current
    // zoom and scroll, so callers must ask before they change either.
    const PointI origin = o.Stage().ViewOrigin();
    const double z = o.Stage().Zoom();
    return PointF{static_cast<float>(RoundZoomHalfUp((p.x - origin.x) / z)),
                  static_cast<float>(RoundZoomHalfUp((p.y - origin.y) / z))};
}

// The zoom with the stage placed as at the start (centred, no pan).
void ResetPlacement(EditorContext& o, float zoom) {
    o.Stage().SetZoom(zoom);
    o.Stage().SetScroll(0, 0);
}

// Gives back the tool, tracker and cursor a temporary tool stood in for.
void RestoreReturnTool(EditorContext& o, bool tracker) {
    // Tool, tracker and cursor go back before the tracker restarts, because the restart is decided
    // by the tracker restored here. With `tracker` false the current tracker stays as it is and is
    // still restarted if it is not 0.
    o.m_Tools.currentTool = static_cast<int>(o.Input().m_nReturnTool);
    if (tracker) o.m_Tools.currentTracker = static_cast<int>(o.Input().m_nReturnTracker);
    o.m_Tools.cursor = o.Input().m_nReturnCursor;
    // The tracker goes round the selection where the new zoom or scroll shows it; an empty
    // selection ends the tracker and the tool.
    if (o.m_Tools.currentTracker != 0) o.Commands().FillTransforms().RestartTracker();
}

}  // namespace

void PlaceStagePointAt(EditorContext& o, PointF stage, PointI at, float zoom) {
    // The controller keeps the zoom within its limits; the placement uses the zoom it kept.
    o.Stage().SetZoom(zoom);
    // Works out the view origin that puts `stage` at `at`. For stage x 50, zoom 2 and view x 300
    // that origin is 200.
    const double z = o.Stage().Zoom();
    const int ox = static_cast<int>(at.x - stage.x * z + 0.5);
    const int oy = static_cast<int>(at.y - stage.y * z + 0.5);
    // The scroll is zeroed so that ViewOrigin gives the centred origin at the new zoom; the scroll
    // is then the distance from there to the wanted origin. If the centred x is 120 and 200 is
    // wanted, the scroll becomes 80. Reading the origin without the reset would mix in the old
    // scroll.
    o.Stage().SetScroll(0, 0);
    const PointI centred = o.Stage().ViewOrigin();
    o.Stage().SetScroll(ox - centred.x, oy - centred.y);
}

void CZoomInTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    o.Input().Gesture().origin = o.Input().Gesture().last = PointI{x, y};
    // Taken before the zoom changes, as the click refers to the stage as it is shown now.
    const PointF s = StagePointAt(o, PointI{x, y});
    // Steps are whole numbers above 1, so 1 goes to 2 and 2 to 3. From 0.5 the zoom goes to 1
    // instead of 1.5, and there the stage is centred and the clicked point is not used.
    if (o.Stage().Zoom() >= 0.6f)
        PlaceStagePointAt(o, s, PointI{o.Stage().ViewWidth() / 2, o.Stage().ViewHeight() / 2}, o.Stage().Zoom() + 1.0f);
    else
        ResetPlacement(o, 1.0f);
    o.InvalidateView();
}

void CZoomOutTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    o.Input().Gesture().origin = o.Input().Gesture().last = PointI{x, y};
    const PointF s = StagePointAt(o, PointI{x, y});
    // Mirrors the zoom-in steps: 3 goes to 2, 2 to 1, and anything below 1.1 to 0.5, so the
    // subtraction can't reach zero or below.
    const float zoom = o.Stage().Zoom() >= 1.1f ? o.Stage().Zoom() - 1.0f : 0.5f;
    if (zoom == 1.0f)
        ResetPlacement(o, zoom);
    else
        PlaceStagePointAt(o, s, PointI{o.Stage().ViewWidth() / 2, o.Stage().ViewHeight() / 2}, zoom);
    o.InvalidateView();
}

void CZoomRectTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    o.Input().Gesture().origin = o.Input().Gesture().last = PointI{x, y};
    o.m_bMouseButtonDown = true;
}

void CZoomRectTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    // Moves count only between a press seen by this tool and its release, with the left button
    // still held. `last` is kept here because the release ignores its own coordinates and takes
    // the box from `origin` and `last`.
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    o.Input().Overlays().Set(CommandId(), {OverlayList::Band(o.Input().Gesture().origin, PointI{x, y})});
    o.Input().Gesture().last = PointI{x, y};
}

void CZoomRectTool::OnButtonUp(unsigned, int, int) {
    EditorContext& o = Owner();
    if (DoubleClickSwallowed() || !o.m_bMouseButtonDown) return;
    o.m_bMouseButtonDown = false;
    o.Input().Overlays().Clear(CommandId());
    const GestureState& g = o.Input().Gesture();
    const int left = std::min(g.origin.x, g.last.x), right = std::max(g.origin.x, g.last.x);
    const int top = std::min(g.origin.y, g.last.y), bottom = std::max(g.origin.y, g.last.y);
    // The box centre is converted while the old zoom still applies.
    const PointF centre = StagePointAt(o, PointI{(left + right) / 2, (top + bottom) / 2});
    // Whole-number factors by which the box fits the view; the minimum of 60 by 40 also keeps a
    // plain click from dividing by zero. A 200 by 100 box in an 800 by 600 view gives 4 and 6, and
    // the larger, 6, multiplies the current zoom.
    const int fx = o.Stage().ViewWidth() / std::max(right - left, 60);
    const int fy = o.Stage().ViewHeight() / std::max(bottom - top, 40);
    float zoom = static_cast<float>(static_cast<int>(static_cast<float>(std::max(fx, fy)) * o.Stage().Zoom()));
    // The cast drops fractions, so a factor of 1 at zoom 0.5 comes out as 0 and is raised to 0.5
    // here.
    if (zoom == 0.0f) zoom = 0.5f;
    if (zoom == 1.0f)
        ResetPlacement(o, zoom);
    else
        PlaceStagePointAt(o, centre, PointI{o.Stage().ViewWidth() / 2, o.Stage().ViewHeight() / 2}, zoom);
    RestoreReturnTool(o, false);
    o.InvalidateView();
}

void CPanTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    o.Input().Gesture().origin = o.Input().Gesture().last = PointI{x, y};
    // Each move computes the scroll from this start value and the press point, not from the
    // previous move, so skipped mouse events leave no drift.
    m_StartScroll = PointI{o.Stage().ScrollX(), o.Stage().ScrollY()};
    o.m_bMouseButtonDown = true;
}

void CPanTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    const PointI from = o.Input().Gesture().origin;
    o.Stage().SetScroll(m_StartScroll.x + x - from.x, m_StartScroll.y + y - from.y);
    o.Input().Gesture().last = PointI{x, y};
}

void CPanTool::OnButtonUp(unsigned, int, int) {
    EditorContext& o = Owner();
    if (DoubleClickSwallowed()) return;
    o.m_bMouseButtonDown = false;
    // Runs after the last scroll change, so the restarted tracker is placed for the final
    // position. Unlike the box zoom, this also brings back the tracker.
    RestoreReturnTool(o, true);
    o.InvalidateView();
}

}  // namespace glim::editor
