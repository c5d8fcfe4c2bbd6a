#include "editor/structure/structure_panes.h"

#include <algorithm>
#include <set>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/property_row_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/controller/choice_dialogs.h"
#include "editor/controller/help_windows.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/symbol_editing.h"
#include "editor/structure/tree_item.h"
#include "editor/tools/select/select_tools.h"
#include "kinds/component/component.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"

namespace glim::editor::structure {

namespace {

// The window as the Scenes panel's buttons see it.
class PanesSceneShell : public SceneShell {
public:
    PanesSceneShell(MainWindowController& frame, PaneTreeSync& scenes) : m_Frame(frame), m_Scenes(scenes) {}
    bool IsPlaying() const override { return m_Frame.IsPlaying(); }
    void PrepareForCommand() override { m_Frame.PrepareForCommand(1, 1); }
    void ShowSceneFrames(int first, int /*count*/) override { m_Frame.GoToKeyFrame(first); }
    void RebuildSceneList() override { m_Scenes.Rebuild(true); }

private:
    MainWindowController& m_Frame;
    PaneTreeSync& m_Scenes;
};

}  // namespace

StructurePanes::StructurePanes(MainWindowController& frame) : m_Frame(frame) {
    for (PaneTreeSync* s : {static_cast<PaneTreeSync*>(&m_KeyFrames), static_cast<PaneTreeSync*>(&m_Scenes),
                            static_cast<PaneTreeSync*>(&m_Shapes), static_cast<PaneTreeSync*>(&m_OverviewSync)})
        m_Syncs.Add(*s);
    // The main frame's pane bookkeeping (previews, layout changes) reaches the panes kept here.
    m_Frame.Panes().SetPaneHost(this);
}

StructurePanes::~StructurePanes() {
    if (m_Frame.Panes().GetPaneHost() == this) m_Frame.Panes().SetPaneHost(nullptr);
    window = nullptr;
    CloseOverview();
    CloseScenes();
    // The window going away is not the user closing the lists: their settings stay.
    m_Shapes.SetTree(nullptr);
    m_pShapeTree.reset();
    m_KeyFrames.SetTree(nullptr);
    m_pKeyFrameTree.reset();
    CloseSymbolLibrary();
}

// ---- the Movie Overview

void StructurePanes::OpenOverview() {
    if (m_pOverview || !m_Frame.Document()) return;
    // Kept in the settings: an overview open at the close opens again at the next start.
    m_Frame.App().m_bShowExplorer = 1;
    m_pOverview = std::make_unique<MovieOverview>(*this, m_Frame.App());
    m_pOverview->Tree().SetSyncList(&m_Syncs);
    m_OverviewSync.SetOverview(m_pOverview.get());
    m_OverviewSync.Rebuild(true);
}

void StructurePanes::CloseOverview() {
    if (m_pOverview) m_Frame.App().m_bShowExplorer = 0;
    m_OverviewSync.SetOverview(nullptr);
    m_pOverview.reset();
}

// ---- the Scenes panel

bool StructurePanes::CanOpenScenes() const {
    const CFunDoc* doc = m_Frame.Document();
    const SceneList* scenes = doc ? const_cast<CFunDoc*>(doc)->GetScenes() : nullptr;
    // Scenes belong to the top-level movie: a clip's movie has none.
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    return scenes && scenes->ScenesActive() && movie && movie->m_bMainMovie && !IsSymbolState() &&
           !m_Frame.IsBonesState();
}

void StructurePanes::OpenScenes() {
    if (m_pSceneTree || !CanOpenScenes()) return;
    auto tree = std::make_unique<FrameTreeCtrl>();
    // The marker stands beside the scene the stage shows.
    tree->SetMarkerSource([this] {
        CFunDoc* doc = m_Frame.Document();
        const SceneList* scenes = doc ? doc->GetScenes() : nullptr;
        return scenes ? scenes->GetCurrentScene() : -1;
    });
    m_pSceneTree = std::move(tree);
    m_pSceneTree->SetOwnerCommand(cmd::ID_VIEW_SCENE_LIST);
    m_pSceneTree->SetSyncList(&m_Syncs);
    m_Scenes.SetTree(m_pSceneTree.get());
    m_Scenes.Rebuild(true);
}

void StructurePanes::CloseScenes() {
    m_Scenes.SetTree(nullptr);
    m_pSceneTree.reset();
}

bool StructurePanes::IsSceneButtonEnabled(int id) const {
    CFunDoc* doc = m_Frame.Document();
    const SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    return scenes && structure::IsSceneButtonEnabled(id, *scenes);
}

bool StructurePanes::RunSceneButton(int id) {
    CFunDoc* doc = m_Frame.Document();
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!scenes || !movie || !IsSceneButtonEnabled(id)) return false;
    if (id == kSceneAdd) {
        platform::GetHost().PostCommand(cmd::ID_ADD_SCENE);
        return false;
    }
    PanesSceneShell shell(m_Frame, m_Scenes);
    SceneTarget target{*scenes, *movie, *doc, shell};
    switch (id) {
        case kSceneUp:
            return MoveScenesUp(target);
        case kSceneDown:
            return MoveScenesDown(target);
        case kSceneCut:
            return CutScenes(target);
        case kSceneCopy:
            return CopyScenes(target);
        case kScenePaste:
            return PasteScenes(target);
        case kSceneDelete:
            return DeleteScenes(target);
        case kScenePlay:
            return PlayScenes(target);
        default:
            return false;
    }
}

