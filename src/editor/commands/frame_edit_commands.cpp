// Key frames added and deleted from the Frames menu, with their frame-level undo, and the Undo and
// Redo History lists.

#include "editor/commands/frame_edit_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/history_list.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/history_list_windows.h"
#include "editor/state/key_frame_navigation.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_panes.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "model/movie/frame_state.h"

#include <algorithm>
#include <utility>

namespace glim::editor {

namespace {

inline constexpr const char* kNoDeleteAllFrames = "Not allowed to delete all the frames.";
inline constexpr const char* kDeleteFramesQuestion = "Are you sure you want to delete frame(s)?";

bool IsAddFrameCommand(int id) {
    return id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_COPY || id == cmd::ID_ADD_BLANK_TO_END ||
           id == cmd::ID_ADD_BLANK;
}

// The current scene's key frames [start, end) of the movie being edited; a nested movie has no
// scenes.
void SwapSceneBounds(const CFunDoc& doc, const CFunMovie& movie, int& start, int& end) {
    const int count = movie.GetKeyFrameCount();
    const bool main = &movie == doc.GetMainMovie();
    // Both bounds are forced into the movie's range with end never below start: with 10 key
    // frames, a scene from 4 to 15 becomes [4, 10). The loops over the scene can then index
    // without further checks.
    start = main ? std::clamp(doc.GetCurrentSceneStart(), 0, count) : 0;
    end = main ? std::clamp(doc.GetCurrentSceneEnd(), start, count) : count;
}

}  // namespace

FrameEditCommands::FrameEditCommands(EditorContext& frame) : m_Frame(frame) {}

FrameEditCommands::~FrameEditCommands() = default;

void FrameEditCommands::Register(CommandRegistry& registry) {
    registry.Handle(
        {cmd::ID_ADD_COPY_TO_END, cmd::ID_ADD_COPY, cmd::ID_ADD_BLANK_TO_END, cmd::ID_ADD_BLANK, cmd::ID_DELETE_FRAME,
         cmd::ID_EDIT_UNDO, cmd::ID_EDIT_REDO, cmd::ID_UNDO_HISTORY, cmd::ID_REDO_HISTORY, cmd::ID_FORCE_THIS_FRAME,
         cmd::ID_FRAMES_RENUMBERED, cmd::ID_MOVE_FRAMES_EARLIER, cmd::ID_MOVE_FRAMES_LATER},
        *this);
}

void FrameEditCommands::ListHooks(const std::function<void(int commandId, bool set)>& list) const {
    list(cmd::ID_UNDO_HISTORY, historyLists != nullptr);
    list(cmd::ID_REDO_HISTORY, historyLists != nullptr);
}

// Tells whether the first or, with last set, the final key frame of the current scene is free to
// use: not marked, and with no preview, symbol editing or busy state in the way. A missing edge
// frame does not block.
bool FrameEditCommands::CanUseSceneEdgeFrame(bool last) const {
    const CFunDoc* doc = m_Frame.Document();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    int start = 0, end = 0;
    SwapSceneBounds(*doc, *movie, start, end);
    const CKeyFrame* edge = movie->GetKeyFrame(last ? end - 1 : start);
    if (!edge) return true;
    return !edge->IsTreeSelected() && !m_Frame.Preview().IsPlaying() && !m_Frame.IsSymbolState() && !m_Frame.m_bBusy;
}

bool FrameEditCommands::SwapMarkedFrames(bool right) {
    m_Frame.PrepareForCommand(1, 1);
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    // The pointer is kept instead of the index because the swap changes the indexes but not the
    // key frame objects.
    CKeyFrame* current = movie.GetKeyFrame(m_Frame.GetCurrentFrameIndex());
    if (!ExecuteMovieCommand(doc, right ? cmd::ID_MOVE_FRAMES_LATER : cmd::ID_MOVE_FRAMES_EARLIER)) return false;
    // The key frame the editor showed stays current wherever it went.
    int start = 0, end = 0;
    SwapSceneBounds(doc, movie, start, end);
    // The bounds are read again after the swap, and the search covers only the current scene. When
    // the frame is not found there, -1 becomes 0 in the call below.
    int index = -1;
    for (int i = start; i < end; ++i)
        if (movie.GetKeyFrame(i) == current) index = i;
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    m_Frame.Score().MarkActionRows();
    m_Frame.GoToKeyFrame(std::max(index, 0));
    return true;
}

bool FrameEditCommands::CanUndoNow() const {
    const CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    // Limits a current index past the end to the last key frame, so that the question is still put
    // to an existing one.
    const int index = std::min(m_Frame.GetCurrentFrameIndex(), movie->GetKeyFrameCount() - 1);
    // PendingFrameListEdit is not const because it drops a frame edit that has gone stale. Merely
    // asking whether Undo is possible can therefore release the key frames kept for it.
    return const_cast<FrameEditCommands*>(this)->PendingFrameListEdit() != FrameListEdit::None ||
           movie->CanUndoFrame(index);
}

bool FrameEditCommands::CanRedoNow() const {
    const CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    return movie && movie->CanRedoFrame(std::min(m_Frame.GetCurrentFrameIndex(), movie->GetKeyFrameCount() - 1));
}

bool FrameEditCommands::IsCommandEnabled(int id) const { return CommandContext(m_Frame).AllowsRuleOf(id); }

bool FrameEditCommands::RunCommand(int id) {
    const bool enabled = IsCommandEnabled(id);
    // Handled ahead of the checks below, so it works during a preview and whatever its enabling
    // rule says.
    if (id == cmd::ID_FORCE_THIS_FRAME) {
        // An impossible scope, so that the reset always posts This Frame.
        m_Frame.SetSelectionScope(9999);
        m_Frame.ResetSelectionScope();
        return true;
    }
    if (m_Frame.Preview().IsPlaying() || !enabled) return false;
    if (IsAddFrameCommand(id)) return AddFrame(id);
    switch (id) {
        case cmd::ID_MOVE_FRAMES_EARLIER:
        case cmd::ID_MOVE_FRAMES_LATER:
            return SwapMarkedFrames(id == cmd::ID_MOVE_FRAMES_LATER);
        case cmd::ID_FRAMES_RENUMBERED:
            // The key frames' names carry their numbers.
            m_Frame.Panes().RefreshPane(PaneWindow::KeyFrameList);
            m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
            return true;
        // Undo tries the frame-level edit first. Only when there is none to take back does it
        // leave the switch and undo a step inside the current key frame; Redo goes straight to
        // that step.
        case cmd::ID_EDIT_UNDO:
            m_Frame.PrepareForCommand(1, 1);
            if (UndoFrameEdit()) return true;
            break;
        case cmd::ID_EDIT_REDO:
            m_Frame.PrepareForCommand(1, 1);
            break;
        case cmd::ID_UNDO_HISTORY:
        case cmd::ID_REDO_HISTORY:
            return ShowHistoryList(id == cmd::ID_UNDO_HISTORY);
        case cmd::ID_DELETE_FRAME:
            return DeleteFrames();
        default:
            return false;
    }
    // Undo and Redo in the current key frame.
    CFunDoc* doc = m_Frame.Document();
    // The rule is asked again here because PrepareForCommand and the stale-edit check have run
    // since the first test and may have changed what can be undone.
    const bool done = doc && IsMovieCommandEnabled(*doc, id) && ExecuteMovieCommand(*doc, id);
    m_Frame.Selection().UpdateSelectionFlags();
    m_Frame.InvalidateView();
    // The key frames may hold other shapes now: the score's rows and the lists follow.
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
    m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    return done;
}

// Adds a copy or a blank key frame after the current one or at the end, moves the editor to it and
// records the edit so that UndoFrameEdit can remove it again.
bool FrameEditCommands::AddFrame(int id) {
    CFunDoc& doc = *m_Frame.Document();
    const int current = m_Frame.GetCurrentFrameIndex();
    const bool copy = id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_COPY;
    const bool toEnd = id == cmd::ID_ADD_COPY_TO_END || id == cmd::ID_ADD_BLANK_TO_END;
    // Has to come before PrepareForCommand, which ends the running tracker; the matching restore
    // is the last step of a successful copy.
    if (copy) m_Frame.RememberTracker();
    // The second argument is 0 for a copy, so point mode survives it, while a blank frame ends
    // both the tracker and point mode.
    m_Frame.PrepareForCommand(1, copy ? 0 : 1);
    const int n = copy ? doc.AddCopyOfFrame(current, toEnd ? 1 : 0) : doc.InsertKeyFrameAfter(current, toEnd ? 1 : 0);
    // A negative index means that no key frame was added, so neither the navigation range nor the
    // undo record may change.
    if (n < 0) return false;
    m_Frame.Navigation().ResizeNavRange(1);
    m_Frame.GoToKeyFrame(n);
    // These two fields are the undo record of an addition: 5 says that the last frame edit was an
    // addition, and the index says which key frame to remove.
    m_Frame.m_nAddedFrameIndex = n;
    m_Frame.m_nLastFrameOp = 5;
    // The score's rows gain the new key frame's column now, not at the next edit.
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    m_Frame.Panes().RefreshPane(PaneWindow::KeyFrameList);
    m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    // Taken after the new key frame is in place, since the snapshot must match the list as the
    // edit leaves it.
    MarkFrameEdit();
    doc.SetModifiedFlag(true);
    if (copy) m_Frame.RestoreTracker();
    return true;
}

// Moves the doomed key frames out of the movie into m_FrameUndo instead of destroying them, after
// checking that a top-level one remains and asking the user.
bool FrameEditCommands::DeleteFrames() {
    m_Frame.PrepareForCommand(1, 1);
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    const int current = m_Frame.GetCurrentFrameIndex();
    const int n = movie.GetKeyFrameCount();
    if (n <= 0) return false;
    // The marked key frames go; with none marked, the current one.
    std::vector<CKeyFrame*> doomed;
    for (int i = 0; i < n; ++i)
        if (walks::IsMarked(movie.GetKeyFrame(i))) doomed.push_back(movie.GetKeyFrame(i));
    if (doomed.empty()) doomed.push_back(movie.GetKeyFrame(current));
    // Only top-level key frames count as survivors. With three top-level frames all marked,
    // nothing is left and the command stops, even if unmarked nested frames remain.
    bool keepsOne = false;
    for (int i = 0; i < n; ++i) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (walks::IsTopLevel(kf) && std::find(doomed.begin(), doomed.end(), kf) == doomed.end()) keepsOne = true;
    }
    platform::Host& host = platform::GetHost();
    if (!keepsOne) {
        host.Message(kNoDeleteAllFrames, platform::MB_OK);
        return false;
    }
    if (host.Question(kDeleteFramesQuestion) != platform::IDYES) return false;
    // Placed after the question, so that answering No leaves an earlier frame edit undoable. From
    // here on the frames kept for that edit are gone.
    DiscardFrameEditUndo();
    m_Frame.Clipboard().m_nLastShapeOp = 0;
    m_Frame.m_nLastFrameOp = 0;
    // Must be read before the removal, while the frame still has an index; UndoFrameEdit starts
    // inserting there.
    m_Frame.m_nFrameClipIndex = movie.FindKeyFrameIndex(doomed.front());
    std::vector<std::unique_ptr<CKeyFrame>> taken;
    int topLevel = 0;
    for (CKeyFrame* kf : doomed) {
        kf->DiscardOtherStates();
        if (walks::IsTopLevel(kf)) ++topLevel;
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        (*it)->DeselectInTree();
        // The notice carries an index, so it has to go out while the key frame is still in the
        // list. The index is looked up afresh for each frame, as the removals before it may have
        // shifted the list.
        movie.NotifyFramesDeleted(movie.FindKeyFrameIndex(*it));
        // Ownership passes from the movie to this list, which keeps the raw pointers in doomed
        // valid.
        taken.push_back(movie.RemoveKeyFrame(*it));
    }
    // The navigation range counts top-level key frames only, so nested ones that were deleted do
    // not shrink it.
    m_Frame.Navigation().ResizeNavRange(-topLevel);
    // The shapes of the deleted frames stay in the movie while Undo can bring them back.
    // The frames went from the current scene, which stays current.
    const int target = m_Frame.Navigation().KeepInCurrentScene(
        walks::TopLevelAtOrBelow(movie, std::min(movie.GetKeyFrameCount(), current + 1) - 1));
    m_Frame.GoToKeyFrame(std::max(target, 0));
    // The frames were taken from the back, so reading the list in reverse restores movie order:
    // taken as 5, 4, 3, they are stored as 3, 4, 5.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) m_FrameUndo.push_back(std::move(*it));
    m_pFrameUndoMovie = &movie;
    // The value 4 marks a deletion as the last frame edit, which keeps FrameEditStillUndoable
    // watching the movie.
    m_Frame.m_nLastFrameOp = 4;
    MarkFrameEdit();
    doc.SetModifiedFlag(true);
    return true;
}

