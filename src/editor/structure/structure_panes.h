#pragma once
// The structure panes of the main window, without any toolkit: a part for each of the List of Key
// Frames, the List of Scenes, the List of Shapes and the Symbol Library (pane_parts.h), the Movie
// Overview, the pane commands, and the window's side of what the panes ask (going to a key frame,
// renaming). The Qt windows show these trees and forward clicks, keys and buttons to the parts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/instance_names.h"
#include "editor/playback/preview_playback.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/pane_parts.h"
#include "editor/structure/scenes_panel.h"
#include "editor/structure/symbol_library.h"
#include "editor/table/command_ids.h"
#include "editor/table/control_ids.h"

namespace glim::editor {
class EditorContext;
}
namespace glim::app {
struct ProgramSettings;
}

namespace glim::editor::structure {

// The Movie Overview's help page.
inline constexpr const char* kOverviewHelpTopic = "Context Help/explorer.htm";

// The List of Shapes' buttons, top down: each runs the window's command of that id.
struct ShapeListButton {
    int id;
    const char* text;
    const char* tip;
};
inline constexpr ShapeListButton kShapeListButtons[] = {
    {cmd::ID_BRING_FORWARD, "Up", "Move Up"},
    {cmd::ID_SEND_BACKWARD, "Down", "Move Down"},
    {cmd::ID_CUT_SHAPES, "Cut", "Cut"},
    {cmd::ID_COPY_SHAPES, "Copy", "Copy"},
    {cmd::ID_PASTE_SHAPES, "Paste", "Paste"},
    {cmd::ID_PASTE_SHAPES_TO_FILE, "to file", "Paste to File"},
    {cmd::ID_DELETE_SHAPES, "Delete", "Delete"},
    {cmd::ID_LOCK_SHAPES, "lock", "Lock/Unlock"},
    {cmd::ID_LOCK_ALL_SHAPES, "lock all", "Lock All/Unlock All"},
};

// The List of Key Frames' tween button: the current key frame's tween settings, which the other
// marked key frames then take too.
inline constexpr int kKeyFrameTweenButton = 1744;
// The List of Key Frames' buttons, top down: each posts the main window's frame command and is
// enabled as that command is; the tween button (posting nothing) runs the dialog itself.
struct KeyFrameListButton {
    int id;
    int posts;
    const char* text;
    const char* tip;
};
inline constexpr KeyFrameListButton kKeyFrameListButtons[] = {
    {ctl::ID_KEY_FRAMES_UP, cmd::ID_MOVE_FRAMES_EARLIER, "Up", "Move Up"},
    {ctl::ID_KEY_FRAMES_DOWN, cmd::ID_MOVE_FRAMES_LATER, "Down", "Move Down"},
    {ctl::ID_KEY_FRAMES_CUT, cmd::ID_CUT_FRAMES, "Cut", "Cut"},
    {ctl::ID_KEY_FRAMES_COPY, cmd::ID_COPY_FRAMES, "Copy", "Copy"},
    {ctl::ID_KEY_FRAMES_PASTE, cmd::ID_PASTE_FRAMES, "Paste", "Paste before Selection"},
    {ctl::ID_KEY_FRAMES_TO_FILE, cmd::ID_PASTE_FRAMES_TO_FILE, "to file", "Paste to File"},
    {ctl::ID_KEY_FRAMES_DELETE, cmd::ID_DELETE_FRAME, "Delete", "Delete"},
    {ctl::ID_KEY_FRAMES_REVERSE, cmd::ID_REVERSE_FRAMES, "Reverse", "Reverse"},
    {kKeyFrameTweenButton, 0, "twe", "Frame Duration (Tweens or Sec)"},
};
// The List of Key Frames' pop-up menu: the four add-frame commands and Hide Key Frames.
struct KeyFrameListPopupItem {
    int id;
    int posts;
    const char* text;
};
inline constexpr KeyFrameListPopupItem kKeyFrameListPopup[] = {
    {ctl::ID_FRAME_MENU_ADD_COPY, cmd::ID_ADD_COPY, "Add Copy of Frame"},
    {ctl::ID_FRAME_MENU_ADD_COPY_TO_END, cmd::ID_ADD_COPY_TO_END, "Add Copy of Frame to End"},
    {ctl::ID_FRAME_MENU_ADD_BLANK, cmd::ID_ADD_BLANK, "Add Blank Frame"},
    {ctl::ID_FRAME_MENU_ADD_BLANK_TO_END, cmd::ID_ADD_BLANK_TO_END, "Add Blank Frame to End"},
    {cmd::ID_HIDE_KEY_FRAMES, cmd::ID_HIDE_KEY_FRAMES, "Hide Key Frames"},
};
inline constexpr const char* kKeyFrameListTitle = "Key Frames";
inline constexpr const char* kKeyFrameListStatus = "View and edit key frames";
// Where the List of Key Frames stands: its client corner under a caption of 24 pixels.
void StoreKeyFrameListPlace(app::ProgramSettings& settings, int x, int y);

// The windows that show the panes.
class PanesWindow {
public:
    virtual ~PanesWindow() = default;
    // A pane was opened, closed, emptied or rebuilt: the windows follow.
    virtual void PanesChanged() = 0;
};

class StructurePanes : public OverviewShell, public RenameHost, public PaneHost {
public:
    explicit StructurePanes(EditorContext& frame);
    EditorContext& Frame() const { return m_Frame; }
    ~StructurePanes() override;

