/*
 * Holds the groundwork for the on-canvas trackers: it gathers the editor's view, scope and
 * selection into the arguments of a transform command and keeps the state of one drag. Step
 * changes the current key frame during the drag, and CarryToOtherFrames gives the final numbers to
 * the rest of the scope. Both build a new command on every call, so what must last between calls
 * (mouse-down flag, gesture points, pushed undo state) lives in the editor context. The box is
 * kept in view pixels and turned into stage units by StageBox.
 */
#include "editor/tools/trackers/transform_tracker.h"

#include <cmath>

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

PointI TrackerStageOrigin(const EditorContext& owner) { return owner.Stage().ViewOrigin(); }

// The scope, frame index and question flag are copies, while `edit` and the reset callback still
// reach into `owner`, so the result must not outlive it.
FrameRangeState TrackerRangeState(EditorContext& owner) {
    FrameRangeState range;
    range.scope = owner.GetSelectionScope();
    range.currentFrame = owner.GetCurrentFrameIndex();
    range.askOtherFrames = owner.m_bAskOtherFrames;
    range.edit = &owner.Edit();
    range.resetScope = [&owner] { owner.Input().ResetSelectionScope(); };
    return range;
}

// A flag left set by an earlier gesture would make the first step here join that gesture's undo
// state.
TransformTracker::TransformTracker(int commandId, EditorContext& owner) : m_nCommandId(commandId), m_Owner(owner) {
    m_Owner.m_bMoveStatePushed = false;
}

void TransformTracker::OnKeyDown(unsigned key, unsigned, unsigned) {
    if (key == kTrackerEscape) m_Owner.PrepareForCommand(1, 0);
}

void TransformTracker::OnDoubleClick(unsigned, int, int) { m_bSkipNextButtonUp = 1; }

void TransformTracker::StartAtCentre(const RectI&, float, float) {}
void TransformTracker::Start(const RectI&) {}
void TransformTracker::Draw(RasterCanvas&) {}
void TransformTracker::SetRelativeCentre(float, float) {}

int TransformTracker::FrameCursor() const { return m_Owner.Commands().tools.cursor; }

CFunMovie* TransformTracker::Movie() const {
    CFunDoc* doc = m_Owner.Document();
    return doc ? doc->GetCurrentMovie() : nullptr;
}

CKeyFrame* TransformTracker::KeyFrame() const { return m_Owner.CurrentKeyFrame(); }

SelectionBox TransformTracker::StageBox() const { return StageBoxOf(Box(), TrackerStageOrigin(m_Owner), Zoom()); }

void TransformTracker::BeginDrag(int x, int y) {
    Anchor() = LastPoint() = PointI{x, y};
    m_Owner.m_bMouseButtonDown = true;
}

void TransformTracker::EndDrag(int x, int y) {
    m_Owner.m_bMouseButtonDown = false;
    Anchor() = LastPoint() = PointI{x, y};
    m_nCursor = FrameCursor();
}

// The skip flag is used up by one button up, so the release after that again depends on the
// mouse-down flag.
bool TransformTracker::ReleaseStarts() {
    if (m_bSkipNextButtonUp) {
        m_bSkipNextButtonUp = 0;
        return false;
    }
    return MouseDown();
}

TransformFrameView TransformTracker::FrameView() const {
    return TransformFrameView{TrackerStageOrigin(m_Owner), Zoom(), &m_Owner.Edit(), m_Owner.Document(),
                              PointsSelected()};
}

void TransformTracker::Step(TransformKind kind, const TransformParams& p, const SelectionBox& box) {
    CFunMovie* movie = Movie();
    if (!movie || !m_Owner.Document()) return;
    FrameRangeState range = TrackerRangeState(m_Owner);
    TransformCommand command = MakeTransformCommand(kind, p, FrameView());
    // The pushed flag belongs to the editor because this command dies at the end of the step; it
    // is what ties the steps of a drag to one undo state.
    command.Execute(*movie, *m_Owner.Document(), range, m_Owner.m_bMoveStatePushed, box);
    m_Owner.Document()->SetModifiedFlag(true);
    Redraw();
}

void TransformTracker::CarryToOtherFrames(TransformKind kind, const TransformParams& p) {
    CFunMovie* movie = Movie();
    if (!movie || !m_Owner.Document()) return;
    FrameRangeState range = TrackerRangeState(m_Owner);
    ArrangeView view;
    view.pointMode = PointsSelected();
    view.zoom = Zoom();
    view.origin = TrackerStageOrigin(m_Owner);
    TransformCommand command = MakeTransformCommand(kind, p, FrameView());
    command.ApplyToOtherFrames(*movie, *m_Owner.Document(), range, view, StageBox(), TransformUsesBox(kind));
    // `range` is a local copy, so the question flag has to be written back or its change would be
    // lost.
    m_Owner.m_bAskOtherFrames = range.askOtherFrames;
}

RectI TransformTracker::FreshBox(bool points) const {
    // Starts from the tracker's last box, which is returned unchanged when there is no key frame.
    RectI r{m_nBoxLeft, m_nBoxTop, m_nBoxRight, m_nBoxBottom};
    const CKeyFrame* kf = KeyFrame();
    if (!kf) return r;
    const PointI origin = TrackerStageOrigin(m_Owner);
    if (points)
        kf->GetSelectedPointBounds(r, origin, Zoom());
    else
        kf->GetSelectionBoundsAt(r, origin, Zoom());
    // Edge factors divide by the width and height, so a flat box is widened: left 40, right 40
    // becomes 40 to 41.
    if (r.right - r.left == 0) r.right = r.left + 1;
    if (r.bottom - r.top == 0) r.bottom = r.top + 1;
    return r;
}

void TransformTracker::SetBox(const RectI& r) {
    m_nBoxLeft = r.left;
    m_nBoxRight = r.right;
    m_nBoxTop = r.top;
    m_nBoxBottom = r.bottom;
}

void TransformTracker::TakeRememberedCentre() {
    ToolInput& input = m_Owner.Input();
    // The pending flag makes this a one-time handover; later calls leave the centre alone.
    if (!input.m_bTrackerPending) return;
    SetCentreX(input.m_fTrackerRefX);
    SetCentreY(input.m_fTrackerRefY);
    input.m_bTrackerPending = false;
    input.m_fTrackerRefX = 0.0f;
    input.m_fTrackerRefY = 0.0f;
}

}  // namespace glim::editor
