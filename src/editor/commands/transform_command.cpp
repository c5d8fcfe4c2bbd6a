#include "editor/commands/transform_command.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"

namespace glim::editor {

void TransformCommand::Execute(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, bool& statePushed,
                               const SelectionBox& box) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (!current) return;
    if (!statePushed) {
        const bool others = state.scope != kScopeThisFrame;
        current->PushState(others ? 1 : 0, m_UndoName, others ? doc.NextObjectId() : 0, doc);
        current->SumShapeValues(m_UndoName);
        statePushed = true;
    }
    m_Step(*current, box);
}

int TransformCommand::ApplyToOtherFrames(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                         const ArrangeView& view, SelectionBox box, bool boxPerFrame) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (state.scope == kScopeThisFrame || !current) return 0;
    if (!ConfirmOtherFrames(*current, movie.GetKeyFrameCount(), state)) return 0;
    // The other frames leave the instances of a symbol alone.
    EditSettings none;
    EditSettings& ed = state.edit ? *state.edit : none;
    const bool allInstances = ed.editAllInstances;
    ed.editAllInstances = false;

    const float ox = static_cast<float>(view.origin.x), oy = static_cast<float>(view.origin.y);
    int skipped = 0;
    const int changed = PushInOtherFrames(movie, doc, *current, m_UndoName, doc.NextObjectId(), [&](CKeyFrame& kf) {
        if (boxPerFrame) {
            RectI r;
            const int any = view.pointMode ? kf.GetSelectedPointBounds(r, view.origin, view.zoom)
                                           : kf.GetSelectionBoundsAt(r, view.origin, view.zoom);
            // A box without width or height cannot be scaled by: that frame is left as it is.
            if (r.Width() == 0 || r.Height() == 0) {
                ++skipped;
                return true;
            }
            if (any) {
                box = {(static_cast<float>(r.left) - ox) / view.zoom, (static_cast<float>(r.right) - ox) / view.zoom,
                       (static_cast<float>(r.top) - oy) / view.zoom, (static_cast<float>(r.bottom) - oy) / view.zoom};
            }
        }
        m_Step(kf, box);
        return true;
    });
    ed.editAllInstances = allInstances;
    return changed - skipped;
}

}  // namespace glim::editor