// Takes back the last addition or deletion of key frames. Returns false when there is none or a
// later edit has overtaken it, and RunCommand then falls back to the undo inside the key frame.
bool FrameEditCommands::UndoFrameEdit() {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    // A true result also covers the case of no pending edit at all, so the tests further down
    // still have to find one.
    if (!FrameEditStillUndoable()) return false;
    doc->RecordUserAction("Undo frame edit");
    int& lastFrameOp = m_Frame.m_nLastFrameOp;
    if (lastFrameOp == 5) {
        lastFrameOp = 0;
        const int added = m_Frame.m_nAddedFrameIndex;
        if (CKeyFrame* kf = movie->GetKeyFrame(added); kf && added < movie->GetKeyFrameCount()) {
            movie->NotifyFramesDeleted(added);
            // The removed key frame is destroyed at the end of this block; unlike a deletion, an
            // undone addition keeps nothing.
            std::unique_ptr<CKeyFrame> gone = movie->RemoveKeyFrame(kf);
            m_Frame.Navigation().ResizeNavRange(-1);
        }
        // A frame added at the end of a scene leaves its place to the next scene's first frame:
        // the undo stays in the scene the frame was added to.
        const int target = m_Frame.Navigation().KeepInCurrentScene(walks::TopLevelAtOrBelow(
            *movie, std::min(movie->GetKeyFrameCount(), m_Frame.GetCurrentFrameIndex() + 1) - 1));
        // A negative target means there is no key frame to go to, and the current index is left
        // alone.
        if (target >= 0) m_Frame.GoToKeyFrame(target);
        doc->SetModifiedFlag(true);
        return true;
    }
    if (m_FrameUndo.empty()) return false;
    // Keeps the insertion point valid: the list's length is allowed too and means appending at the
    // end.
    int at = std::clamp(m_Frame.m_nFrameClipIndex, 0, movie->GetKeyFrameCount());
    // Empties the member before the insertions, so the frames have one owner and cannot be
    // restored twice.
    std::vector<std::unique_ptr<CKeyFrame>> frames = std::exchange(m_FrameUndo, {});
    m_pFrameUndoMovie = nullptr;
    int topLevel = 0;
    for (auto& kf : frames) {
        if (walks::IsTopLevel(kf.get())) ++topLevel;
        movie->InsertKeyFrameAt(at, std::move(kf));
        movie->NotifyFramesInserted(at);
        ++at;
    }
    m_Frame.Navigation().ResizeNavRange(topLevel);
    lastFrameOp = 0;
    // The number is the same but may now stand for another key frame, so the editor has to load it
    // again.
    m_Frame.GoToKeyFrame(m_Frame.GetCurrentFrameIndex());
    doc->SetModifiedFlag(true);
    return true;
}

