/*
 * Connects the pane parts to the editor frame in both directions. Commands come in through
 * RunPaneCommand, which asks PaneCommandEnabled first, then opens or closes a part and tells the
 * window through PanesChanged. Clicks inside a pane come back through the shell methods, which
 * move the editor at once but only set m_bRefreshPending, so that trees are not rebuilt while
 * their own input is being handled. The window collects that flag with TakeRefreshRequest, and
 * RefreshAll brings the open panes in line with the document.
 */
#include "editor/structure/structure_panes.h"

#include <algorithm>
#include <set>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/property_row_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/context/editor_context.h"
#include "editor/state/choice_dialogs.h"
#include "editor/state/help_windows.h"
#include "editor/state/window_panes.h"
#include "editor/state/window_preview.h"
#include "editor/structure/tree_item.h"
#include "editor/table/command_ids.h"
#include "editor/tools/select/select_tools.h"
#include "kinds/component/component.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"

namespace glim::editor::structure {

// The overview's sync is registered here although no overview exists yet: the sync is a member
// that lives as long as this object, while the overview itself comes and goes. The symbol library
// has no entry in this list.
StructurePanes::StructurePanes(EditorContext& frame) : m_Frame(frame) {
    // The casts give the braced list a single element type; pointers to different classes would
    // leave the loop nothing to deduce.
    for (PaneTreeSync* s :
         {static_cast<PaneTreeSync*>(&m_KeyFrameList.Sync()), static_cast<PaneTreeSync*>(&m_ScenesPane.Sync()),
          static_cast<PaneTreeSync*>(&m_ShapeList.Sync()), static_cast<PaneTreeSync*>(&m_OverviewSync)})
        m_Syncs.Add(*s);
    // The main frame's pane bookkeeping (previews, layout changes) reaches the panes kept here.
    m_Frame.Panes().SetPaneHost(this);
}

StructurePanes::~StructurePanes() {
    // Another host may have taken the place since, and its registration must survive.
    if (m_Frame.Panes().GetPaneHost() == this) m_Frame.Panes().SetPaneHost(nullptr);
    // Cleared before the panes close, so that from here on PanesChanged does nothing and no window
    // is called back into a half-destroyed object.
    window = nullptr;
    CloseOverview();
    m_ScenesPane.Close();
    // The window going away is not the user closing the lists: their settings stay.
    m_ShapeList.Drop();
    m_KeyFrameList.Drop();
    m_Library.Close();
}

// ---- the Movie Overview

void StructurePanes::OpenOverview() {
    // A second open would replace a live overview, and Doc() dereferences the document unchecked,
    // so neither case may go further.
    if (m_pOverview || !m_Frame.Document()) return;
    // Kept in the settings: an overview open at the close opens again at the next start.
    m_Frame.App().m_bShowExplorer = 1;
    m_pOverview = std::make_unique<MovieOverview>(*this, m_Frame.App());
    // The tree gets the shared sync list, and the sync gets the overview, before Rebuild is asked
    // to fill the rows.
    m_pOverview->Tree().SetSyncList(&m_Syncs);
    m_OverviewSync.SetOverview(m_pOverview.get());
    m_OverviewSync.Rebuild(true);
}

// The setting is cleared only if an overview was really open; closing twice is harmless.
void StructurePanes::CloseOverview() {
    if (m_pOverview) m_Frame.App().m_bShowExplorer = 0;
    // The sync lets go of its raw pointer before the overview is destroyed, otherwise it would be
    // left dangling.
    m_OverviewSync.SetOverview(nullptr);
    m_pOverview.reset();
}

// ---- the List of Key Frames

void StoreKeyFrameListPlace(app::ProgramSettings& settings, int x, int y) {
    settings.m_nXFramesDlg = x;
    // The stored y is 24 less than the one given: 224 is kept as 200.
    settings.m_nYFramesDlg = y - 24;
}

void StructurePanes::ChooseKeyFrameScene(int index) {
    CFunDoc* doc = m_Frame.Document();
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    // An index outside the scenes, a missing document or a running playback leaves everything as
    // it was.
    if (!scenes || index < 0 || index >= scenes->GetSceneCount() || IsPlaying()) return;
    // Must come before ShowCurrentScene, which takes the frame to go to from the current scene's
    // start.
    scenes->SetCurrentScene(index);
    ShowCurrentScene();
    // This may close the list and post its reopening instead of rebuilding it, see
    // RefreshKeyFrameList.
    RefreshKeyFrameList(true);
    if (m_ScenesPane.IsOpen()) m_ScenesPane.Sync().Refresh();
    PanesChanged();
}

// ---- PaneHost

bool StructurePanes::HandlesPane(PaneWindow pane) const {
    // The same four panes as the cases in IsPaneOpen, ClosePane, EmptyPane and RefreshPane; a pane
    // added here needs a case in each of them. The symbol library is not reached this way.
    return pane == PaneWindow::ShapeList || pane == PaneWindow::KeyFrameList || pane == PaneWindow::MovieOverview ||
           pane == PaneWindow::SceneList;
}

bool StructurePanes::IsPaneOpen(PaneWindow pane) const {
    switch (pane) {
        case PaneWindow::ShapeList:
            return IsShapeListOpen();
        case PaneWindow::KeyFrameList:
            return IsKeyFrameListOpen();
        case PaneWindow::MovieOverview:
            return IsOverviewOpen();
        case PaneWindow::SceneList:
            return m_ScenesPane.IsOpen();
        default:
            return false;
    }
}

void StructurePanes::ClosePane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            m_ShapeList.Close();
            break;
        case PaneWindow::KeyFrameList:
            m_KeyFrameList.Close();
            break;
        case PaneWindow::MovieOverview:
            CloseOverview();
            break;
        case PaneWindow::SceneList:
            m_ScenesPane.Close();
            break;
        default:
            // A pane not kept here returns early, so the windows are not told of a change.
            return;
    }
    PanesChanged();
}

