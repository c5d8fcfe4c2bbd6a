// Key frames added and deleted from the Frames menu, with their frame-level undo: Undo first
// takes back the last Delete Frame or add-frame command, then steps back in the current key
// frame. The deleted key frames wait in the window's own buffer, apart from the frame clipboard,
// so that a copy of frames is never pasted by Undo.

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/movie_commands.h"
#include "editor/controller/frame_stages.h"
#include "editor/controller/history_list_windows.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/history_list.h"
#include "editor/keyframes/frame_walks.h"
#include "model/movie/frame_state.h"

#include <algorithm>
#include <utility>

namespace glim::editor {

namespace {

inline constexpr const char* kNoDeleteAllFrames = "Not allowed to delete all the frames.";
inline constexpr const char* kDeleteFramesQuestion = "Are you sure you want to delete frame(s)?";

// Both the enabled test and the run path ask this, so an id added here also needs its copy or
// blank and its place decoded in RunFrameEditCommand.
bool IsAddFrameCommand(int id) {
    return id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_COPY || id == cmd::ID_ADD_BLANK_TO_END ||
           id == cmd::ID_ADD_BLANK;
}

// The current scene's key frames [start, end) of the movie being edited; a nested movie has no
// scenes.
void SwapSceneBounds(const CFunDoc& doc, const CFunMovie& movie, int& start, int& end) {
    // The clamps keep 0 <= start <= end <= count even when the document's scene bounds run past
    // the key frames: a scene 4 to 9 in a movie of 6 gives [4, 6), and one starting at 8 gives the
    // empty [6, 6).
    const int count = movie.GetKeyFrameCount();
    const bool main = &movie == doc.GetMainMovie();
    start = main ? std::clamp(doc.GetCurrentSceneStart(), 0, count) : 0;
    end = main ? std::clamp(doc.GetCurrentSceneEnd(), start, count) : count;
}

}  // namespace

// Tells whether the first or last key frame of the current scene leaves a command free to act: a
// missing edge frame answers true, while one selected in the tree answers false, as do a running
// preview, a symbol state and a busy window.
bool MainWindowController::CanUseSceneEdgeFrame(bool last) const {
    const CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    int start = 0, end = 0;
    SwapSceneBounds(*m_pDoc, *movie, start, end);
    const CKeyFrame* edge = movie->GetKeyFrame(last ? end - 1 : start);
    if (!edge) return true;
    return !edge->IsTreeSelected() && !IsPlaying() && !IsSymbolState() && !m_bBusy;
}

// The document's movie command does the reordering; the code around it only finds the shown key
// frame again and refreshes the score. A refused move returns before the marks or the current
// frame are touched.
bool MainWindowController::SwapMarkedFrames(bool right) {
    PrepareForCommand(1, 1);
    CFunMovie& movie = *m_pDoc->GetCurrentMovie();
    // Held by pointer, since the index may name another key frame once the order has changed.
    CKeyFrame* current = movie.GetKeyFrame(m_nCurrentFrame);
    if (!ExecuteMovieCommand(*m_pDoc, right ? cmd::ID_MOVE_FRAMES_LATER : cmd::ID_MOVE_FRAMES_EARLIER)) return false;
    // The key frame the editor showed stays current wherever it went.
    int start = 0, end = 0;
    SwapSceneBounds(*m_pDoc, movie, start, end);
    int index = -1;
    for (int i = start; i < end; ++i)
        if (movie.GetKeyFrame(i) == current) index = i;
    Score().MarkShapeRows();
    Score().MarkEffectRows();
    Score().MarkActionRows();
    // A key frame not found between the scene's bounds leaves index at -1, which becomes key frame
    // 0.
    GoToKeyFrame(std::max(index, 0));
    return true;
}

// True when a frame-level edit is pending or the current key frame has a state to step back to.
// The const_cast is needed because PendingFrameListEdit may drop an outdated frame edit, so even a
// query can clear the undo buffer.
bool MainWindowController::CanUndoNow() const {
    const CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    const int index = std::min(m_nCurrentFrame, movie->GetKeyFrameCount() - 1);
    return const_cast<MainWindowController*>(this)->PendingFrameListEdit() != FrameListEdit::None ||
           movie->CanUndoFrame(index);
}

bool MainWindowController::CanRedoNow() const {
    const CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    return movie && movie->CanRedoFrame(std::min(m_nCurrentFrame, movie->GetKeyFrameCount() - 1));
}

// Has to name the same ids that FrameEditCommandEnabled answers for; an id listed only here would
// get nullopt there and never run.
std::vector<int> FrameEditStageIds() {
    return {cmd::ID_ADD_COPY_TO_END,  cmd::ID_ADD_COPY,         cmd::ID_ADD_BLANK_TO_END,  cmd::ID_ADD_BLANK,
            cmd::ID_DELETE_FRAME,     cmd::ID_EDIT_UNDO,        cmd::ID_EDIT_REDO,         cmd::ID_UNDO_HISTORY,
            cmd::ID_REDO_HISTORY,     cmd::ID_FORCE_THIS_FRAME, cmd::ID_FRAMES_RENUMBERED, cmd::ID_MOVE_FRAMES_EARLIER,
            cmd::ID_MOVE_FRAMES_LATER};
}

// Three answers: nullopt for an id outside the family, otherwise whether the command rules allow
// it now.
std::optional<bool> MainWindowController::FrameEditCommandEnabled(int id) const {
    if (IsAddFrameCommand(id)) return RuleAllows(id);
    switch (id) {
        case cmd::ID_DELETE_FRAME:
        case cmd::ID_EDIT_UNDO:
        case cmd::ID_EDIT_REDO:
        case cmd::ID_UNDO_HISTORY:
        case cmd::ID_REDO_HISTORY:
        case cmd::ID_FORCE_THIS_FRAME:
        case cmd::ID_FRAMES_RENUMBERED:
        case cmd::ID_MOVE_FRAMES_EARLIER:
        case cmd::ID_MOVE_FRAMES_LATER:
            return RuleAllows(id);
        default:
            return std::nullopt;
    }
}

// Returns nullopt for a foreign id, false for a command refused, cancelled or failed, and true for
// one carried out. Undo and Redo leave the switch by break to share the tail that works on the
// current key frame.
std::optional<bool> MainWindowController::RunFrameEditCommand(int id) {
    const std::optional<bool> enabled = FrameEditCommandEnabled(id);
    if (!enabled) return std::nullopt;
    // Handled ahead of the playing and enabled tests, so the scope can be reset even while those
    // would refuse a command.
    if (id == cmd::ID_FORCE_THIS_FRAME) {
        // An impossible scope, so that the reset always posts This Frame.
        m_nFrameScope = 9999;
        ResetSelectionScope();
        return true;
    }
    if (IsPlaying() || !*enabled) return false;
    CFunMovie& movie = *m_pDoc->GetCurrentMovie();

    if (IsAddFrameCommand(id)) {
        const bool copy = id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_COPY;
        const bool toEnd = id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_BLANK_TO_END;
        // The tracker must be remembered before PrepareForCommand, which clears it; RestoreTracker
        // brings it back once the copy is shown. A blank key frame ends both the tracker and point
        // mode, a copy leaves point mode on.
        if (copy) RememberTracker();
        PrepareForCommand(1, copy ? 0 : 1);
        const int n = copy ? m_pDoc->AddCopyOfFrame(m_nCurrentFrame, toEnd ? 1 : 0)
                           : m_pDoc->InsertKeyFrameAfter(m_nCurrentFrame, toEnd ? 1 : 0);
        if (n < 0) return false;
        Navigation().ResizeNavRange(1);
        GoToKeyFrame(n);
        // Set only after GoToKeyFrame, which resets an operation of 5 to 0: set earlier, the
        // addition could not be undone. For the same reason, going to another key frame later
        // gives up the undo of an addition.
        m_nAddedFrameIndex = n;
        m_nLastFrameOp = 5;
        // The score's rows gain the new key frame's column now, not at the next edit.
        Score().MarkShapeRows();
        Score().MarkEffectRows();
        Panes().RefreshPane(PaneWindow::KeyFrameList);
        Panes().RefreshPane(PaneWindow::MovieOverview);
        // Taken last, when the new key frame is in place, so that the marks count it too.
        MarkFrameEdit();
        m_pDoc->SetModifiedFlag(true);
        if (copy) RestoreTracker();
        return true;
    }

    switch (id) {
        case cmd::ID_MOVE_FRAMES_EARLIER:
        case cmd::ID_MOVE_FRAMES_LATER:
            return SwapMarkedFrames(id == cmd::ID_MOVE_FRAMES_LATER);
        case cmd::ID_FRAMES_RENUMBERED:
            // The key frames' names carry their numbers.
            Panes().RefreshPane(PaneWindow::KeyFrameList);
            Panes().RefreshPane(PaneWindow::MovieOverview);
            return true;
        case cmd::ID_EDIT_UNDO:
            PrepareForCommand(1, 1);
            // False means no frame-level edit was pending, and the undo goes on to the current key
            // frame's own states.
            if (UndoFrameEdit()) return true;
            break;
        case cmd::ID_EDIT_REDO:
            PrepareForCommand(1, 1);
            break;
        case cmd::ID_UNDO_HISTORY:
        case cmd::ID_REDO_HISTORY:
            return ShowHistoryList(id == cmd::ID_UNDO_HISTORY);
        case cmd::ID_DELETE_FRAME: {
            PrepareForCommand(1, 1);
            const int n = movie.GetKeyFrameCount();
            if (n <= 0) return false;
            // The marked key frames go; with none marked, the current one.
            std::vector<CKeyFrame*> doomed;
            for (int i = 0; i < n; ++i)
                if (walks::IsMarked(movie.GetKeyFrame(i))) doomed.push_back(movie.GetKeyFrame(i));
            if (doomed.empty()) doomed.push_back(movie.GetKeyFrame(m_nCurrentFrame));
            // Only a top-level key frame that is not doomed counts as a survivor: with three
            // top-level key frames all marked, the deletion is refused even if other, nested ones
            // would remain.
            bool keepsOne = false;
            for (int i = 0; i < n; ++i) {
                CKeyFrame* kf = movie.GetKeyFrame(i);
                if (walks::IsTopLevel(kf) && std::find(doomed.begin(), doomed.end(), kf) == doomed.end())
                    keepsOne = true;
            }
            platform::Host& host = platform::GetHost();
            if (!keepsOne) {
                host.Message(kNoDeleteAllFrames, platform::MB_OK);
                return false;
            }
            // Asked before anything changes, so a No also keeps the undo of an earlier deletion.
            if (host.Question(kDeleteFramesQuestion) != platform::IDYES) return false;
            DiscardFrameEditUndo();
            m_nLastShapeOp = 0;
            m_nLastFrameOp = 0;
            // Looked up while the key frames are still in the movie; UndoFrameEdit starts
            // inserting at this index.
            m_nFrameClipIndex = movie.FindKeyFrameIndex(doomed.front());
            std::vector<std::unique_ptr<CKeyFrame>> taken;
            int topLevel = 0;
            for (CKeyFrame* kf : doomed) {
                kf->DiscardOtherStates();
                if (walks::IsTopLevel(kf)) ++topLevel;
            }
            // Removal runs from the last to the first, and each notification comes before its
            // removal, while the index can still be found. The taken list is therefore in reverse
            // order and is turned round again when it is moved to the undo buffer.
            for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
                (*it)->DeselectInTree();
                movie.NotifyFramesDeleted(movie.FindKeyFrameIndex(*it));
                taken.push_back(movie.RemoveKeyFrame(*it));
            }
            // The navigation range counts top-level key frames only, so nested ones that went
            // along are left out.
            Navigation().ResizeNavRange(-topLevel);
            // The shapes of the deleted frames stay in the movie while Undo can bring them back.
            // The frames went from the current scene, which stays current.
            const int target = Navigation().KeepInCurrentScene(
                walks::TopLevelAtOrBelow(movie, std::min(movie.GetKeyFrameCount(), m_nCurrentFrame + 1) - 1));
            GoToKeyFrame(std::max(target, 0));
            // Filled only after the navigation and right before MarkFrameEdit: if
            // FrameEditStillUndoable ran with a full buffer and no matching marks, it would throw
            // the deleted key frames away.
            for (auto it = taken.rbegin(); it != taken.rend(); ++it) m_FrameUndo.push_back(std::move(*it));
            m_pFrameUndoMovie = &movie;
            // 4 stands for a deletion and 5 for an addition. GoToKeyFrame resets only 5, so a
            // deletion stays undoable after moving to another key frame.
            m_nLastFrameOp = 4;
            MarkFrameEdit();
            m_pDoc->SetModifiedFlag(true);
            return true;
        }
        default:
            return false;
    }
    // Undo and Redo in the current key frame.
    bool handled = false;
    const bool done = ExecuteEditingCommand(id, handled);
    UpdateSelectionFlags();
    Changed();
    return done;
}