FrameListEdit FrameEditCommands::PendingFrameListEdit() {
    // A key frame's later edit has given the frame edit up.
    FrameEditStillUndoable();
    // Tested before the kept frames, so an addition is reported as such even if m_FrameUndo is not
    // empty.
    if (m_Frame.m_nLastFrameOp == 5) return FrameListEdit::Added;
    return m_FrameUndo.empty() ? FrameListEdit::None : FrameListEdit::Edit;
}

bool FrameEditCommands::ShowHistoryList(bool undo) {
    // Closes both lists, so that a second Undo History shows one list, made again.
    m_Frame.PrepareForCommand(1, 1);
    // A list of this kind that is still open is not replaced, and without the window's interface
    // no list is made.
    if (OpenHistoryList(undo) || !historyLists) return false;
    auto& slot = m_pHistoryLists[undo ? 1 : 0];
    // The list is owned by the slot, index 1 for undo and 0 for redo, and the window gets only a
    // reference. Its rows are a snapshot that ChooseHistoryRow compares later.
    slot = std::make_unique<HistoryList>(*this, undo,
                                         BuildHistoryRows(m_Frame.CurrentKeyFrame(), undo, PendingFrameListEdit()));
    historyLists->ShowHistoryList(*slot);
    return true;
}

void FrameEditCommands::CloseHistoryList(bool undo) {
    // Emptying the slot first means that a nested call finds no list and does nothing. The object
    // itself lives until the window has closed it.
    std::unique_ptr<HistoryList> list = std::move(m_pHistoryLists[undo ? 1 : 0]);
    if (list && historyLists) historyLists->CloseHistoryList(*list);
}

