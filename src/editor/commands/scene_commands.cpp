/*
 * Runs the scene commands on a SceneTarget, which bundles the scene list, the movie, the document
 * and the window's shell. A command first makes sure that nothing plays and prepares the shell,
 * then lets sceneops do the work. After a successful change of the list it shows the current
 * scene, rebuilds the list and marks the document modified. Failed operations skip that last part.
 */
#include "editor/commands/scene_commands.h"

#include "base/host/host.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/movie/scene_ops.h"

namespace glim::editor {

namespace {

// The common start of a command: nothing while a preview plays.
bool Begin(SceneTarget& t) {
    if (t.shell.IsPlaying()) return false;
    t.shell.PrepareForCommand();
    return true;
}

// After a change of the scene list.
void Changed(SceneTarget& t) {
    ShowCurrentScene(t);
    t.shell.RebuildSceneList();
    t.doc.SetModifiedFlag(true);
}

// A panel button that empties the clipboards, then changes the scene list.
template <class Change>
bool ClearThenChange(SceneTarget& t, Change change) {
    if (!Begin(t)) return false;
    // The clipboards are emptied before the change is tried, so they stay empty even when it
    // fails.
    t.shell.ClearClipboardState();
    if (!change()) return false;
    Changed(t);
    return true;
}

}  // namespace

void ShowCurrentScene(SceneTarget& t) {
    const int first = t.scenes.GetCurrentSceneStart();
    const int end = sceneops::CurrentSceneEnd(t.scenes, t.movie.GetKeyFrameCount());
    // The shell takes a start and a count: a scene from index 4 to an exclusive end of 10 shows 6
    // frames. An unnamed first key frame at index 4 is labelled "5".
    t.shell.ShowSceneFrames(first, end - first);
    // An unnamed key frame is shown under its number.
    if (CKeyFrame* kf = t.movie.GetKeyFrame(first); kf && kf->GetTreeName().empty())
        kf->SetTreeName(kf->m_strName.empty() ? std::to_string(first + 1) : kf->m_strName);
}

bool AddScene(SceneTarget& t, const std::string& name, int currentFrame) {
    // The name is tested after Begin, so an empty one still prepares the shell but adds nothing.
    if (!Begin(t) || name.empty()) return false;
    if (sceneops::AddScene(t.scenes, t.movie, name, currentFrame) < 0) return false;
    Changed(t);
    return true;
}

bool DeleteScene(SceneTarget& t) {
    if (!Begin(t) || !platform::GetHost().AskYesNo(kDeleteSceneQuestion)) return false;
    // The count is read before the deletion; with a single scene the clipboards are kept.
    if (t.scenes.GetSceneCount() > 1) t.shell.ClearClipboardState();
    if (!sceneops::DeleteCurrentScene(t.scenes, t.movie, t.doc)) return false;
    Changed(t);
    return true;
}

bool RenameScene(SceneTarget& t, const std::string& name) {
    CScene* scene = t.scenes.GetScene(t.scenes.GetCurrentScene());
    // The same name again is no change, so the document is not marked modified.
    if (!Begin(t) || !scene || scene->GetName() == name) return false;
    scene->SetText(name);
    t.shell.RebuildSceneList();
    t.doc.SetModifiedFlag(true);
    return true;
}

void ChangeScene(SceneTarget& t, int index) {
    if (!Begin(t)) return;
    // An index out of range keeps the current scene, yet the view and the list are still
    // refreshed. Switching scenes does not mark the document modified.
    if (index >= 0 && index < t.scenes.GetSceneCount()) t.scenes.SetCurrentScene(index);
    ShowCurrentScene(t);
    t.shell.RebuildSceneList();
}

bool MoveScenesUp(SceneTarget& t) {
    return ClearThenChange(t, [&] { return sceneops::MoveSelectedScenesUp(t.scenes, t.movie); });
}

bool MoveScenesDown(SceneTarget& t) {
    return ClearThenChange(t, [&] { return sceneops::MoveSelectedScenesDown(t.scenes, t.movie); });
}

bool CutScenes(SceneTarget& t) {
    return ClearThenChange(t, [&] { return sceneops::CutSelectedScenes(t.scenes, t.movie, t.doc); });
}

bool CopyScenes(SceneTarget& t) {
    if (!Begin(t)) return false;
    t.shell.ClearClipboardState();
    // Copying leaves the scene list as it was, so none of the steps that follow a change are
    // needed.
    return sceneops::CopySelectedScenes(t.scenes, t.movie);
}

bool PasteScenes(SceneTarget& t) {
    // Unlike cut and copy, pasting does not empty the clipboards first.
    if (!Begin(t) || !sceneops::PasteScenes(t.scenes, t.movie)) return false;
    Changed(t);
    return true;
}

bool DeleteScenes(SceneTarget& t) {
    // The question comes before the clipboards are emptied, so answering No loses nothing.
    if (!Begin(t) || !platform::GetHost().AskYesNo(kDeleteScenesQuestion)) return false;
    t.shell.ClearClipboardState();
    if (!sceneops::DeleteSelectedScenes(t.scenes, t.movie, t.doc)) return false;
    Changed(t);
    return true;
}

bool PlayScenes(SceneTarget& t) {
    if (t.shell.IsPlaying()) return false;
    t.doc.RecordUserAction(kPlayIntervalAction);
    // The scenes are marked before the play command is posted, so the marks are in place when it
    // is handled.
    sceneops::MarkSelectedScenesForPlay(t.scenes, t.movie);
    platform::GetHost().PostCommand(cmd::ID_PLAY_IN_WEB_BROWSER);
    return true;
}

}  // namespace glim::editor