// Takes back the pending addition or deletion as a whole; false tells the caller there was none.
// Undo and a row chosen in the history list both come here.
bool MainWindowController::UndoFrameEdit() {
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    // True here can also mean that nothing is pending, which is why the buffer is still tested for
    // being empty further down.
    if (!FrameEditStillUndoable()) return false;
    m_pDoc->RecordUserAction("Undo frame edit");
    if (m_nLastFrameOp == 5) {
        m_nLastFrameOp = 0;
        if (CKeyFrame* added = movie->GetKeyFrame(m_nAddedFrameIndex);
            added && m_nAddedFrameIndex < movie->GetKeyFrameCount()) {
            // The movie is told while the key frame still has its index. The removed key frame is
            // then owned by a local and destroyed at the end of the block, so the addition cannot
            // be redone.
            movie->NotifyFramesDeleted(m_nAddedFrameIndex);
            std::unique_ptr<CKeyFrame> gone = movie->RemoveKeyFrame(added);
            Navigation().ResizeNavRange(-1);
        }
        // A frame added at the end of a scene leaves its place to the next scene's first frame:
        // the undo stays in the scene the frame was added to.
        const int target = Navigation().KeepInCurrentScene(
            walks::TopLevelAtOrBelow(*movie, std::min(movie->GetKeyFrameCount(), m_nCurrentFrame + 1) - 1));
        if (target >= 0) GoToKeyFrame(target);
        m_pDoc->SetModifiedFlag(true);
        return true;
    }
    if (m_FrameUndo.empty()) return false;
    // The upper limit is the count itself, not the last index, so that key frames deleted from the
    // end can be appended.
    int at = std::clamp(m_nFrameClipIndex, 0, movie->GetKeyFrameCount());
    // Emptied before the first insertion, so the buffer never holds key frames that are already
    // back in the movie.
    std::vector<std::unique_ptr<CKeyFrame>> frames = std::exchange(m_FrameUndo, {});
    m_pFrameUndoMovie = nullptr;
    int topLevel = 0;
    // The key frames go in side by side in their stored order: with key frames 2 and 3 deleted,
    // the index starts at 2 and they land at 2 and 3. Unlike a removal, an insertion is notified
    // afterwards, when the index names the new key frame.
    for (auto& kf : frames) {
        if (walks::IsTopLevel(kf.get())) ++topLevel;
        movie->InsertKeyFrameAt(at, std::move(kf));
        movie->NotifyFramesInserted(at);
        ++at;
    }
    Navigation().ResizeNavRange(topLevel);
    m_nLastFrameOp = 0;
    GoToKeyFrame(m_nCurrentFrame);
    m_pDoc->SetModifiedFlag(true);
    return true;
}

