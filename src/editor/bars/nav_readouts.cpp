/*
 * Works out in one pass, from the document and a frame index, what the navigation bar displays.
 * Frame indexes count from 0 over the whole movie, while the slider position counts from 1 within
 * the current scene, or within the movie when scenes are off.
 */
#include "editor/bars/nav_readouts.h"

#include "document/fun_doc.h"
#include "editor/bars/top_bars.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

#include <algorithm>
#include <vector>

namespace glim::editor::bars {

NavReadouts ReadNavBar(const CFunDoc& doc, int currentFrame, bool sceneIcons) {
    NavReadouts r;
    const int count = doc.GetKeyFrameCount();
    const bool scenes = doc.ScenesActive();
    r.sceneFirst = scenes ? doc.GetCurrentSceneStart() : 0;
    const int sceneEnd = scenes ? doc.GetCurrentSceneEnd() : count;
    // At least 1 even for an empty movie, because std::clamp needs an upper bound no lower than
    // its lower one. A scene from 10 up to 14 gives a range of 4, and frame 12 in it is position
    // 3.
    r.rangeMax = std::max(1, sceneEnd - r.sceneFirst);
    r.position = std::clamp(currentFrame - r.sceneFirst + 1, 1, r.rangeMax);
    r.frameText = " " + std::to_string(r.position);
    const double rate = doc.m_Settings.m_nFrameRate;
    std::vector<int> tweens;
    for (int i = 0; i < count; ++i) {
        const CKeyFrame* kf = doc.GetKeyFrame(i);
        // A missing key frame still adds an entry, so that indexes in the list stay equal to frame
        // indexes.
        tweens.push_back(kf ? kf->GetTweenCount(doc) : 0);
    }
    // The elapsed-seconds field, like the key-frame field, shows its text after a space.
    r.timeText = " " + KeyFrameTimeText(tweens, currentFrame, rate);
    if (const CKeyFrame* kf = doc.GetKeyFrame(currentFrame))
        r.intervalText = IntervalText(kf->GetTweenCount(doc), kf->GetTweenUnit() == 1, rate);
    r.limitState = NavLimitState(r.position, r.rangeMax);
    r.showSceneControls = scenes && sceneIcons;
    if (r.showSceneControls) {
        const int i = doc.GetCurrentSceneIndex();
        if (i >= 0 && i < doc.GetSceneCount() && doc.GetScene(i)) r.sceneName = " " + doc.GetScene(i)->GetName();
    }
    return r;
}

}  // namespace glim::editor::bars