// ---- the List of Shapes

bool StructurePanes::CanOpenShapeList() const { return m_Frame.Document() && !IsPlaying() && !IsBusy(); }

void StructurePanes::OpenShapeList() {
    if (m_pShapeTree || !CanOpenShapeList()) return;
    m_Frame.App().m_bShowShapes = 1;
    m_pShapeTree = std::make_unique<CTreeCtrlEx>();
    m_pShapeTree->SetOwnerCommand(cmd::ID_VIEW_SHAPE_LIST);
    m_pShapeTree->SetSyncList(&m_Syncs);
    m_Shapes.SetTree(m_pShapeTree.get());
    m_Shapes.Rebuild(true);
}

void StructurePanes::CloseShapeList() {
    if (m_pShapeTree) m_Frame.App().m_bShowShapes = 0;
    m_Shapes.SetTree(nullptr);
    m_pShapeTree.reset();
}

bool StructurePanes::IsShapeListButtonEnabled(int id) const {
    if (id == cmd::ID_LOCK_ALL_SHAPES) return true;
    // The list's Cut, Copy and Delete act on the selected rows, so they also want a selection,
    // which the menu rows leave to the command.
    const bool needsSelection = id == cmd::ID_CUT_SHAPES || id == cmd::ID_COPY_SHAPES || id == cmd::ID_DELETE_SHAPES;
    bool shapesSelected = false, pointsSelected = false;
    if (needsSelection) m_Frame.Selection().SelectionNow(shapesSelected, pointsSelected);
    if (needsSelection && !shapesSelected) return false;
    return m_Frame.IsCommandEnabled(id);
}

void StructurePanes::RunShapeListButton(int id) {
    if (!IsShapeListButtonEnabled(id)) return;
    m_Frame.PostCommand(id);
    // What the command changed shows in every open pane.
    m_bRefreshPending = true;
}

void StructurePanes::OnShapeListDoubleClick() {
    if (m_pShapeTree) m_Frame.PostCommand(cmd::ID_VIEW_PROPERTIES);
}

// ---- the List of Key Frames

void StoreKeyFrameListPlace(app::ProgramSettings& settings, int x, int y) {
    settings.m_nXFramesDlg = x;
    settings.m_nYFramesDlg = y - 24;
}

bool StructurePanes::CanOpenKeyFrameList() const {
    return m_Frame.Document() && !IsPlaying() && !IsSymbolState() && !IsBusy();
}

namespace {

bool WantsSceneList(const CFunDoc* doc) {
    const SceneList* scenes = doc ? const_cast<CFunDoc*>(doc)->GetScenes() : nullptr;
    return scenes && scenes->ScenesActive() && scenes->GetSceneCount() >= 2;
}

}  // namespace

