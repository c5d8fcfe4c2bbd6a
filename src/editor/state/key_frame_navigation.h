#pragma once
// Where the current key frame stands among the key frames and scenes, as the navigation bar and
// the frame commands read it: its place among the top-level key frames, the key frames beside it,
// the scene that holds it, and the bar's interval field.

#include <string>

namespace glim {
class SceneList;
}

namespace glim::editor {

class EditorContext;

class KeyFrameNavigation {
public:
    explicit KeyFrameNavigation(EditorContext& frame) : m_Frame(frame) {}

    // The navigation position of the current key frame (1-based, among the top-level key frames)
    // and the last position, both from the document.
    int NavFramePos() const;
    int NavFrameMax() const;
    // A key frame after (before) the current one: inside the current scene while the top movie
    // is current, in the whole movie otherwise.
    bool HasKeyFrameBeside(bool next) const;
    // Key frames added to (`by` > 0) or taken from the current scene by a frame command: the
    // navigation bar's range changes by as many, and the scene's frame count with it, so that
    // the scenes after it keep their own frames.
    void ResizeNavRange(int by);
    // The scene list when scenes divide the movie edited now (the top-level movie, outside button
    // states and bones editing); null otherwise.
    SceneList* ScenesInUse() const;
    // A key frame index kept inside the current scene (the nearest top-level frame at or below),
    // for commands that change the current scene's frames; unchanged outside scenes.
    int KeepInCurrentScene(int index) const;
    // Makes the scene holding the current key frame the current scene.
    void FollowSceneOfCurrentFrame();

private:
    EditorContext& m_Frame;
};

}  // namespace glim::editor