// Not a plain query: an outdated edit is discarded first, so the answer describes what
// UndoFrameEdit could still take back. An addition takes precedence over a filled deletion buffer.
FrameListEdit MainWindowController::PendingFrameListEdit() {
    // A key frame's later edit has given the frame edit up.
    FrameEditStillUndoable();
    if (m_nLastFrameOp == 5) return FrameListEdit::Added;
    return m_FrameUndo.empty() ? FrameListEdit::None : FrameListEdit::Edit;
}

bool MainWindowController::ShowHistoryList(bool undo) {
    // Closes both lists, so that a second Undo History shows one list, made again.
    PrepareForCommand(1, 1);
    if (OpenHistoryList(undo) || !historyLists) return false;
    // Slot 1 holds the undo list and slot 0 the redo list. The slot owns the list, which must be
    // stored before the window is given a reference to it.
    auto& slot = m_pHistoryLists[undo ? 1 : 0];
    slot =
        std::make_unique<HistoryList>(*this, undo, BuildHistoryRows(CurrentKeyFrame(), undo, PendingFrameListEdit()));
    historyLists->ShowHistoryList(*slot);
    return true;
}

// The slot is emptied before onClose runs, so a nested call to close the same list finds nothing
// and does no harm.
void MainWindowController::CloseHistoryList(bool undo) {
    std::unique_ptr<HistoryList> list = std::move(m_pHistoryLists[undo ? 1 : 0]);
    if (list && list->onClose) list->onClose();
}