void StructurePanes::OpenKeyFrameList() {
    if (m_pKeyFrameTree || !CanOpenKeyFrameList()) return;
    m_Frame.App().m_bShowFrames = 1;
    m_bKeyFrameScenes = WantsSceneList(m_Frame.Document());
    m_pKeyFrameTree = std::make_unique<FrameTreeCtrl>();
    m_pKeyFrameTree->SetOwnerCommand(cmd::ID_VIEW_KEYFRAME_LIST);
    m_pKeyFrameTree->SetSyncList(&m_Syncs);
    m_pKeyFrameTree->SetMarkerSource([this] { return CurrentIndexInScene(); });
    m_KeyFrames.SetTree(m_pKeyFrameTree.get());
    m_KeyFrames.Rebuild(false);
    if (m_pOverview) m_OverviewSync.Rebuild(true);
}

void StructurePanes::CloseKeyFrameList() {
    m_KeyFrames.SetTree(nullptr);
    if (m_pKeyFrameTree) m_Frame.App().m_bShowFrames = 0;
    m_pKeyFrameTree.reset();
}

int StructurePanes::CurrentIndexInScene() const {
    const CFunDoc* doc = m_Frame.Document();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return -1;
    // The list shows the current scene's frames of the main movie, every frame of another.
    const int first = movie == doc->GetMainMovie() ? doc->GetCurrentSceneStart() : 0;
    const int index = m_Frame.GetCurrentFrameIndex() - std::max(first, 0);
    return index >= 0 ? index : -1;
}

bool StructurePanes::KeyFrameListNeedsRebuild() const {
    if (!m_pKeyFrameTree) return false;
    const CFunDoc* doc = m_Frame.Document();
    const SceneList* scenes = doc ? const_cast<CFunDoc*>(doc)->GetScenes() : nullptr;
    const bool active = scenes && scenes->ScenesActive();
    return m_bKeyFrameScenes ? !active : WantsSceneList(doc);
}

bool StructurePanes::IsKeyFrameButtonEnabled(int id) const {
    // The tween dialog opens where Frame Duration would.
    if (id == kKeyFrameTweenButton) return m_Frame.Document() && !IsPlaying() && !IsSymbolState() && !IsBusy();
    for (const KeyFrameListButton& b : kKeyFrameListButtons)
        if (b.id == id) return m_Frame.IsCommandEnabled(b.posts);
    for (const KeyFrameListPopupItem& item : kKeyFrameListPopup)
        if (item.id == id) return m_Frame.IsCommandEnabled(item.posts);
    return false;
}

void StructurePanes::RunKeyFrameButton(int id) {
    if (!m_pKeyFrameTree || !IsKeyFrameButtonEnabled(id)) return;
    if (id == kKeyFrameTweenButton) {
        if (m_Frame.Commands().PublishDialogs().EditFrameDuration(true)) m_bRefreshPending = true;
        return;
    }
    for (const KeyFrameListButton& b : kKeyFrameListButtons)
        if (b.id == id) m_Frame.PostCommand(b.posts);
    for (const KeyFrameListPopupItem& item : kKeyFrameListPopup)
        if (item.id == id) m_Frame.PostCommand(item.posts);
    m_bRefreshPending = true;
}

std::vector<std::string> StructurePanes::KeyFrameSceneNames() const {
    std::vector<std::string> names;
    CFunDoc* doc = m_Frame.Document();
    if (const SceneList* scenes = doc ? doc->GetScenes() : nullptr)
        for (int i = 0; i < scenes->GetSceneCount(); ++i)
            if (const CScene* scene = scenes->GetScene(i)) names.push_back(scene->GetName());
    return names;
}

int StructurePanes::KeyFrameListScene() const {
    CFunDoc* doc = m_Frame.Document();
    const SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    return scenes ? scenes->GetCurrentScene() : -1;
}

void StructurePanes::ChooseKeyFrameScene(int index) {
    CFunDoc* doc = m_Frame.Document();
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    if (!scenes || index < 0 || index >= scenes->GetSceneCount() || IsPlaying()) return;
    scenes->SetCurrentScene(index);
    ShowCurrentScene();
    RefreshKeyFrameList(true);
    if (m_pSceneTree) m_Scenes.Refresh();
    PanesChanged();
}

// ---- PaneHost

bool StructurePanes::HandlesPane(PaneWindow pane) const {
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
            return IsScenesOpen();
        default:
            return false;
    }
}

void StructurePanes::ClosePane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            CloseShapeList();
            break;
        case PaneWindow::KeyFrameList:
            CloseKeyFrameList();
            break;
        case PaneWindow::MovieOverview:
            CloseOverview();
            break;
        case PaneWindow::SceneList:
            CloseScenes();
            break;
        default:
            return;
    }
    PanesChanged();
}