// Follows the chosen row of an open history list: closes the list, makes sure its rows still
// describe the current key frame, then runs the steps and refreshes the views.
void FrameEditCommands::ChooseHistoryRow(bool undo, int row) {
    // The list leaves first: the steps below may close lists themselves.
    std::unique_ptr<HistoryList> list = std::move(m_pHistoryLists[undo ? 1 : 0]);
    if (!list) return;
    if (historyLists) historyLists->CloseHistoryList(*list);
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie || m_Frame.Preview().IsPlaying()) return;
    // An edit made while the list stayed open may have dropped the states its rows name: those
    // rows are not followed.
    const HistoryRows now = BuildHistoryRows(m_Frame.CurrentKeyFrame(), undo, PendingFrameListEdit());
    // The sizes are compared first. After that, rows match when they name the same state and agree
    // on the frame edit marker; one difference drops the choice and leaves the document
    // unmodified.
    if (now.rows.size() != list->Rows().rows.size() ||
        !std::equal(now.rows.begin(), now.rows.end(), list->Rows().rows.begin(),
                    [](const HistoryRow& a, const HistoryRow& b) {
                        return a.state == b.state && a.frameEditMarker == b.frameEditMarker;
                    }))
        return;
    // The undo path also gets a callback for taking back the frame edit, because that step belongs
    // to this class and not to a key frame's states.
    if (undo)
        movie->UndoFromHistory(now.rows, row, [this] { UndoFrameEdit(); });
    else
        movie->RedoFromHistory(now.rows, row);
    doc->SetModifiedFlag(true);
    m_Frame.Selection().UpdateSelectionFlags();
    m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
    m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW | platform::REFRESH_SCORE | platform::REFRESH_TOOLBARS);
    m_Frame.InvalidateView();
}

