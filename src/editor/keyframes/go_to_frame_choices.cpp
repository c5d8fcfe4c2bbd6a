/*
 * Builds the dialog's scene and key-frame lists from the document and maps a chosen item back to a
 * key-frame index. The constructor settles the scene first, then Fill rebuilds m_Items and
 * m_Indexes in step for that scene's range, and SetScene runs Fill again. The indexes are taken at
 * that moment, so they hold while the movie's key frames stay as they are.
 */
#include "editor/keyframes/go_to_frame_choices.h"

#include <algorithm>

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim::editor {

GoToFrameChoices::GoToFrameChoices(CFunDoc& doc, int keyFrameIndex, bool scenes) : m_Doc(doc) {
    const CFunMovie* movie = doc.GetCurrentMovie();
    const SceneList& list = *doc.GetScenes();
    if (scenes && movie && movie->m_bMainMovie && list.ScenesActive() && list.GetSceneCount() > 1) {
        for (int i = 0; i < list.GetSceneCount(); ++i) {
            const CScene* s = list.GetScene(i);
            m_Scenes.push_back(s ? s->GetName() : std::string());
        }
        // A frame that belongs to no scene comes back negative and opens the first scene.
        m_nScene = std::max(0, list.FindSceneOfFrame(keyFrameIndex));
    }
    Fill();
    // A key frame inside a group has no item, so the selection becomes -1 and KeyFrameIndex
    // answers with the start of the range.
    const auto at = std::find(m_Indexes.begin(), m_Indexes.end(), keyFrameIndex);
    m_nSelected = at == m_Indexes.end() ? -1 : static_cast<int>(at - m_Indexes.begin());
}

void GoToFrameChoices::Fill() {
    m_Items.clear();
    m_Indexes.clear();
    const CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return;
    m_nStart = 0;
    m_nEnd = movie->GetKeyFrameCount();
    if (!m_Scenes.empty()) {
        const SceneList& scenes = *m_Doc.GetScenes();
        m_nStart = scenes.GetSceneStart(m_nScene);
        // Clipping to the movie's count keeps a scene end from reaching past the last key frame.
        m_nEnd = std::min(m_nEnd, scenes.GetSceneEnd(m_nScene));
    }
    for (int i = std::max(0, m_nStart); i < m_nEnd; ++i) {
        const CKeyFrame* kf = movie->GetKeyFrame(i);
        if (!kf || kf->GetGroup()) continue;
        std::string name;
        // An unnamed frame is numbered by its place in the list: with frame 5 grouped in a scene
        // starting at 4, frame 6 reads as number 2.
        kf->GetText(name);
        // Two spaces between the word and the number.
        if (name.empty()) name = "Key Frame  " + std::to_string(m_Items.size() + 1);
        m_Items.push_back(std::move(name));
        m_Indexes.push_back(i);
    }
}

void GoToFrameChoices::SetScene(int scene) {
    if (m_Scenes.empty()) return;
    m_nScene = std::clamp(scene, 0, static_cast<int>(m_Scenes.size()) - 1);
    const int kept = m_nSelected;
    Fill();
    // Item 5 becomes 2 in a scene of three items; an empty scene gives -1, and -1 stays -1.
    m_nSelected = std::min(kept, static_cast<int>(m_Items.size()) - 1);
}

int GoToFrameChoices::KeyFrameIndex(int item) const {
    if (item == -2) item = m_nSelected;
    if (item < 0 || item >= static_cast<int>(m_Indexes.size())) return std::max(0, m_nStart);
    return m_Indexes[static_cast<std::size_t>(item)];
}

}  // namespace glim::editor
