#pragma once
// The choices of the Go To Frame dialog without a window: the scenes (when the movie has more than
// one) and the key frames of the chosen scene, each listed by its name or as "Key Frame  n", n
// counted from 1 in the scene. Key frames inside a frame group are not listed; each item keeps
// the index of its own key frame, so a chosen item always names the key frame it shows.

#include <string>
#include <vector>

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr const char* kGoToFramePlayChoices[2] = {"and stop", "and play"};
inline constexpr const char* kShowKeyFrameTip = "Display selected key frame";

class GoToFrameChoices {
public:
    // Opens on the scene and the item of key frame `keyFrameIndex` of the current movie;
    // `scenes`: the dialog offers the scenes (they are listed when there are several).
    GoToFrameChoices(CFunDoc& doc, int keyFrameIndex, bool scenes = true);

    // The scene names; empty when the movie is not divided into scenes.
    const std::vector<std::string>& Scenes() const { return m_Scenes; }
    int Scene() const { return m_nScene; }
    // The key frames of the scene.
    const std::vector<std::string>& KeyFrames() const { return m_Items; }
    int Selected() const { return m_nSelected; }
    void Select(int item) { m_nSelected = item >= 0 && item < static_cast<int>(m_Items.size()) ? item : -1; }
    // Another scene: the item keeps its place, or becomes the scene's last key frame when the
    // scene has fewer.
    void SetScene(int scene);
    // The key-frame index behind an item (the selected one when -2); the scene's first key frame
    // when there is no such item.
    int KeyFrameIndex(int item = -2) const;

private:
    void Fill();

    CFunDoc& m_Doc;
    std::vector<std::string> m_Scenes;
    int m_nScene = 0;
    int m_nStart = 0;
    int m_nEnd = 0;
    std::vector<std::string> m_Items;
    std::vector<int> m_Indexes;
    int m_nSelected = -1;
};

}  // namespace glim::editor
