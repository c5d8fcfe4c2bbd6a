#pragma once
// The mouse on the stage of a frame controller's view, through the view's dispatch, as a user's
// presses, drags and releases reach it.

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/stage_view.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_input.h"
#include "geom/point.h"

namespace glim::test {

// A point of the stage in view pixels; the stage stays in its place while a symbol is edited.
inline PointI ViewPointOfStage(const editor::EditorContext& controller, const CFunDoc& doc, int x, int y) {
    PointI o{};
    controller.Stage().WorkspaceOrigin(controller.Stage().ViewWidth(), controller.Stage().ViewHeight(), o.x, o.y);
    const PointI s = doc.GetStageOffset();
    const float z = controller.Stage().Zoom();
    return {o.x + static_cast<int>(static_cast<float>(x + s.x) * z),
            o.y + static_cast<int>(static_cast<float>(y + s.y) * z)};
}

// Press, moves with the button held, release; the drag delay passes after the press.
inline void DragOnStage(editor::EditorContext& controller, platform::ScriptedHost& host, const CFunDoc& doc,
                        PointI from, PointI to, int steps = 6) {
    const PointI a = ViewPointOfStage(controller, doc, from.x, from.y);
    const PointI b = ViewPointOfStage(controller, doc, to.x, to.y);
    controller.Input().ViewButtonDown(editor::kMkLButton, a.x, a.y);
    host.FireAllTimers();
    for (int s = 1; s <= steps; ++s)
        controller.Input().ViewMouseMove(editor::kMkLButton, a.x + (b.x - a.x) * s / steps,
                                         a.y + (b.y - a.y) * s / steps);
    controller.Input().ViewButtonUp(0, b.x, b.y);
}

// Press and release at one point.
inline void ClickOnStage(editor::EditorContext& controller, const CFunDoc& doc, PointI at) {
    const PointI a = ViewPointOfStage(controller, doc, at.x, at.y);
    controller.Input().ViewButtonDown(editor::kMkLButton, a.x, a.y);
    controller.Input().ViewButtonUp(0, a.x, a.y);
}

}  // namespace glim::test
