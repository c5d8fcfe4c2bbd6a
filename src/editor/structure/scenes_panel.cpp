/*
 * Turns scene data into plain answers for the scene windows: a name list that one valid pick
 * finishes, button states read afresh from the scene list, and a stored position.
 */
#include "editor/structure/scenes_panel.h"

#include "base/settings/program_settings.h"
#include "model/movie/scene.h"

namespace glim::editor::structure {

ScenesDialogModel::ScenesDialogModel(const SceneList& scenes, int selected) : m_nSelected(selected) {
    for (int i = 0; i < scenes.GetSceneCount(); ++i)
        if (const CScene* s = scenes.GetScene(i)) m_Names.push_back(s->GetName());
}

int ScenesDialogModel::InitialSelection() const {
    return m_nSelected >= 0 && m_nSelected < static_cast<int>(m_Names.size()) ? m_nSelected : -1;
}

void ScenesDialogModel::Pick(int index) {
    // An index off the list changes nothing, so the dialog stays open.
    if (index < 0 || index >= static_cast<int>(m_Names.size())) return;
    m_nSelected = index;
    m_bDone = true;
}

bool IsSceneButtonEnabled(int id, const SceneList& scenes) {
    const int n = scenes.GetSceneCount();
    auto selected = [&](int i) {
        const CScene* s = scenes.GetScene(i);
        return s && s->m_bTreeSelected;
    };
    switch (id) {
        case kSceneUp:
            // The count is tested first, so an empty list never asks for scene 0 or -1.
            return n > 1 && !selected(0);
        case kSceneDown:
            return n > 1 && !selected(n - 1);
        case kScenePaste:
            return !scenes.m_Clipboard.empty();
        default:
            return true;
    }
}

void StoreScenesPanelPlace(app::ProgramSettings& settings, int x, int y) {
    settings.m_nXScenesDlg = x;
    // A y of 124 is stored as 100.
    settings.m_nYScenesDlg = y - 24;
}

}  // namespace glim::editor::structure