void MainWindowController::ChooseHistoryRow(bool undo, int row) {
    // The list leaves first: the steps below may close lists themselves.
    std::unique_ptr<HistoryList> list = std::move(m_pHistoryLists[undo ? 1 : 0]);
    if (!list) return;
    if (list->onClose) list->onClose();
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    if (!movie || IsPlaying()) return;
    // An edit made while the list stayed open may have dropped the states its rows name: those
    // rows are not followed.
    const HistoryRows now = BuildHistoryRows(CurrentKeyFrame(), undo, PendingFrameListEdit());
    // The sizes are compared first because std::equal with three iterators reads as many rows from
    // the second list as the first one has.
    if (now.rows.size() != list->Rows().rows.size() ||
        !std::equal(now.rows.begin(), now.rows.end(), list->Rows().rows.begin(),
                    [](const HistoryRow& a, const HistoryRow& b) {
                        return a.state == b.state && a.frameEditMarker == b.frameEditMarker;
                    }))
        return;
    // The callback lets the movie hand a frame-level step back to UndoFrameEdit; redo has no such
    // step.
    if (undo)
        movie->UndoFromHistory(now.rows, row, [this] { UndoFrameEdit(); });
    else
        movie->RedoFromHistory(now.rows, row);
    m_pDoc->SetModifiedFlag(true);
    UpdateSelectionFlags();
    Panes().RefreshPane(PaneWindow::ShapeList);
    Panes().RefreshPane(PaneWindow::MovieOverview);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW | platform::REFRESH_SCORE | platform::REFRESH_TOOLBARS);
    Changed();
}

