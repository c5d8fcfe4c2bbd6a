// Undo and redo over the whole movie: local states step one key frame, global
// states step every key frame that took part in the action.

#include <algorithm>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim {

namespace {

// A key frame that the undone global action appended. When the operation
// marked the frames it appended, exactly those; otherwise a frame whose history
// began with that action and that holds nothing (no shape, action, sound or label).
bool IsAppendedByAction(const CKeyFrame& kf, int value, bool marked) {
    // Asked after the frames have stepped back, so the counts describe what is left. A frame that
    // still holds a shape stays, even with the mark.
    if (kf.GetShapeCount() > 0) return false;
    if (marked) return kf.m_nAppendedByValue == value;
    // Position 1 is where the action's state lies when the history began with it; a frame edited
    // earlier has that state further along and is kept.
    if (kf.FindStateWithValue(value) != 1) return false;
    if (kf.GetActionCount() > 0 || kf.GetSoundCount() > 0) return false;
    return kf.m_strName.empty();
}

}  // namespace

// Frame k decides the reach: a current state of kind 0 is local and steps that frame alone, while
// another kind sends its value to every frame. The request is recorded before k is looked up, so
// one for a frame that does not exist is recorded too.
void CFunMovie::Undo(int k) {
    if (!m_pDocument) return;
    m_pDocument->RecordUserAction("Undo");
    CKeyFrame* kf = GetKeyFrame(k);
    if (!kf) return;
    if (kf->GetCurrentStateKind() == 0) {
        kf->Undo(1, *m_pDocument);
        return;
    }
    // Read before the loop, because the loop also steps kf and its current state is then a
    // different one.
    const int value = kf->GetCurrentStateValue();
    for (auto& frame : m_KeyFrames) {
        if (frame) frame->UndoToValue(value);
    }
    // When the last frame still holds shapes, the tidying is skipped and the histories stay as
    // they are.
    CKeyFrame* last = GetKeyFrame(GetKeyFrameCount() - 1);
    if (last && last->GetShapeCount() > 0) return;
    TidyAfterGlobalUndo(value);
}

// Runs after the frames have stepped back and needs m_pDocument set, which Undo has tested. It
// picks the appended frames, drops the histories, trims the frames and then brings the scene
// counts back in line with the frame list.
void CFunMovie::TidyAfterGlobalUndo(int value) {
    // Only the frames the undone action appended go; which they are must be
    // decided before their histories are discarded.
    const bool marked = std::find(m_MarkingActions.begin(), m_MarkingActions.end(), value) != m_MarkingActions.end() ||
                        std::any_of(m_KeyFrames.begin(), m_KeyFrames.end(),
                                    [value](const auto& f) { return f && f->m_nAppendedByValue == value; });
    // An action listed in m_MarkingActions counts as marked even if no frame carries its value;
    // then nothing is picked, and the looser test by history is not used.
    std::vector<CKeyFrame*> appended;
    for (auto& frame : m_KeyFrames) {
        if (frame && IsAppendedByAction(*frame, value, marked)) appended.push_back(frame.get());
    }
    auto isAppended = [&](const CKeyFrame* f) {
        return std::find(appended.begin(), appended.end(), f) != appended.end();
    };

    for (auto& frame : m_KeyFrames) {
        if (frame) frame->DiscardOtherStates();
    }

    SceneList* scenes = m_pDocument->GetScenes();
    const bool useScenes = scenes && scenes->ScenesActive();
    if (useScenes && scenes->GetSceneCount() > 1) {
        int start = 0;
        for (int s = 0; s < scenes->GetSceneCount(); ++s) {
            CScene* scene = scenes->GetScene(s);
            int count = scene->GetFrameCount();
            // Scenes are consecutive runs of the frame list. The bounds keep a negative count from
            // moving the end backwards and a count that is too large from running past the list.
            int end = std::min(start + std::max(count, 0), GetKeyFrameCount());
            // Goes backwards so that an erase does not shift the indexes still to visit, and
            // leaves each scene its last remaining frame. With scenes of 3 and 4 frames and frames
            // 2, 5 and 6 appended, the first scene shrinks to 2, the second then starts at 2, and
            // it loses its last two frames, leaving 2 and 2.
            for (int i = end - 1; i >= start && count > 1; --i) {
                CKeyFrame* f = m_KeyFrames[static_cast<std::size_t>(i)].get();
                if (!f || !isAppended(f)) break;
                m_KeyFrames.erase(m_KeyFrames.begin() + i);
                --count;
                --end;
            }
            scene->SetFrameCount(count);
            start = end;
        }
    } else {
        // Empty slots at the end are dropped along with appended frames here, whereas in the scene
        // branch an empty slot stops the trimming.
        while (!m_KeyFrames.empty()) {
            CKeyFrame* f = m_KeyFrames.back().get();
            if (f && !isAppended(f)) break;
            m_KeyFrames.pop_back();
        }
    }
    // The movie keeps at least one key frame.
    if (m_KeyFrames.empty()) AppendNewKeyFrame();

    if (useScenes) {
        if (scenes->GetSceneCount() == 1) {
            scenes->GetScene(0)->SetFrameCount(GetKeyFrameCount());
        } else {
            int others = 0;
            for (int s = 0; s < scenes->GetSceneCount(); ++s) {
                if (s != scenes->GetCurrentScene()) others += scenes->GetScene(s)->GetFrameCount();
            }
            // The current scene takes up the difference so that the counts add up to the list:
            // with 10 frames and 7 in the other scenes it gets 3. A result of 0 or less leaves its
            // count alone.
            const int rest = GetKeyFrameCount() - others;
            if (rest > 0 && scenes->GetScene(scenes->GetCurrentScene())) {
                scenes->GetScene(scenes->GetCurrentScene())->SetFrameCount(rest);
            }
        }
    }
    MarkFramesChanged();
    m_pDocument->OnKeyFramesTidied(*this);
}