// Calls the syncs directly, without the open check that RefreshPane makes.
void StructurePanes::EmptyPane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            m_ShapeList.Sync().Empty();
            break;
        case PaneWindow::KeyFrameList:
            m_KeyFrameList.Sync().Empty();
            break;
        case PaneWindow::MovieOverview:
            m_OverviewSync.Empty();
            break;
        case PaneWindow::SceneList:
            m_ScenesPane.Sync().Empty();
            break;
        default:
            return;
    }
    PanesChanged();
}

// A closed pane is not rebuilt, though PanesChanged still runs for it. The key frame list is
// rebuilt as it stands; the check for its other variant is left to PaneNeedsRebuild and
// RefreshKeyFrameList.
void StructurePanes::RefreshPane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            if (m_ShapeList.IsOpen()) m_ShapeList.Sync().Rebuild(true);
            break;
        case PaneWindow::KeyFrameList:
            if (m_KeyFrameList.IsOpen()) m_KeyFrameList.Sync().Rebuild(true);
            break;
        case PaneWindow::MovieOverview:
            RebuildOverview();
            break;
        case PaneWindow::SceneList:
            if (m_ScenesPane.IsOpen()) m_ScenesPane.Sync().Rebuild(true);
            break;
        default:
            return;
    }
    PanesChanged();
}

bool StructurePanes::PaneNeedsRebuild(PaneWindow pane) const {
    return pane == PaneWindow::KeyFrameList && m_KeyFrameList.NeedsRebuild();
}

// Three answers: nullopt for an id that is not a pane command, else whether it may run now.
// RunPaneCommand relies on the difference, so an id without a case here never reaches its switch.
std::optional<bool> StructurePanes::PaneCommandEnabled(int commandId) const {
    const bool free = m_Frame.Document() && !IsPlaying() && !IsBusy();
    switch (commandId) {
        case cmd::ID_VIEW_KEYFRAME_LIST:
            return free && !IsSymbolState();
        // Hiding never opens the list, whatever the kept setting says.
        case cmd::ID_HIDE_KEY_FRAMES:
            return free && !IsSymbolState() && m_Frame.App().m_bShowFrames != 0 && IsKeyFrameListOpen();
        case cmd::ID_VIEW_SHAPE_LIST:
            // Closing an open list needs only a free editor; a closed one is judged by the part's
            // own CanOpen.
            return IsShapeListOpen() ? free : m_ShapeList.CanOpen();
        case cmd::ID_VIEW_MOVIE_OVERVIEW:
            return free;
        case cmd::ID_VIEW_SCENE_LIST:
            return m_ScenesPane.IsOpen() ? free : free && m_ScenesPane.CanOpen();
        case cmd::ID_HIDE_SHAPE_LIST:
            return free && !IsSymbolState() && IsShapeListOpen();
        case cmd::ID_CLOSE_KEY_FRAME_LIST:
        case cmd::ID_CLOSE_SHAPE_LIST:
        case cmd::ID_CLOSE_OVERVIEW:
        case kCloseScenesPanel:
            // Enabled even with nothing to close; RunPaneCommand then finds the pane closed and
            // returns false.
            return true;
        case cmd::ID_OVERVIEW_ACTIONS_SOUNDS:
            // Unlike the view commands, this one is not held back by the busy flag.
            return m_Frame.Document() && !IsPlaying();
        // No rule of its own: it simply does nothing while playing.
        case cmd::ID_COMPONENT_ACTIONS:
            return m_Frame.Document() != nullptr;
        default:
            return std::nullopt;
    }
}