// Frees the deleted key frames for good and forgets the marks. An operation code other than 4 or 5
// is left alone.
void MainWindowController::DiscardFrameEditUndo() {
    if (m_nLastFrameOp == 4 || m_nLastFrameOp == 5) m_nLastFrameOp = 0;
    m_FrameUndo.clear();
    m_pFrameUndoMovie = nullptr;
    m_FrameUndoMarks.clear();
}

// Records the last state of each key frame in order, with null for a missing one so that positions
// still match. FrameEditStillUndoable compares against these pointers to notice a later edit.
void MainWindowController::MarkFrameEdit() {
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    m_pFrameUndoMovie = movie;
    m_FrameUndoMarks.clear();
    for (int i = 0; movie && i < movie->GetKeyFrameCount(); ++i)
        m_FrameUndoMarks.push_back(movie->GetKeyFrame(i) ? movie->GetKeyFrame(i)->GetLastState() : nullptr);
}

// With nothing pending it answers true. Otherwise the movie, the number of key frames and each
// last state must equal the marks: after a deletion leaving 4 key frames, a fifth added by another
// path, or a new state in one of the 4, drops the pending undo.
bool MainWindowController::FrameEditStillUndoable() {
    if (m_nLastFrameOp != 4 && m_nLastFrameOp != 5 && m_FrameUndo.empty()) return true;
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    bool same =
        movie && movie == m_pFrameUndoMovie && movie->GetKeyFrameCount() == static_cast<int>(m_FrameUndoMarks.size());
    for (int i = 0; same && i < movie->GetKeyFrameCount(); ++i)
        same = (movie->GetKeyFrame(i) ? movie->GetKeyFrame(i)->GetLastState() : nullptr) ==
               m_FrameUndoMarks[static_cast<std::size_t>(i)];
    if (!same) DiscardFrameEditUndo();
    return same;
}

}  // namespace glim::editor
