#pragma once
// Key frames added, deleted and moved from the Frames menu, with their frame-level undo, and the
// Undo and Redo History lists. Undo first takes back the last Delete Frame or add-frame command,
// then steps back in the current key frame. The deleted key frames wait here, apart from the
// frame clipboard, so that a copy of frames is never pasted by Undo.

#include "editor/dialogs/history_list.h"
#include "editor/table/command_registry.h"

#include <functional>
#include <memory>
#include <vector>

namespace glim {
class CFunMovie;
class CKeyFrame;
class FrameState;
}  // namespace glim

namespace glim::editor {

class EditorContext;
class HistoryListWindows;

class FrameEditCommands : public CommandHandler, public HistoryRowChooser {
public:
    explicit FrameEditCommands(EditorContext& frame);
    ~FrameEditCommands() override;
    FrameEditCommands(const FrameEditCommands&) = delete;
    FrameEditCommands& operator=(const FrameEditCommands&) = delete;

    void Register(CommandRegistry& registry);
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    // The history commands, each with whether the window's lists are there (without them the
    // commands do nothing).
    void ListHooks(const std::function<void(int commandId, bool set)>& list) const;

    // Whether Undo has a frame edit or a step of the current key frame to take back, and whether
    // Redo has a step to make again (the history lists' enable tests as well).
    bool CanUndoNow() const;
    bool CanRedoNow() const;
    // The enable test of the frame swaps: the key frame at the current scene's end (start) is
    // unmarked and the editor is free; true when the scene has no such key frame.
    bool CanUseSceneEdgeFrame(bool last) const;

    // Frame-level undo: the key frames Delete Frame took out, or the frame an add-frame command
    // put in; any later key-frame edit drops it.
    bool UndoFrameEdit();
    // Gives the frame-level undo up; a key frame's new state does so (seen when Undo is next
    // asked for), and so does anything the document does to the whole movie.
    void DiscardFrameEditUndo();
    // The same, then PrepareForCommand: the command saves, exports or replaces the movie, which
    // the undo's kept key frames must not outlive.
    void EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode);
    // Before every button down in the view: records "Undo frame edit" in the user-action history
    // and ends a frame edit still pending after a later key-frame edit gave it up. It never undoes
    // the last frame-list edit (that is Undo's), so a click after Delete Frame leaves the deleted
    // frames deleted and Undo still restores them.
    void SaveFrameEditUndo();
    int FrameUndoCount() const { return static_cast<int>(m_FrameUndo.size()); }

    // ---- Undo and Redo History lists ----
    // The window's lists; without them the history commands do nothing.
    HistoryListWindows* historyLists = nullptr;
    // The open undo (redo) list, or null.
    HistoryList* OpenHistoryList(bool undo) const { return m_pHistoryLists[undo ? 1 : 0].get(); }
    void CloseHistoryList(bool undo);
    void CloseHistoryLists() {
        CloseHistoryList(true);
        CloseHistoryList(false);
    }
    // A row of the open list was picked: undo (redo) down to it, close the list, show the result.
    void ChooseHistoryRow(bool undo, int row) override;

private:
    bool AddFrame(int commandId);
    bool DeleteFrames();
    // Swap with Frame to Left/Right: the marked key frames one place along within the movie.
    bool SwapMarkedFrames(bool right);
    void MarkFrameEdit();
    bool FrameEditStillUndoable();
    // The frame-list edit Undo would take back first, which heads the history lists.
    FrameListEdit PendingFrameListEdit();
    bool ShowHistoryList(bool undo);

    EditorContext& m_Frame;
    // Key frames Delete Frame took out, in their order, to go back at the frame clip index, with
    // the movie they came from and each remaining key frame's newest state when the frame edit
    // was made: a newer state anywhere means an edit came after it.
    std::vector<std::unique_ptr<CKeyFrame>> m_FrameUndo;
    CFunMovie* m_pFrameUndoMovie = nullptr;
    std::vector<const FrameState*> m_FrameUndoMarks;
    std::unique_ptr<HistoryList> m_pHistoryLists[2];  // the redo list, the undo list
};

}  // namespace glim::editor