    // ---- the Movie Overview
    bool IsOverviewOpen() const { return m_pOverview != nullptr; }
    // Opens it (and builds its tree) or closes it; closing deletes its row objects.
    void OpenOverview();
    void CloseOverview();
    // The button actions and the component script of the Movie Overview's first selected row.
    bool OverviewRowButtonActions();
    bool OverviewRowComponentScript();
    MovieOverview* Overview() const { return m_pOverview.get(); }

    // ---- the panes' parts, one a pane
    ScenesPane& Scenes() { return m_ScenesPane; }
    const ScenesPane& Scenes() const { return m_ScenesPane; }
    ShapeListPane& ShapeList() { return m_ShapeList; }
    const ShapeListPane& ShapeList() const { return m_ShapeList; }
    KeyFrameListPane& KeyFrameList() { return m_KeyFrameList; }
    const KeyFrameListPane& KeyFrameList() const { return m_KeyFrameList; }
    SymbolLibraryPane& LibraryPane() { return m_Library; }
    const SymbolLibraryPane& LibraryPane() const { return m_Library; }
    bool IsShapeListOpen() const override { return m_ShapeList.IsOpen(); }
    bool IsKeyFrameListOpen() const override { return m_KeyFrameList.IsOpen(); }
    // The key frame list's scenes box chose a scene: its first frame shows.
    void ChooseKeyFrameScene(int index);

    // ---- PaneHost: the pane windows kept here, their commands run through the main frame
    bool HandlesPane(PaneWindow pane) const override;
    bool IsPaneOpen(PaneWindow pane) const override;
    void ClosePane(PaneWindow pane) override;
    void EmptyPane(PaneWindow pane) override;
    void RefreshPane(PaneWindow pane) override;
    bool PaneNeedsRebuild(PaneWindow pane) const override;
    std::optional<bool> PaneCommandEnabled(int commandId) const override;
    std::optional<bool> PaneCommandChecked(int commandId) const override;
    std::optional<bool> RunPaneCommand(int commandId) override;
    std::vector<int> PaneCommandIds() const override;
    std::vector<int> PaneCheckedIds() const override;
    // The panes' windows; none without them.
    PanesWindow* window = nullptr;

    // Rebuilds the open panes from the document (the main window's refresh).
    void RefreshAll();
    PaneSyncList& Syncs() { return m_Syncs; }
    // A selection made in a pane moved the editor: the window refreshes its panes once the
    // pane's input handling is over (never while a tree is walking its rows).
    bool TakeRefreshRequest() {
        const bool pending = m_bRefreshPending;
        m_bRefreshPending = false;
        return pending;
    }

    // ---- OverviewShell
    MovieContext& Doc() override;
    int CurrentFrameIndex() const override;
    bool IsMouseDragging() const override;
    void GoToKeyFrame(int index, int a, int b, int carrySelection, int d, int e, int f) override;
    void ShowCurrentScene() override;
    void RefreshKeyFrameList(bool relabel) override;
    bool IsSymbolState() const override;
    CFunMovieHolder* MainHolder() const override;
    std::string DocumentTitle() const override;
    void RebuildOverview() override;
    bool IsPlaying() const override;
    bool IsBusy() const override;
    void SelectShape(CKeyFrame& frame, ShapeByFrame& state) override;
    void OpenHelp(int topic) override;
    void EditSymbol(CFunMovieHolder* holder, CKeyFrame* frame) override;
    std::optional<std::string> PromptRename(const std::string& title, const std::string& current) override;

    // ---- RenameHost
    bool IsInstanceNameUsed(const std::string& name) const override;
    void ReplaceNameEverywhere(const std::string& from, const std::string& to) override;
    void RefreshAfterRename() override { RequestRefresh(); }
    // The window refreshes its panes once the pane's input handling is over.
    void RequestRefresh() { m_bRefreshPending = true; }

private:
    EditorContext& m_Frame;
    PaneSyncList m_Syncs;
    KeyFrameListPane m_KeyFrameList{*this};
    ScenesPane m_ScenesPane{*this};
    ShapeListPane m_ShapeList{*this};
    OverviewTreeSync m_OverviewSync{*this};
    std::unique_ptr<MovieOverview> m_pOverview;
    SymbolLibraryPane m_Library{*this};
    bool m_bRefreshPending = false;
    void PanesChanged() const {
        if (window) window->PanesChanged();
    }
};

}  // namespace glim::editor::structure
