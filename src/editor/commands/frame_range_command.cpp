/*
 * Applies one change to the current key frame and, when the scope reaches further, to the other
 * key frames. Execute records and changes the current frame first, then ConfirmOtherFrames decides
 * whether PushInOtherFrames carries the change on. The states of one run share a group number
 * drawn from the document.
 */
#include "editor/commands/frame_range_command.h"

#include "base/host/host.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"

namespace glim::editor {

bool ConfirmOtherFrames(CKeyFrame& current, int keyFrameCount, FrameRangeState& state) {
    if (!state.askOtherFrames || keyFrameCount < 2) return true;
    // Cleared before the question, so either answer keeps later commands from asking again.
    state.askOtherFrames = false;
    if (platform::GetHost().Question(kChangeOtherFramesQuestion) == platform::IDYES) return true;
    if (state.resetScope) state.resetScope();
    // The change stays in this frame, undone on its own.
    current.SetCurrentStateKind(0);
    return false;
}

int PushInOtherFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame& current, const std::string& undoName, int group,
                      const std::function<bool(CKeyFrame&)>& each) {
    current.SetCurrentStateValue(group);
    int changed = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf == &current) continue;
        kf->PushState(1, undoName, group, doc);
        // The state is pushed before the frame is handed over, so a refusing frame keeps its state
        // but isn't counted.
        if (!each(*kf)) break;
        ++changed;
    }
    return changed;
}

int FrameRangeCommand::Execute(CFunMovie& movie, MovieContext& doc, FrameRangeState& state) {
    const int count = movie.GetKeyFrameCount();
    if (count == 0) return 0;
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (!current) return 0;
    const bool others = state.scope != kScopeThisFrame;
    const int group = doc.NextObjectId();
    m_nResult = 0;
    if (state.edit) BeginInstanceEditOperation(*state.edit);

    // A change to this frame alone gets kind 0 and group 0.
    current->PushState(others ? 1 : 0, m_UndoName, others ? group : 0, doc);
    current->SumShapeValues(m_UndoName);
    m_Apply(*current, m_nResult);
    if (!others) return 1;

    // The current frame is already changed here, so No still counts one.
    if (!ConfirmOtherFrames(*current, count, state)) return 1;
    return 1 + PushInOtherFrames(movie, doc, *current, m_UndoName, group, [this](CKeyFrame& kf) {
               m_Apply(kf, m_nResult);
               return true;
           });
}

}  // namespace glim::editor
