#include "editor/dialogs/play_portion.h"

#include <algorithm>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/dialogs/library_dialogs.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim::editor {

PlayPortionModel::PlayPortionModel(CFunDoc& doc) : m_Doc(doc) {
    m_bScenes = doc.ScenesActive() && doc.GetSceneCount() > 1;
    if (m_bScenes) {
        ChooseStartScene(0);
        ChooseEndScene(0);
        return;
    }
    const CFunMovie* movie = doc.GetCurrentMovie();
    m_Start = Lines(0, movie ? movie->GetKeyFrameCount() : 0);
    m_End = m_Start;
    startLine = m_Start.empty() ? -1 : 0;
    endLine = static_cast<int>(m_End.size()) - 1;
}

std::vector<PortionLine> PlayPortionModel::Lines(int first, int end) const {
    std::vector<PortionLine> lines;
    const CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return lines;
    end = std::min(end, movie->GetKeyFrameCount());
    for (int k = std::max(first, 0); k < end; ++k) {
        const CKeyFrame* kf = movie->GetKeyFrame(k);
        if (!kf || kf->GetGroup()) continue;
        // Numbered from 1 within the scene (within the movie without scenes).
        lines.push_back({FrameEntry(kf, k - first + 1), k});
    }
    return lines;
}

std::vector<std::string> PlayPortionModel::SceneNames() const {
    std::vector<std::string> names;
    if (!m_bScenes) return names;
    for (int i = 0; i < m_Doc.GetSceneCount(); ++i)
        names.push_back(m_Doc.GetScene(i) ? m_Doc.GetScene(i)->GetName() : std::string());
    return names;
}

void PlayPortionModel::ChooseStartScene(int scene) {
    if (scene < 0 || scene >= m_Doc.GetSceneCount()) return;
    startScene = scene;
    const SceneList& scenes = *m_Doc.GetScenes();
    m_Start = Lines(scenes.GetSceneStart(scene), scenes.GetSceneEnd(scene));
    startLine = m_Start.empty() ? -1 : 0;
}

void PlayPortionModel::ChooseEndScene(int scene) {
    if (scene < 0 || scene >= m_Doc.GetSceneCount()) return;
    endScene = scene;
    const SceneList& scenes = *m_Doc.GetScenes();
    m_End = Lines(scenes.GetSceneStart(scene), scenes.GetSceneEnd(scene));
    endLine = static_cast<int>(m_End.size()) - 1;
}

std::optional<int> PlayPortionModel::StartKeyFrame() const {
    if (startLine < 0 || startLine >= static_cast<int>(m_Start.size())) return std::nullopt;
    return m_Start[static_cast<std::size_t>(startLine)].keyFrame;
}

std::optional<int> PlayPortionModel::EndKeyFrame() const {
    if (endLine < 0 || endLine >= static_cast<int>(m_End.size())) return std::nullopt;
    return m_End[static_cast<std::size_t>(endLine)].keyFrame;
}

std::optional<std::pair<int, int>> PlayPortionModel::Ok() const {
    const std::optional<int> first = StartKeyFrame(), last = EndKeyFrame();
    if (!first || !last) return std::nullopt;
    if (*last < *first) {
        platform::GetHost().Message(kStartAfterEnd);
        return std::nullopt;
    }
    return std::pair<int, int>{*first, *last};
}

}  // namespace glim::editor
