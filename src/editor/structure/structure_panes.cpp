#include "editor/structure/structure_panes.h"

#include <set>

#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/scene_commands.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/property_row_commands.h"
#include "editor/frame/symbol_editing.h"
#include "editor/structure/tree_item.h"
#include "editor/tools/select/select_tools.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"

namespace glim::editor::structure {

namespace {

// The window as the Scenes panel's buttons see it.
class PanesSceneShell : public SceneShell {
public:
    PanesSceneShell(FrameController& frame, PaneTreeSync& scenes) : m_Frame(frame), m_Scenes(scenes) {}
    bool IsPlaying() const override { return m_Frame.IsPlaying(); }
    void PrepareForCommand() override { m_Frame.PrepareForCommand(1, 1); }
    void ShowSceneFrames(int first, int /*count*/) override { m_Frame.GoToKeyFrame(first); }
    void RebuildSceneList() override { m_Scenes.Rebuild(true); }

private:
    FrameController& m_Frame;
    PaneTreeSync& m_Scenes;
};

}  // namespace

StructurePanes::StructurePanes(FrameController& frame) : m_Frame(frame) {
    for (PaneTreeSync* s : {static_cast<PaneTreeSync*>(&m_KeyFrames), static_cast<PaneTreeSync*>(&m_Scenes),
                            static_cast<PaneTreeSync*>(&m_Shapes), static_cast<PaneTreeSync*>(&m_OverviewSync)})
        m_Syncs.Add(*s);
}

StructurePanes::~StructurePanes() {
    CloseOverview();
    CloseScenes();
    CloseShapeList();
    CloseSymbolLibrary();
}

// ---- the Movie Overview

void StructurePanes::OpenOverview() {
    if (m_pOverview || !m_Frame.Document()) return;
    m_pOverview = std::make_unique<MovieOverview>(*this, m_Frame.App());
    m_pOverview->Tree().SetSyncList(&m_Syncs);
    m_OverviewSync.SetOverview(m_pOverview.get());
    m_OverviewSync.Rebuild(true);
}

void StructurePanes::CloseOverview() {
    m_OverviewSync.SetOverview(nullptr);
    m_pOverview.reset();
}

// ---- the Scenes panel

bool StructurePanes::CanOpenScenes() const {
    const CFunDoc* doc = m_Frame.Document();
    const SceneList* scenes = doc ? const_cast<CFunDoc*>(doc)->GetScenes() : nullptr;
    return scenes && scenes->ScenesActive() && !IsSymbolState() && !m_Frame.IsBonesState();
}

void StructurePanes::OpenScenes() {
    if (m_pSceneTree || !CanOpenScenes()) return;
    m_pSceneTree = std::make_unique<CTreeCtrlEx>();
    m_pSceneTree->SetOwnerCommand(kListOfScenesCommand);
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
        platform::GetHost().PostCommand(ID_ADD_SCENE);
        return false;
    }
    PanesSceneShell shell(m_Frame, m_Scenes);
    SceneTarget target{*scenes, *movie, *doc, shell};
    switch (id) {
        case kSceneUp: return MoveScenesUp(target);
        case kSceneDown: return MoveScenesDown(target);
        case kSceneCut: return CutScenes(target);
        case kSceneCopy: return CopyScenes(target);
        case kScenePaste: return PasteScenes(target);
        case kSceneDelete: return DeleteScenes(target);
        case kScenePlay: return PlayScenes(target);
        default: return false;
    }
}

// ---- the List of Shapes

bool StructurePanes::CanOpenShapeList() const {
    return m_Frame.Document() && !IsPlaying() && !IsBusy();
}

void StructurePanes::OpenShapeList() {
    if (m_pShapeTree || !CanOpenShapeList()) return;
    m_pShapeTree = std::make_unique<CTreeCtrlEx>();
    m_pShapeTree->SetOwnerCommand(kListOfShapesCommand);
    m_pShapeTree->SetSyncList(&m_Syncs);
    m_Shapes.SetTree(m_pShapeTree.get());
    m_Shapes.Rebuild(true);
}

void StructurePanes::CloseShapeList() {
    m_Shapes.SetTree(nullptr);
    m_pShapeTree.reset();
}

bool StructurePanes::IsShapeListButtonEnabled(int id) const {
    if (id == cmd::ID_LOCK_ALL_SHAPES) return true;
    return m_Frame.IsCommandEnabled(id);
}

void StructurePanes::RunShapeListButton(int id) {
    if (!IsShapeListButtonEnabled(id)) return;
    m_Frame.PostCommand(id);
    // What the command changed shows in every open pane.
    m_bRefreshPending = true;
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

void StructurePanes::RefreshKeyFrameList(bool relabel) { m_KeyFrames.Rebuild(relabel); }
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
    return m_Frame.onAskText ? m_Frame.onAskText(title, current) : std::nullopt;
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
    if (topic == 4479 && m_Frame.onShowHelpTopic) m_Frame.onShowHelpTopic(kOverviewHelpTopic);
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
