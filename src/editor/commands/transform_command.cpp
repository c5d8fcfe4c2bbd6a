/*
 * Applies a transform gesture to the current key frame step by step, then to the other key frames
 * of the scope. Execute pushes the undo state once and calls m_Step for each change. The two
 * ApplyToOtherFrames variants differ in how they measure a frame, in view pixels or in
 * floating-point stage units, and both hand their measure to CarryIntoOtherFrames, which walks the
 * frames.
 */
#include "editor/commands/transform_command.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"

namespace glim::editor {

SelectionBox StageBoxOf(const RectI& r, PointI origin, float zoom) {
    const float ox = static_cast<float>(origin.x), oy = static_cast<float>(origin.y);
    // The values follow SelectionBox's field order: left, right, top, bottom. With origin.x 10 and
    // zoom 2, pixels 110 to 210 become 50 to 100. The zoom must not be 0.
    return {(static_cast<float>(r.left) - ox) / zoom, (static_cast<float>(r.right) - ox) / zoom,
            (static_cast<float>(r.top) - oy) / zoom, (static_cast<float>(r.bottom) - oy) / zoom};
}

void TransformCommand::Execute(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, bool& statePushed,
                               const SelectionBox& box) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (!current) return;
    // The undo state has to be pushed before m_Step alters the shapes. A missing key frame returns
    // earlier with the flag untouched, so a later step can still push.
    if (!statePushed) {
        const bool others = state.scope != kScopeThisFrame;
        current->PushState(others ? 1 : 0, m_UndoName, others ? doc.NextObjectId() : 0, doc);
        current->SumShapeValues(m_UndoName);
        statePushed = true;
    }
    m_Step(*current, box);
}

int TransformCommand::CarryIntoOtherFrames(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                           SelectionBox box, const Measure& measure) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (state.scope == kScopeThisFrame || !current) return 0;
    if (!ConfirmOtherFrames(*current, movie.GetKeyFrameCount(), state)) return 0;
    // The other frames leave the instances of a symbol alone.
    EditSettings none;
    // When state.edit is null, the local `none` takes the writes, so the code below needs no null
    // test.
    EditSettings& ed = state.edit ? *state.edit : none;
    const bool allInstances = ed.editAllInstances;
    // Off during the walk and put back after it; a return added in between would have to restore
    // it too.
    ed.editAllInstances = false;

    int changed = 0;
    // The lambda holds `box` by reference, so each measured box replaces the last. With three
    // other frames, one of them zero wide, two are stepped and the result is 2.
    PushInOtherFrames(movie, doc, *current, m_UndoName, doc.NextObjectId(), [&](CKeyFrame& kf) {
        // A frame whose selection has no extent is left as it is; the others go on.
        if (measure && !measure(kf, box)) return true;
        m_Step(kf, box);
        ++changed;
        return true;
    });
    ed.editAllInstances = allInstances;
    return changed;
}

int TransformCommand::ApplyToOtherFrames(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                         const ArrangeView& view, SelectionBox box, bool boxPerFrame) {
    Measure measure;
    // Without boxPerFrame the measure stays an empty function, and the walk steps every frame with
    // the gesture's box.
    if (boxPerFrame)
        measure = [&view](const CKeyFrame& kf, SelectionBox& b) {
            RectI r;
            const int any = view.pointMode ? kf.GetSelectedPointBounds(r, view.origin, view.zoom)
                                           : kf.GetSelectionBoundsAt(r, view.origin, view.zoom);
            // Returns before `b` is assigned, so a skipped frame leaves the shared box as it was.
            if (r.Width() == 0 || r.Height() == 0) return false;
            if (any) b = StageBoxOf(r, view.origin, view.zoom);
            return true;
        };
    return CarryIntoOtherFrames(movie, doc, state, box, measure);
}

int TransformCommand::ApplyToOtherFramesFromNumeric(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                                    const ArrangeView& view, SelectionBox box, bool boxPerFrame) {
    Measure measure;
    if (boxPerFrame)
        measure = [&view](const CKeyFrame& kf, SelectionBox& b) {
            // Stage units straight away: the selection at unit scale from the origin.
            FrameBounds f;
            // view.zoom and view.origin play no part here, so the result doesn't depend on how the
            // stage is shown. A selection from 10.2 to 10.6 keeps its width of 0.4.
            const int any =
                view.pointMode ? kf.GetSelectedPointBoundsF(f, {0, 0}, 1.0f) : kf.GetSelectionBoundsF(f, {0, 0});
            if (f.left == f.right || f.top == f.bottom) return false;
            if (any) b = {f.left, f.right, f.top, f.bottom};
            return true;
        };
    return CarryIntoOtherFrames(movie, doc, state, box, measure);
}

}  // namespace glim::editor