void StructurePanes::EmptyPane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            m_Shapes.Empty();
            break;
        case PaneWindow::KeyFrameList:
            m_KeyFrames.Empty();
            break;
        case PaneWindow::MovieOverview:
            m_OverviewSync.Empty();
            break;
        case PaneWindow::SceneList:
            m_Scenes.Empty();
            break;
        default:
            return;
    }
    PanesChanged();
}

void StructurePanes::RefreshPane(PaneWindow pane) {
    switch (pane) {
        case PaneWindow::ShapeList:
            if (m_pShapeTree) m_Shapes.Rebuild(true);
            break;
        case PaneWindow::KeyFrameList:
            if (m_pKeyFrameTree) m_KeyFrames.Rebuild(true);
            break;
        case PaneWindow::MovieOverview:
            RebuildOverview();
            break;
        case PaneWindow::SceneList:
            if (m_pSceneTree) m_Scenes.Rebuild(true);
            break;
        default:
            return;
    }
    PanesChanged();
}

bool StructurePanes::PaneNeedsRebuild(PaneWindow pane) const {
    return pane == PaneWindow::KeyFrameList && KeyFrameListNeedsRebuild();
}

std::optional<bool> StructurePanes::PaneCommandEnabled(int commandId) const {
    const bool free = m_Frame.Document() && !IsPlaying() && !IsBusy();
    switch (commandId) {
        case cmd::ID_VIEW_KEYFRAME_LIST:
            return free && !IsSymbolState();
        // Hiding never opens the list, whatever the kept setting says.
        case cmd::ID_HIDE_KEY_FRAMES:
            return free && !IsSymbolState() && m_Frame.App().m_bShowFrames != 0 && IsKeyFrameListOpen();
        case cmd::ID_VIEW_SHAPE_LIST:
            return IsShapeListOpen() ? free : CanOpenShapeList();
        case cmd::ID_VIEW_MOVIE_OVERVIEW:
            return free;
        case cmd::ID_VIEW_SCENE_LIST:
            return IsScenesOpen() ? free : free && CanOpenScenes();
        case cmd::ID_HIDE_SHAPE_LIST:
            return free && !IsSymbolState() && IsShapeListOpen();
        case cmd::ID_CLOSE_KEY_FRAME_LIST:
        case cmd::ID_CLOSE_SHAPE_LIST:
        case cmd::ID_CLOSE_OVERVIEW:
        case kCloseScenesPanel:
            return true;
        case cmd::ID_OVERVIEW_ACTIONS_SOUNDS:
            return m_Frame.Document() && !IsPlaying();
        // No rule of its own: it simply does nothing while playing.
        case cmd::ID_COMPONENT_ACTIONS:
            return m_Frame.Document() != nullptr;
        default:
            return std::nullopt;
    }
}

std::vector<int> StructurePanes::PaneCommandIds() const {
    return {cmd::ID_VIEW_KEYFRAME_LIST,      cmd::ID_HIDE_KEY_FRAMES,
            cmd::ID_VIEW_SHAPE_LIST,         cmd::ID_VIEW_MOVIE_OVERVIEW,
            cmd::ID_VIEW_SCENE_LIST,         cmd::ID_HIDE_SHAPE_LIST,
            cmd::ID_CLOSE_KEY_FRAME_LIST,    cmd::ID_CLOSE_SHAPE_LIST,
            cmd::ID_CLOSE_OVERVIEW,          kCloseScenesPanel,
            cmd::ID_OVERVIEW_ACTIONS_SOUNDS, cmd::ID_COMPONENT_ACTIONS};
}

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
            return IsScenesOpen();
        default:
            return std::nullopt;
    }
}