// Mirrors Undo, but the state after the current one decides between a local and a global step.
void CFunMovie::Redo(int k) {
    if (!m_pDocument) return;
    m_pDocument->RecordUserAction("Redo");
    CKeyFrame* kf = GetKeyFrame(k);
    if (!kf) return;
    if (kf->GetNextStateKind() != 0) {
        // The global action to redo is the one of the state after the current one.
        const int value = kf->GetNextStateValue();
        for (auto& frame : m_KeyFrames) {
            if (frame) frame->RedoToValue(value);
        }
        return;
    }
    kf->Redo(1, *m_pDocument);
}

void CFunMovie::UndoFromHistory(const std::vector<HistoryRow>& rows, int selected,
                                const std::function<void()>& undoFrameEdit) {
    if (!m_pDocument || rows.empty()) return;
    // Must follow the test for empty rows, since clamp needs an upper bound not below 0. With 5
    // rows, a selection of 9 becomes 4.
    selected = std::clamp(selected, 0, static_cast<int>(rows.size()) - 1);
    bool localSteps = true;
    for (int r = selected; r >= 0; --r) {
        const HistoryRow& row = rows[static_cast<std::size_t>(r)];
        // A row without a state is no step of a key frame: it runs the callback if marked for it,
        // and also rules out the closing local step.
        if (!row.state) {
            localSteps = false;
            if (row.frameEditMarker && undoFrameEdit) undoFrameEdit();
            continue;
        }
        if (row.state->m_nKind == 0) continue;
        // The selected row is itself global, so the loop below already steps the current frame by
        // selected + 1.
        if (r == selected) localSteps = false;
        for (auto& frame : m_KeyFrames) {
            // Frames with a shorter history step back as far as they can.
            if (frame && frame->CanUndo()) frame->Undo(r + 1, *m_pDocument);
        }
        break;
    }
    if (localSteps) {
        CKeyFrame* kf = GetCurrentKeyFrame();
        if (kf && kf->CanUndo()) kf->Undo(selected + 1, *m_pDocument);
    }
}

void CFunMovie::RedoFromHistory(const std::vector<HistoryRow>& rows, int selected) {
    if (!m_pDocument || rows.empty()) return;
    selected = std::clamp(selected, 0, static_cast<int>(rows.size()) - 1);
    bool localSteps = true;
    for (int r = selected; r >= 0; --r) {
        const HistoryRow& row = rows[static_cast<std::size_t>(r)];
        // Rows without a state are passed over like local ones and, unlike in UndoFromHistory, do
        // not rule out the closing local step.
        if (!row.state || row.state->m_nKind == 0) continue;
        if (r == selected) localSteps = false;
        for (auto& frame : m_KeyFrames) {
            if (frame && frame->CanRedo()) frame->Redo(r + 1, *m_pDocument);
        }
        break;
    }
    if (localSteps) {
        CKeyFrame* kf = GetCurrentKeyFrame();
        if (kf && kf->CanRedo()) kf->Redo(selected + 1, *m_pDocument);
    }
}

// An index out of range or an empty slot gives false, so callers need not check first.
bool CFunMovie::CanUndoFrame(int index) const {
    if (index < 0 || index >= GetKeyFrameCount()) return 0;
    CKeyFrame* kf = m_KeyFrames[static_cast<std::size_t>(index)].get();
    return kf ? kf->CanUndo() : 0;
}

bool CFunMovie::CanRedoFrame(int index) const {
    if (index < 0 || index >= GetKeyFrameCount()) return 0;
    CKeyFrame* kf = m_KeyFrames[static_cast<std::size_t>(index)].get();
    return kf ? kf->CanRedo() : 0;
}

}  // namespace glim
