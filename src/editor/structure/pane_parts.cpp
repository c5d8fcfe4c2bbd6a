/*
 * Opens, closes and runs the buttons of the List of Key Frames, the List of Shapes and the Scenes
 * panel, and opens the Symbol Library. The first three follow one pattern: opening creates a tree,
 * sets it up, hands it to the pane's synchroniser and then asks for a rebuild, while closing
 * detaches the synchroniser before the tree is destroyed. Buttons of the two lists mostly post
 * frame commands and request a refresh, whereas the Scenes panel mostly calls the scene functions
 * directly through a small shell. Document, selection and scene state is read afresh from the
 * editor context on each call.
 */
#include "editor/structure/pane_parts.h"

#include <algorithm>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_preview.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"

namespace glim::editor::structure {

namespace {

// The document's scenes; none without a document.
SceneList* ScenesOf(const CFunDoc* doc) { return doc ? const_cast<CFunDoc*>(doc)->GetScenes() : nullptr; }

// The scene the stage shows; -1 without scenes.
int CurrentSceneOf(const CFunDoc* doc) {
    const SceneList* scenes = ScenesOf(doc);
    return scenes ? scenes->GetCurrentScene() : -1;
}

// Two scenes are the minimum: a document with active scenes but just one of them gives false, as
// does no document.
bool WantsSceneList(const CFunDoc* doc) {
    const SceneList* scenes = ScenesOf(doc);
    return scenes && scenes->ScenesActive() && scenes->GetSceneCount() >= 2;
}

// The window as the Scenes panel's buttons see it.
class PanesSceneShell : public SceneShell {
public:
    // Keeps references only, so the frame and the synchroniser must outlive the shell. RunButton
    // builds one on the stack for a single call.
    PanesSceneShell(EditorContext& frame, PaneTreeSync& scenes) : m_Frame(frame), m_Scenes(scenes) {}
    bool IsPlaying() const override { return m_Frame.Preview().IsPlaying(); }
    void PrepareForCommand() override { m_Frame.PrepareForCommand(1, 1); }
    void ShowSceneFrames(int first, int /*count*/) override { m_Frame.GoToKeyFrame(first); }
    void RebuildSceneList() override { m_Scenes.Rebuild(true); }

private:
    EditorContext& m_Frame;
    PaneTreeSync& m_Scenes;
};

}  // namespace

// ---- the List of Key Frames

KeyFrameListPane::KeyFrameListPane(StructurePanes& panes) : m_Panes(panes), m_Sync(panes) {}

bool KeyFrameListPane::CanOpen() const {
    return m_Panes.Frame().Document() && !m_Panes.IsPlaying() && !m_Panes.IsSymbolState() && !m_Panes.IsBusy();
}

void KeyFrameListPane::Open() {
    // A repeated or refused call returns before the stored setting or the tree is touched.
    if (m_pTree || !CanOpen()) return;
    EditorContext& frame = m_Panes.Frame();
    frame.App().m_bShowFrames = 1;
    // Remembers the answer at opening time; NeedsRebuild later compares the document against it.
    m_bScenes = WantsSceneList(frame.Document());
    m_pTree = std::make_unique<FrameTreeCtrl>();
    m_pTree->SetOwnerCommand(cmd::ID_VIEW_KEYFRAME_LIST);
    m_pTree->SetSyncList(&m_Panes.Syncs());
    m_pTree->SetMarkerSource([this] { return CurrentIndexInScene(); });
    // Rebuild takes no tree argument, so the synchroniser must be given the tree first.
    m_Sync.SetTree(m_pTree.get());
    m_Sync.Rebuild(false);
    m_Panes.RebuildOverview();
}

void KeyFrameListPane::Close() {
    // Clears the stored setting only if the pane was open. Drop by itself leaves the setting at 1,
    // which is the difference between the two.
    if (m_pTree) m_Panes.Frame().App().m_bShowFrames = 0;
    Drop();
}

void KeyFrameListPane::Drop() {
    // Detach first: the synchroniser holds a raw pointer, which would dangle once the tree is
    // reset.
    m_Sync.SetTree(nullptr);
    m_pTree.reset();
}

int KeyFrameListPane::CurrentIndexInScene() const {
    const CFunDoc* doc = m_Panes.Frame().Document();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return -1;
    // The list shows the current scene's frames of the main movie, every frame of another.
    const int first = movie == doc->GetMainMovie() ? doc->GetCurrentSceneStart() : 0;
    // With a scene starting at frame 12, current frame 15 gives row 3, while frame 10 gives -2 and
    // so -1, meaning no row. A negative start counts as 0.
    const int index = m_Panes.Frame().GetCurrentFrameIndex() - std::max(first, 0);
    return index >= 0 ? index : -1;
}

bool KeyFrameListPane::NeedsRebuild() const {
    if (!m_pTree) return false;
    const CFunDoc* doc = m_Panes.Frame().Document();
    const SceneList* scenes = ScenesOf(doc);
    const bool active = scenes && scenes->ScenesActive();
    // The two directions differ. A list opened with scenes asks for a rebuild only once scenes
    // stop being active, so dropping from two scenes to one does not trigger it; a list opened
    // without them asks as soon as two active scenes exist.
    return m_bScenes ? !active : WantsSceneList(doc);
}

bool KeyFrameListPane::IsButtonEnabled(int id) const {
    const EditorContext& frame = m_Panes.Frame();
    // The tween dialog opens where Frame Duration would.
    if (id == kKeyFrameTweenButton) return CanOpen();
    // The pane's own ids are translated to the frame command they post, and that command's state
    // decides. An id in neither table is disabled.
    for (const KeyFrameListButton& b : kKeyFrameListButtons)
        if (b.id == id) return frame.IsCommandEnabled(b.posts);
    for (const KeyFrameListPopupItem& item : kKeyFrameListPopup)
        if (item.id == id) return frame.IsCommandEnabled(item.posts);
    return false;
}

void KeyFrameListPane::RunButton(int id) {
    if (!m_pTree || !IsButtonEnabled(id)) return;
    EditorContext& frame = m_Panes.Frame();
    if (id == kKeyFrameTweenButton) {
        // The dialog runs directly instead of being posted, so its result is known here and the
        // panes refresh only when it returns true.
        if (frame.Commands().PublishDialogs().EditFrameDuration(true)) m_Panes.RequestRefresh();
        return;
    }
    for (const KeyFrameListButton& b : kKeyFrameListButtons)
        if (b.id == id) frame.PostCommand(b.posts);
    for (const KeyFrameListPopupItem& item : kKeyFrameListPopup)
        if (item.id == id) frame.PostCommand(item.posts);
    m_Panes.RequestRefresh();
}

std::vector<std::string> KeyFrameListPane::SceneNames() const {
    std::vector<std::string> names;
    if (const SceneList* scenes = ScenesOf(m_Panes.Frame().Document()))
        for (int i = 0; i < scenes->GetSceneCount(); ++i)
            if (const CScene* scene = scenes->GetScene(i)) names.push_back(scene->GetName());
    return names;
}

int KeyFrameListPane::CurrentScene() const { return CurrentSceneOf(m_Panes.Frame().Document()); }

// ---- the List of Shapes

ShapeListPane::ShapeListPane(StructurePanes& panes) : m_Panes(panes), m_Sync(panes) {}

// Unlike the List of Key Frames, this list may open in the symbol state.
bool ShapeListPane::CanOpen() const { return m_Panes.Frame().Document() && !m_Panes.IsPlaying() && !m_Panes.IsBusy(); }

void ShapeListPane::Open() {
    if (m_pTree || !CanOpen()) return;
    m_Panes.Frame().App().m_bShowShapes = 1;
    m_pTree = std::make_unique<CTreeCtrlEx>();
    m_pTree->SetOwnerCommand(cmd::ID_VIEW_SHAPE_LIST);
    m_pTree->SetSyncList(&m_Panes.Syncs());
    m_Sync.SetTree(m_pTree.get());
    m_Sync.Rebuild(true);
}

void ShapeListPane::Close() {
    if (m_pTree) m_Panes.Frame().App().m_bShowShapes = 0;
    Drop();
}

void ShapeListPane::Drop() {
    m_Sync.SetTree(nullptr);
    m_pTree.reset();
}

bool ShapeListPane::IsButtonEnabled(int id) const {
    // Answered before the frame is asked, so this button does not depend on the selection or on
    // the command's own state.
    if (id == cmd::ID_LOCK_ALL_SHAPES) return true;
    EditorContext& frame = m_Panes.Frame();
    // The list's Cut, Copy and Delete act on the selected rows, so they also want a selection,
    // which the menu rows leave to the command.
    const bool needsSelection = id == cmd::ID_CUT_SHAPES || id == cmd::ID_COPY_SHAPES || id == cmd::ID_DELETE_SHAPES;
    bool shapesSelected = false, pointsSelected = false;
    if (needsSelection) frame.Selection().SelectionNow(shapesSelected, pointsSelected);
    // With only points selected, Delete stops here even if the frame would enable the command.
    if (needsSelection && !shapesSelected) return false;
    return frame.IsCommandEnabled(id);
}

void ShapeListPane::RunButton(int id) {
    if (!IsButtonEnabled(id)) return;
    m_Panes.Frame().PostCommand(id);
    // What the command changed shows in every open pane.
    m_Panes.RequestRefresh();
}

void ShapeListPane::OnDoubleClick() {
    if (m_pTree) m_Panes.Frame().PostCommand(cmd::ID_VIEW_PROPERTIES);
}

// ---- the Scenes panel

ScenesPane::ScenesPane(StructurePanes& panes) : m_Panes(panes), m_Sync(panes) {}

bool ScenesPane::CanOpen() const {
    const CFunDoc* doc = m_Panes.Frame().Document();
    const SceneList* scenes = ScenesOf(doc);
    // Scenes belong to the top-level movie: a clip's movie has none.
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    // One active scene is enough here, while WantsSceneList asks for two. The current movie must
    // also be the main one, outside the symbol and bones states.
    return scenes && scenes->ScenesActive() && movie && movie->m_bMainMovie && !m_Panes.IsSymbolState() &&
           !m_Panes.Frame().IsBonesState();
}

void ScenesPane::Open() {
    // No program setting records this pane as open, so Close has none to clear.
    if (m_pTree || !CanOpen()) return;
    m_pTree = std::make_unique<FrameTreeCtrl>();
    // The marker stands beside the scene the stage shows.
    m_pTree->SetMarkerSource([this] { return CurrentSceneOf(m_Panes.Frame().Document()); });
    m_pTree->SetOwnerCommand(cmd::ID_VIEW_SCENE_LIST);
    m_pTree->SetSyncList(&m_Panes.Syncs());
    m_Sync.SetTree(m_pTree.get());
    m_Sync.Rebuild(true);
}

void ScenesPane::Close() {
    m_Sync.SetTree(nullptr);
    m_pTree.reset();
}

bool ScenesPane::IsButtonEnabled(int id) const {
    const SceneList* scenes = ScenesOf(m_Panes.Frame().Document());
    return scenes && structure::IsSceneButtonEnabled(id, *scenes);
}

// Returns what the scene function reports. False also covers a refused button, an unknown id and
// the add button, whose command is only posted.
bool ScenesPane::RunButton(int id) {
    CFunDoc* doc = m_Panes.Frame().Document();
    SceneList* scenes = ScenesOf(doc);
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!scenes || !movie || !IsButtonEnabled(id)) return false;
    if (id == kSceneAdd) {
        platform::GetHost().PostCommand(cmd::ID_ADD_SCENE);
        return false;
    }
    // Shell and target live just for this call and hold references; the checks above guarantee
    // that the scenes, movie and document behind them exist.
    PanesSceneShell shell(m_Panes.Frame(), m_Sync);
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

// ---- the Symbol Library

bool SymbolLibraryPane::CanToggle() const {
    return m_Panes.Frame().Document() && !m_Panes.IsPlaying() && !m_Panes.IsBusy() && !m_Panes.IsSymbolState();
}

void SymbolLibraryPane::Open() {
    if (m_pLibrary || !CanToggle()) return;
    // Runs after the guard, so a refused call does not disturb the frame, and before the library
    // is built on it.
    m_Panes.Frame().PrepareForCommand(1, 1);
    m_pLibrary = std::make_unique<SymbolLibrary>(m_Panes.Frame());
}

}  // namespace glim::editor::structure