std::optional<bool> StructurePanes::RunPaneCommand(int commandId) {
    const std::optional<bool> enabled = PaneCommandEnabled(commandId);
    if (!enabled) return std::nullopt;
    if (!*enabled) return false;
    const auto toggle = [this](bool open, auto openPane, auto closePane) {
        // A pane command closes its open window, else opens it.
        m_Frame.EndEditsDiscardingFrameUndo(false, false);
        if (open)
            (this->*closePane)();
        else
            (this->*openPane)();
    };
    switch (commandId) {
        case cmd::ID_VIEW_KEYFRAME_LIST:
            toggle(IsKeyFrameListOpen(), &StructurePanes::OpenKeyFrameList, &StructurePanes::CloseKeyFrameList);
            break;
        case cmd::ID_VIEW_SHAPE_LIST:
        case cmd::ID_HIDE_SHAPE_LIST:
            toggle(IsShapeListOpen(), &StructurePanes::OpenShapeList, &StructurePanes::CloseShapeList);
            break;
        case cmd::ID_VIEW_MOVIE_OVERVIEW:
            toggle(IsOverviewOpen(), &StructurePanes::OpenOverview, &StructurePanes::CloseOverview);
            break;
        case cmd::ID_VIEW_SCENE_LIST:
            toggle(IsScenesOpen(), &StructurePanes::OpenScenes, &StructurePanes::CloseScenes);
            break;
        case cmd::ID_HIDE_KEY_FRAMES:
            return RunPaneCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        case cmd::ID_CLOSE_KEY_FRAME_LIST:
            if (!IsKeyFrameListOpen()) return false;
            CloseKeyFrameList();
            break;
        case cmd::ID_CLOSE_SHAPE_LIST:
            if (!IsShapeListOpen()) return false;
            CloseShapeList();
            break;
        case kCloseScenesPanel:
            if (!IsScenesOpen()) return false;
            CloseScenes();
            break;
        case cmd::ID_CLOSE_OVERVIEW:
            if (!IsOverviewOpen()) return false;
            CloseOverview();
            break;
        case cmd::ID_OVERVIEW_ACTIONS_SOUNDS:
            return OverviewRowButtonActions();
        case cmd::ID_COMPONENT_ACTIONS:
            return OverviewRowComponentScript();
        default:
            return std::nullopt;
    }
    PanesChanged();
    return true;
}

bool StructurePanes::OverviewRowButtonActions() {
    if (IsPlaying() || !IsOverviewOpen()) return false;
    const CMovieItem* row = m_pOverview->Tree().GetFirstSelectedItem();
    if (!row || !(row->IsButtonBlock() || row->IsButtonSoundBlock() || row->IsButtonActionBlock())) return false;
    CShapeParent* button = row->GetShapeParent();
    ActionCommands& actions = m_Frame.Commands().Actions();
    if (!button || !actions.buttonWindows) return false;
    const bool changed = actions.buttonWindows->ButtonActionsSounds(*button);
    if (changed) platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
    return changed;
}

bool StructurePanes::OverviewRowComponentScript() {
    if (IsPlaying() || !IsOverviewOpen()) return false;
    const CMovieItem* row = m_pOverview->Tree().GetFirstSelectedItem();
    if (!row || !(row->IsComponentBlock() || row->IsComponentActionBlock())) return false;
    auto* component = dynamic_cast<CShapeComponent*>(row->GetShapeParent());
    return component && m_Frame.Commands().ComponentRows().EditScriptOf(*component);
}

// ---- the Symbol Library

bool StructurePanes::CanToggleSymbolLibrary() const {
    return m_Frame.Document() && !IsPlaying() && !IsBusy() && !IsSymbolState();
}

void StructurePanes::OpenSymbolLibrary() {
    if (m_pLibrary || !CanToggleSymbolLibrary()) return;
    m_Frame.PrepareForCommand(1, 1);
    m_pLibrary = std::make_unique<SymbolLibrary>(m_Frame);
}

void StructurePanes::CloseSymbolLibrary() { m_pLibrary.reset(); }

void StructurePanes::RefreshAll() {
    if (m_pSceneTree) {
        if (CanOpenScenes())
            m_Scenes.Rebuild(true);
        else
            CloseScenes();
    }
    if (m_pOverview) m_OverviewSync.Rebuild(true);
    if (m_pShapeTree) {
        if (m_Frame.Document())
            m_Shapes.Rebuild(true);
        else
            CloseShapeList();
    }
    if (m_pKeyFrameTree) {
        if (m_Frame.Document())
            RefreshKeyFrameList(false);
        else
            CloseKeyFrameList();
    }
    if (m_pLibrary) {
        if (m_Frame.Document())
            m_pLibrary->Update();
        else
            CloseSymbolLibrary();
    }
}