// The ids that have a case in PaneCommandEnabled and in RunPaneCommand; the three must be kept in
// step.
std::vector<int> StructurePanes::PaneCommandIds() const {
    return {cmd::ID_VIEW_KEYFRAME_LIST,      cmd::ID_HIDE_KEY_FRAMES,
            cmd::ID_VIEW_SHAPE_LIST,         cmd::ID_VIEW_MOVIE_OVERVIEW,
            cmd::ID_VIEW_SCENE_LIST,         cmd::ID_HIDE_SHAPE_LIST,
            cmd::ID_CLOSE_KEY_FRAME_LIST,    cmd::ID_CLOSE_SHAPE_LIST,
            cmd::ID_CLOSE_OVERVIEW,          kCloseScenesPanel,
            cmd::ID_OVERVIEW_ACTIONS_SOUNDS, cmd::ID_COMPONENT_ACTIONS};
}

// The view commands that PaneCommandChecked can answer, their check mark being the open state of
// the pane.
std::vector<int> StructurePanes::PaneCheckedIds() const {
    return {cmd::ID_VIEW_KEYFRAME_LIST, cmd::ID_VIEW_SHAPE_LIST, cmd::ID_VIEW_MOVIE_OVERVIEW, cmd::ID_VIEW_SCENE_LIST};
}

std::optional<bool> StructurePanes::PaneCommandChecked(int commandId) const {
    switch (commandId) {
        case cmd::ID_VIEW_KEYFRAME_LIST:
            return IsKeyFrameListOpen();
        case cmd::ID_VIEW_SHAPE_LIST:
            return IsShapeListOpen();
        case cmd::ID_VIEW_MOVIE_OVERVIEW:
            return IsOverviewOpen();
        case cmd::ID_VIEW_SCENE_LIST:
            return m_ScenesPane.IsOpen();
        default:
            return std::nullopt;
    }
}

// Returns nullopt for a foreign id, false when the command is disabled or had nothing to do, and
// true when a pane was opened or closed. The two overview row commands return their own result.
std::optional<bool> StructurePanes::RunPaneCommand(int commandId) {
    const std::optional<bool> enabled = PaneCommandEnabled(commandId);
    if (!enabled) return std::nullopt;
    if (!*enabled) return false;
    // Takes the open and close methods as member pointers, so that the parts and this class
    // itself, for the overview, share one path. Frame edits are ended before the pane changes in
    // either direction; the close commands below do not pass through here.
    const auto toggle = [this](bool open, auto& pane, auto openPane, auto closePane) {
        // A pane command closes its open window, else opens it.
        m_Frame.FrameEdits().EndEditsDiscardingFrameUndo(false, false);
        if (open)
            (pane.*closePane)();
        else
            (pane.*openPane)();
    };
    switch (commandId) {
        case cmd::ID_VIEW_KEYFRAME_LIST:
            toggle(IsKeyFrameListOpen(), m_KeyFrameList, &KeyFrameListPane::Open, &KeyFrameListPane::Close);
            break;
        case cmd::ID_VIEW_SHAPE_LIST:
        case cmd::ID_HIDE_SHAPE_LIST:
            // The hide command can share the toggle because it is enabled only while the list is
            // open, so it always closes.
            toggle(IsShapeListOpen(), m_ShapeList, &ShapeListPane::Open, &ShapeListPane::Close);
            break;
        case cmd::ID_VIEW_MOVIE_OVERVIEW:
            toggle(IsOverviewOpen(), *this, &StructurePanes::OpenOverview, &StructurePanes::CloseOverview);
            break;
        case cmd::ID_VIEW_SCENE_LIST:
            toggle(m_ScenesPane.IsOpen(), m_ScenesPane, &ScenesPane::Open, &ScenesPane::Close);
            break;
        case cmd::ID_HIDE_KEY_FRAMES:
            // Enabled only with the list open, so the toggle it is passed to closes it. The second
            // enable check passes too, since it asks for less than the first.
            return RunPaneCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        case cmd::ID_CLOSE_KEY_FRAME_LIST:
            // Returning here also skips PanesChanged, as no pane changed.
            if (!IsKeyFrameListOpen()) return false;
            m_KeyFrameList.Close();
            break;
        case cmd::ID_CLOSE_SHAPE_LIST:
            if (!IsShapeListOpen()) return false;
            m_ShapeList.Close();
            break;
        case kCloseScenesPanel:
            if (!m_ScenesPane.IsOpen()) return false;
            m_ScenesPane.Close();
            break;
        case cmd::ID_CLOSE_OVERVIEW:
            if (!IsOverviewOpen()) return false;
            CloseOverview();
            break;
        case cmd::ID_OVERVIEW_ACTIONS_SOUNDS:
            // Leaves without PanesChanged; the method asks the host for an overview refresh itself
            // when something changed.
            return OverviewRowButtonActions();
        case cmd::ID_COMPONENT_ACTIONS:
            return OverviewRowComponentScript();
        default:
            return std::nullopt;
    }
    PanesChanged();
    return true;
}

