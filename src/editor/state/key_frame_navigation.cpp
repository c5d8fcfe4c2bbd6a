#include "editor/state/key_frame_navigation.h"

#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/window_panes.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"
#include "model/movie/scene_ops.h"

#include <algorithm>
#include <cstdint>

namespace glim::editor {

namespace {

// The top-level key frames (those inside no group) among the first `end` key frames of the
// document's current movie, at least 1.
int TopLevelKeyFrames(const CFunDoc* doc, int end) {
    if (!doc || !doc->GetCurrentMovie()) return 1;
    const CFunMovie& movie = *doc->GetCurrentMovie();
    int count = 0;
    for (int i = 0; i < end && i < movie.GetKeyFrameCount(); ++i)
        if (const CKeyFrame* kf = movie.GetKeyFrame(i); kf && !kf->GetGroup()) ++count;
    return std::max(count, 1);
}

}  // namespace

int KeyFrameNavigation::NavFramePos() const {
    return TopLevelKeyFrames(m_Frame.Document(), m_Frame.GetCurrentFrameIndex() + 1);
}

int KeyFrameNavigation::NavFrameMax() const {
    const CFunDoc* doc = m_Frame.Document();
    return TopLevelKeyFrames(doc, doc && doc->GetCurrentMovie() ? doc->GetCurrentMovie()->GetKeyFrameCount() : 0);
}

// Next and Previous stay inside the current scene (the top-level movie's); First and Last go by
// the navigation bar's top-level key frames instead, which counts no frame inside a group.
bool KeyFrameNavigation::HasKeyFrameBeside(bool next) const {
    const CFunDoc* doc = m_Frame.Document();
    if (!doc) return false;
    const int current = m_Frame.GetCurrentFrameIndex();
    const bool scenes = m_Frame.IsMainMovieCurrent();
    if (!next) return current > (scenes ? doc->GetCurrentSceneStart() : 0);
    const int count = m_Frame.KeyFrameCount();
    const int end = scenes ? std::min(doc->GetCurrentSceneEnd(), count) : count;
    return current < end - 1;
}

void KeyFrameNavigation::ResizeNavRange(int by) {
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    if (by && movie && movie->m_bMainMovie && scenes && scenes->ScenesActive())
        sceneops::ResizeCurrentScene(*scenes, by);
}

SceneList* KeyFrameNavigation::ScenesInUse() const {
    // Scenes divide only the top-level movie, and not while a button's states or a skeleton are
    // edited.
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    if (!movie || !movie->m_bMainMovie || !scenes || !scenes->ScenesActive() || m_Frame.IsSymbolState() ||
        m_Frame.IsBonesState())
        return nullptr;
    return scenes;
}

int KeyFrameNavigation::KeepInCurrentScene(int index) const {
    const SceneList* scenes = ScenesInUse();
    if (!scenes) return index;
    const int scene = scenes->GetCurrentScene();
    const int first = scenes->GetSceneStart(scene);
    const int last = std::min(scenes->GetSceneEnd(scene), m_Frame.KeyFrameCount()) - 1;
    if (last < first) return index;
    return walks::TopLevelAtOrBelow(*m_Frame.Document()->GetCurrentMovie(), std::clamp(index, first, last));
}

void KeyFrameNavigation::FollowSceneOfCurrentFrame() {
    SceneList* scenes = ScenesInUse();
    if (!scenes) return;
    const int scene = scenes->FindSceneOfFrame(m_Frame.GetCurrentFrameIndex());
    if (scene == scenes->GetCurrentScene()) return;
    // The navigation bar reads its range from the current scene; the scene list marks it.
    scenes->SetCurrentScene(scene);
    m_Frame.Panes().RefreshPane(PaneWindow::SceneList);
}

}  // namespace glim::editor