// ---- OverviewShell

MovieContext& StructurePanes::Doc() { return *m_Frame.Document(); }
int StructurePanes::CurrentFrameIndex() const { return m_Frame.GetCurrentFrameIndex(); }
bool StructurePanes::IsMouseDragging() const { return m_Frame.m_bMouseDrag; }

void StructurePanes::GoToKeyFrame(int index, int, int, int carrySelection, int, int, int) {
    m_Frame.GoToKeyFrame(index, carrySelection != 0);
    m_bRefreshPending = true;
}

void StructurePanes::ShowCurrentScene() {
    CFunDoc* doc = m_Frame.Document();
    if (SceneList* scenes = doc ? doc->GetScenes() : nullptr) m_Frame.GoToKeyFrame(scenes->GetCurrentSceneStart());
    m_bRefreshPending = true;
}

void StructurePanes::RefreshKeyFrameList(bool relabel) {
    if (!m_pKeyFrameTree) return;
    // The other variant is made afresh once the current command is over.
    if (KeyFrameListNeedsRebuild()) {
        CloseKeyFrameList();
        PanesChanged();
        m_Frame.PostCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        return;
    }
    m_KeyFrames.Rebuild(relabel);
}
bool StructurePanes::IsSymbolState() const { return m_Frame.IsSymbolState(); }
CFunMovieHolder* StructurePanes::MainHolder() const {
    return m_Frame.Document() ? m_Frame.Document()->GetMainMovieHolder() : nullptr;
}
std::string StructurePanes::DocumentTitle() const {
    const CFunDoc* doc = m_Frame.Document();
    if (!doc || doc->GetPathName().empty()) return "Untitled";
    const std::string& path = doc->GetPathName();
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
void StructurePanes::RebuildOverview() {
    if (m_pOverview) m_OverviewSync.Rebuild(true);
}
bool StructurePanes::IsPlaying() const { return m_Frame.IsPlaying(); }
bool StructurePanes::IsBusy() const { return m_Frame.m_bBusy; }

std::optional<std::string> StructurePanes::PromptRename(const std::string& title, const std::string& current) {
    return m_Frame.choiceDialogs ? m_Frame.choiceDialogs->AskText(title, current) : std::nullopt;
}

bool StructurePanes::IsInstanceNameUsed(const std::string& name) const {
    const CFunDoc* doc = m_Frame.Document();
    return doc && doc->GetCurrentMovie() && doc->GetCurrentMovie()->IsInstanceNameUsed(name);
}

void StructurePanes::ReplaceNameEverywhere(const std::string& from, const std::string& to) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return;
    ReplaceNameInDocument(doc->GetMainMovie(), doc->GetCurrentMovie(), from, to);
    doc->SetModifiedFlag(true);
}

void StructurePanes::SelectShape(CKeyFrame& frame, ShapeByFrame& state) {
    // A pane selects as the select-shapes command does: over the frame scope from the current
    // key frame, the members of a group with it.
    SelectStateDeep(state, true);
    if (&frame == m_Frame.CurrentKeyFrame()) SelectShapeInScope(m_Frame, state);
}

void StructurePanes::EditSymbol(CFunMovieHolder* holder, CKeyFrame* frame) {
    // A row of another movie: the editor moves to that movie's level (a clip's frames, a
    // button's states, or back up), at the row's key frame when it has one.
    if (!holder || !m_Frame.Document()) return;
    if (m_Frame.Commands().Levels().EditSymbol(*holder, frame)) m_bRefreshPending = true;
}

void StructurePanes::OpenHelp(int topic) {
    if (topic == ctl::ID_HELP_OVERVIEW) ShowHelpTopic(m_Frame.helpWindows, kOverviewHelpTopic);
}

int ReplaceNameInDocument(CFunMovie* mainMovie, CFunMovie* currentMovie, const std::string& from,
                          const std::string& to) {
    std::set<const CFunMovie*> done;
    int renamed = 0;
    const auto rename = [&](CFunMovie& m) {
        if (done.insert(&m).second) renamed += editor::ReplaceNameEverywhere(m, from, to);
    };
    if (mainMovie) WalkMovieTree(mainMovie, rename);
    if (currentMovie) rename(*currentMovie);
    return renamed;
}

}  // namespace glim::editor::structure