// Acts on the first selected row only, and only if it is one of the three button rows. False
// covers a wrong row, absent button windows and a dialog that changed nothing alike.
bool StructurePanes::OverviewRowButtonActions() {
    if (IsPlaying() || !IsOverviewOpen()) return false;
    const CMovieItem* row = m_pOverview->Tree().GetFirstSelectedItem();
    if (!row || !(row->IsButtonBlock() || row->IsButtonSoundBlock() || row->IsButtonActionBlock())) return false;
    CShapeParent* button = row->GetShapeParent();
    ActionCommands& actions = m_Frame.Commands().Actions();
    if (!button || !actions.buttonWindows) return false;
    const bool changed = actions.buttonWindows->ButtonActionsSounds(*button);
    // Names the overview alone as the pane to refresh, and only after a real change.
    if (changed) platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
    return changed;
}

bool StructurePanes::OverviewRowComponentScript() {
    if (IsPlaying() || !IsOverviewOpen()) return false;
    const CMovieItem* row = m_pOverview->Tree().GetFirstSelectedItem();
    if (!row || !(row->IsComponentBlock() || row->IsComponentActionBlock())) return false;
    // The cast gives null both for a row without a shape and for a shape that is no component, so
    // the one test below covers the two.
    auto* component = dynamic_cast<CShapeComponent*>(row->GetShapeParent());
    return component && m_Frame.Commands().ComponentRows().EditScriptOf(*component);
}

void StructurePanes::RefreshAll() {
    if (m_ScenesPane.IsOpen()) {
        // The scene list asks its own CanOpen, where the lists below ask only for a document; when
        // that fails the pane is closed rather than left showing old rows.
        if (m_ScenesPane.CanOpen())
            m_ScenesPane.Sync().Rebuild(true);
        else
            m_ScenesPane.Close();
    }
    if (m_pOverview) m_OverviewSync.Rebuild(true);
    if (m_ShapeList.IsOpen()) {
        if (m_Frame.Document())
            m_ShapeList.Sync().Rebuild(true);
        else
            m_ShapeList.Close();
    }
    if (m_KeyFrameList.IsOpen()) {
        if (m_Frame.Document())
            RefreshKeyFrameList(false);
        else
            m_KeyFrameList.Close();
    }
    // A null library means there is nothing to update or close.
    if (SymbolLibrary* library = m_Library.Library()) {
        if (m_Frame.Document())
            library->Update();
        else
            m_Library.Close();
    }
}

// ---- OverviewShell

MovieContext& StructurePanes::Doc() { return *m_Frame.Document(); }
int StructurePanes::CurrentFrameIndex() const { return m_Frame.GetCurrentFrameIndex(); }
bool StructurePanes::IsMouseDragging() const { return m_Frame.m_bMouseDrag; }

