#pragma once
// The navigation bar's numbers and read-outs, taken from the document and the current key frame
// (never read back from the bar): the slider's range and position within the current scene, the
// key-frame field, the elapsed seconds, the interval to the next key frame and the arrows' state.

#include <string>

namespace glim {
class CFunDoc;
}

namespace glim::editor::bars {

struct NavReadouts {
    int rangeMax = 1;
    int position = 1;
    int sceneFirst = 0;
    int limitState = 1;
    std::string frameText;     // " 3"
    std::string timeText;      // " 2.5 sec"
    std::string intervalText;  // " 6 tweens", " 1.000 sec"
    bool showSceneControls = false;
    std::string sceneName;  // " Scene 1" while scenes are on
};

// The scene's name and Select Scene show while scenes are on and the level shows scene icons.
NavReadouts ReadNavBar(const CFunDoc& doc, int currentFrame, bool sceneIcons);

}  // namespace glim::editor::bars
