/*
 * Carries out one step of moving the selected shapes, points or joints, first in the current key
 * frame and then, if the selection scope and the user allow it, in the others. The first step of a
 * gesture pushes an undo state, and later steps reuse it. Callers pass the whole distance since
 * the gesture began, not the change since the last step.
 */
#include "editor/tools/move_gesture.h"

#include "document/fun_doc.h"
#include "editor/commands/frame_range_command.h"
#include "editor/context/editor_context.h"
#include "editor/state/stage_view.h"
#include "editor/tools/tool_input.h"
#include "kinds/bones/bones_joints.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/selection/edit_settings.h"

namespace glim::editor {

namespace {

// Expects the frame's undo state to be pushed already, since the move is measured from it: totals
// of 3 and then 4 leave the selection 4 pixels away, not 7.
void MoveFrameFromPrevious(CKeyFrame& kf, PointI total, MoveTarget target, float zoom, CFunDoc& doc) {
    switch (target) {
        case MoveTarget::Shapes:
            kf.MoveFromPrevious(total.x, total.y, zoom, &doc);
            break;
        case MoveTarget::Points:
            frameops::PointSelectDragStep(kf, total.x, total.y, zoom);
            break;
        case MoveTarget::Joints:
            kf.MoveBonesFromPrevious(total.x, total.y, zoom);
            bones::MoveBoneShapeJointsFromPrevious(kf, total.x, total.y, zoom);
            break;
    }
}

}  // namespace

bool MoveSelectionStep(EditorContext& o, PointI total, MoveTarget target, bool others) {
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    CKeyFrame* current = o.CurrentKeyFrame();
    if (!movie || !current) return false;
    GestureState& g = o.Input().Gesture();
    const char* undoName = target == MoveTarget::Joints ? kMoveBonesUndoName : kMoveUndoName;
    const bool scoped = o.GetSelectionScope() != 0;
    if (!o.m_bMoveStatePushed) {
        g.group = scoped ? doc->NextObjectId() : 0;
        current->PushState(scoped ? 1 : 0, undoName, g.group, *doc);
        current->SumShapeValues(undoName);
        o.m_bMoveStatePushed = true;
        // A new gesture has pushed nothing in the other frames yet, whatever the last one did.
        g.othersPushed = false;
    }
    MoveFrameFromPrevious(*current, total, target, o.Stage().Zoom(), *doc);
    doc->SetModifiedFlag(true);
    o.InvalidateView();
    if (!others || !scoped || movie->GetKeyFrameCount() < 2) return true;

    FrameRangeState range;
    range.scope = o.GetSelectionScope();
    range.currentFrame = o.GetCurrentFrameIndex();
    range.askOtherFrames = o.m_bAskOtherFrames;
    range.edit = &o.Edit();
    range.resetScope = [&o] {
        o.Input().ResetSelectionScope();
        o.SetSelectionScope(0);
    };
    const bool go = ConfirmOtherFrames(*current, movie->GetKeyFrameCount(), range);
    // The range is a local copy, so the answer is stored back for the next step to see.
    o.m_bAskOtherFrames = range.askOtherFrames;
    if (!go) return true;
    // The other frames leave the instances of a symbol alone.
    EditSettings& ed = o.Edit();
    const bool allInstances = ed.editAllInstances;
    ed.editAllInstances = false;
    current->SetCurrentStateValue(g.group);
    for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = movie->GetKeyFrame(i);
        if (!kf || kf == current) continue;
        // Other frames get their state on the first step that reaches them. If that is the third
        // step, the total still carries them the full distance.
        if (!g.othersPushed) kf->PushState(1, undoName, g.group, *doc);
        MoveFrameFromPrevious(*kf, total, target, o.Stage().Zoom(), *doc);
    }
    g.othersPushed = true;
    // The settings are shared with the rest of the editor, so the flag must be put back after the
    // loop.
    ed.editAllInstances = allInstances;
    return true;
}

}  // namespace glim::editor