// Gives up the pending frame edit for good: clearing m_FrameUndo destroys the deleted key frames.
// Other values of m_nLastFrameOp are left alone, as only 4 and 5 are set here as frame edits.
void FrameEditCommands::DiscardFrameEditUndo() {
    if (m_Frame.m_nLastFrameOp == 4 || m_Frame.m_nLastFrameOp == 5) m_Frame.m_nLastFrameOp = 0;
    m_FrameUndo.clear();
    m_pFrameUndoMovie = nullptr;
    m_FrameUndoMarks.clear();
}

void FrameEditCommands::EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) {
    // Dropped before the tracker and point mode end, so the kept key frames are already gone when
    // that work runs.
    DiscardFrameEditUndo();
    m_Frame.PrepareForCommand(endTracker ? 1 : 0, endPointMode ? 1 : 0);
}

// Stores no key frames itself: it records the user action and lets the check below drop a frame
// edit that no longer applies.
void FrameEditCommands::SaveFrameEditUndo() {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return;
    doc->RecordUserAction("Undo frame edit");
    // A frame edit that a later key-frame edit has given up ends here, with the frames it kept.
    FrameEditStillUndoable();
}

// Takes a snapshot of the movie as the frame edit left it: the movie itself and the last state of
// each key frame, with null for a missing one. FrameEditStillUndoable compares against it, so it
// must be called after the edit's last change to the list.
void FrameEditCommands::MarkFrameEdit() {
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    m_pFrameUndoMovie = movie;
    m_FrameUndoMarks.clear();
    for (int i = 0; movie && i < movie->GetKeyFrameCount(); ++i)
        m_FrameUndoMarks.push_back(movie->GetKeyFrame(i) ? movie->GetKeyFrame(i)->GetLastState() : nullptr);
}

// Decides whether the movie is still as the last frame edit left it, and discards that edit if
// not. After a deletion that leaves 4 key frames there are 4 marks; a new last state in one of
// them, a fifth key frame or a switch to another movie breaks the match.
bool FrameEditCommands::FrameEditStillUndoable() {
    const int lastFrameOp = m_Frame.m_nLastFrameOp;
    // With no frame edit pending the marks mean nothing, so they are not compared and the answer
    // is true.
    if (lastFrameOp != 4 && lastFrameOp != 5 && m_FrameUndo.empty()) return true;
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    // The count is compared before the loop, which makes each key frame index valid in the marks
    // as well.
    bool same =
        movie && movie == m_pFrameUndoMovie && movie->GetKeyFrameCount() == static_cast<int>(m_FrameUndoMarks.size());
    // State pointers are compared, not contents, and the marks own nothing: they may be tested for
    // equality but not dereferenced, since a state can be gone by now.
    for (int i = 0; same && i < movie->GetKeyFrameCount(); ++i)
        same = (movie->GetKeyFrame(i) ? movie->GetKeyFrame(i)->GetLastState() : nullptr) ==
               m_FrameUndoMarks[static_cast<std::size_t>(i)];
    if (!same) DiscardFrameEditUndo();
    return same;
}

}  // namespace glim::editor
