#pragma once
// What the Scenes dialog and the Scenes panel decide, without any toolkit: the dialog lists the
// scene names and ends as soon as one is picked; the panel's buttons are enabled by the scenes'
// selection and the scene clipboard, and its place is kept in the settings.

#include <string>
#include <vector>

namespace glim {
class SceneList;
}  // namespace glim
namespace glim::app {
struct ProgramSettings;
}

namespace glim::editor::structure {

// Controls of the panel.
inline constexpr int kSceneAdd = 1769;
inline constexpr int kSceneUp = 1328;
inline constexpr int kSceneDown = 1329;
inline constexpr int kSceneCut = 1325;
inline constexpr int kSceneCopy = 1324;
inline constexpr int kScenePaste = 1326;
inline constexpr int kSceneDelete = 1338;
inline constexpr int kScenePlay = 1813;
inline constexpr int kSceneCollapse = 1626;
inline constexpr int kCloseScenesPanel = 928;

class ScenesDialogModel {
public:
    ScenesDialogModel(const SceneList& scenes, int selected);
    ScenesDialogModel(std::vector<std::string> names, int selected)
        : m_Names(std::move(names)), m_nSelected(selected) {}
    const std::vector<std::string>& Names() const { return m_Names; }
    // The entry selected at start; -1 when the index given is not one of the scenes.
    int InitialSelection() const;
    // A click on an entry picks it: the dialog ends with OK.
    void Pick(int index);
    bool IsDone() const { return m_bDone; }
    int Selected() const { return m_nSelected; }

private:
    std::vector<std::string> m_Names;
    int m_nSelected;
    bool m_bDone = false;
};

// The enable rules of the panel's buttons.
bool IsSceneButtonEnabled(int id, const SceneList& scenes);
// The panel moved: its place is stored (y less the caption).
void StoreScenesPanelPlace(app::ProgramSettings& settings, int x, int y);

}  // namespace glim::editor::structure
