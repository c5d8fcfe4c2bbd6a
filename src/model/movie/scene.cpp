/*
 * Divides a movie's key frames into consecutive scenes by storing only a frame count per scene.
 * Starts, ends and the frame lookup are summed from these counts on each call, so a changed count
 * moves every later scene. A guard remembers the document's current movie and holder, and puts
 * them back when it goes out of scope.
 */
#include "model/movie/scene.h"

#include <algorithm>
#include <climits>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {

CScene::~CScene() {
    // The clipboard frames of a scene are copies the scene owns.
    while (!m_ClipKeyFrames.empty()) m_ClipKeyFrames.pop_back();
}

// Empty clipboard slots are left out, so the copy's list can be shorter.
std::unique_ptr<CScene> CScene::Clone() const {
    auto copy = std::make_unique<CScene>(m_strName);
    copy->m_nFrameCount = m_nFrameCount;
    for (const auto& kf : m_ClipKeyFrames) {
        if (kf) copy->m_ClipKeyFrames.push_back(kf->Clone(1));
    }
    return copy;
}

// ---------------------------------------------------------------- scene list

SceneList::SceneList() = default;
SceneList::~SceneList() = default;

CScene* SceneList::GetScene(int i) const {
    if (i < 0 || i >= GetSceneCount()) return nullptr;
    return m_Scenes[static_cast<std::size_t>(i)].get();
}

namespace {
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)); }
}  // namespace

// Counts of 3, 4 and 5 give scene 2 the start 7 and the end 12, the end being one past its last
// frame. Negative counts add nothing.
int SceneList::GetSceneStart(int i) const {
    long long start = 0;
    for (int s = 0; s < i && s < GetSceneCount(); ++s)
        start += std::max(0, m_Scenes[static_cast<std::size_t>(s)]->GetFrameCount());
    return ClampToInt(start);
}

int SceneList::GetSceneEnd(int i) const {
    const CScene* scene = GetScene(i);
    long long end = GetSceneStart(i);
    if (scene) end += std::max(0, scene->GetFrameCount());
    return ClampToInt(end);
}

// A scene without frames is never found, as its start equals its end.
int SceneList::FindSceneOfFrame(int frame) const {
    long long start = 0;
    for (int s = 0; s < GetSceneCount(); ++s) {
        const long long end = start + std::max(0, m_Scenes[static_cast<std::size_t>(s)]->GetFrameCount());
        if (start <= frame && frame < end) return s;
        start = end;
    }
    // Without scenes, and for a frame past the last scene's end (a count gone stale), the first.
    return 0;
}

// Without scenes this asks for the end of scene -1, which is 0.
int SceneList::TotalFrameCount() const { return GetSceneEnd(GetSceneCount() - 1); }

// ---------------------------------------------------------------- guard

CurrentSceneGuard::CurrentSceneGuard(MovieContext& doc)
    : m_Doc(doc), m_pMovie(doc.GetCurrentMovie()), m_pHolder(doc.PeekCurrentMovieHolder()) {}

CurrentSceneGuard::~CurrentSceneGuard() { Restore(); }

CFunMovieHolder* CurrentSceneGuard::SelectScene(CFunMovieHolder* holder) {
    m_Doc.SetCurrentMovie(holder, holder ? holder->GetMovie() : nullptr);
    return m_Doc.PeekCurrentMovieHolder();
}

// Can be called before the destructor, which then sets the same pair again.
CFunMovieHolder* CurrentSceneGuard::Restore() {
    m_Doc.SetCurrentMovie(m_pHolder, m_pMovie);
    return m_Doc.PeekCurrentMovieHolder();
}

}  // namespace glim