// Uses only the index and carrySelection, where any nonzero value carries the selection along; the
// other numbers are ignored. The panes are refreshed later, since the call may come from a tree
// that is still walking its rows.
void StructurePanes::GoToKeyFrame(int index, int, int, int carrySelection, int, int, int) {
    m_Frame.GoToKeyFrame(index, carrySelection != 0);
    m_bRefreshPending = true;
}

// Without a document the editor does not move, yet a refresh is still requested.
void StructurePanes::ShowCurrentScene() {
    CFunDoc* doc = m_Frame.Document();
    if (SceneList* scenes = doc ? doc->GetScenes() : nullptr) m_Frame.GoToKeyFrame(scenes->GetCurrentSceneStart());
    m_bRefreshPending = true;
}

void StructurePanes::RefreshKeyFrameList(bool relabel) {
    if (!m_KeyFrameList.IsOpen()) return;
    // The other variant is made afresh once the current command is over.
    if (m_KeyFrameList.NeedsRebuild()) {
        // The close has to come first: the posted command is a toggle, and it would close a list
        // that was still open instead of opening the new variant.
        m_KeyFrameList.Close();
        PanesChanged();
        m_Frame.PostCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        return;
    }
    m_KeyFrameList.Sync().Rebuild(relabel);
}
bool StructurePanes::IsSymbolState() const { return m_Frame.IsSymbolState(); }
// Null without a document, so callers must check it, unlike Doc().
CFunMovieHolder* StructurePanes::MainHolder() const {
    return m_Frame.Document() ? m_Frame.Document()->GetMainMovieHolder() : nullptr;
}
std::string StructurePanes::DocumentTitle() const {
    const CFunDoc* doc = m_Frame.Document();
    if (!doc || doc->GetPathName().empty()) return "Untitled";
    const std::string& path = doc->GetPathName();
    // Looks for the last separator of either kind, so "films/intro.abc" and "films\intro.abc" both
    // give "intro.abc"; a path without one is returned whole.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
void StructurePanes::RebuildOverview() {
    if (m_pOverview) m_OverviewSync.Rebuild(true);
}
bool StructurePanes::IsPlaying() const { return m_Frame.Preview().IsPlaying(); }
bool StructurePanes::IsBusy() const { return m_Frame.m_bBusy; }

std::optional<std::string> StructurePanes::PromptRename(const std::string& title, const std::string& current) {
    // Without dialogs there is no answer, and the caller gets nullopt.
    return m_Frame.choiceDialogs ? m_Frame.choiceDialogs->AskText(title, current) : std::nullopt;
}

// Looks only in the current movie; with no document or no current movie the name counts as unused.
bool StructurePanes::IsInstanceNameUsed(const std::string& name) const {
    const CFunDoc* doc = m_Frame.Document();
    return doc && doc->GetCurrentMovie() && doc->GetCurrentMovie()->IsInstanceNameUsed(name);
}

void StructurePanes::ReplaceNameEverywhere(const std::string& from, const std::string& to) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return;
    ReplaceNameInDocument(doc->GetMainMovie(), doc->GetCurrentMovie(), from, to);
    // Set whether or not the name was found anywhere.
    doc->SetModifiedFlag(true);
}

void StructurePanes::SelectShape(CKeyFrame& frame, ShapeByFrame& state) {
    // A pane selects as the select-shapes command does: over the frame scope from the current
    // key frame, the members of a group with it.
    SelectStateDeep(state, true);
    // The scope starts at the current key frame, so a state from another frame is only marked,
    // together with what it contains.
    if (&frame == m_Frame.CurrentKeyFrame()) SelectShapeInScope(m_Frame, state);
}

void StructurePanes::EditSymbol(CFunMovieHolder* holder, CKeyFrame* frame) {
    // A row of another movie: the editor moves to that movie's level (a clip's frames, a
    // button's states, or back up), at the row's key frame when it has one.
    if (!holder || !m_Frame.Document()) return;
    // A refresh is requested only if the editor reports that it changed level.
    if (m_Frame.Commands().Levels().EditSymbol(*holder, frame)) m_bRefreshPending = true;
}

void StructurePanes::OpenHelp(int topic) {
    // Other topics are ignored.
    if (topic == ctl::ID_HELP_OVERVIEW) ShowHelpTopic(m_Frame.helpWindows, kOverviewHelpTopic);
}

}  // namespace glim::editor::structure
