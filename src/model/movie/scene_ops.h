#pragma once
// Rearranging the scenes of the main movie: moving the selected scenes up and
// down, deleting scenes with their key frames, the scene clipboard (cut, copy,
// paste) and marking the frames a preview of the selected scenes plays. Every
// operation keeps the scenes' frame counts adding up to the key-frame count.

#include <string>

namespace glim {

class CFunMovie;
class MovieContext;
class SceneList;

inline constexpr const char* kCannotDeleteAllScenesMessage = "You can't delete all the scenes.";
inline constexpr const char* kDeleteSceneQuestion = "Are you sure you want to delete scene(s)?";
inline constexpr const char* kDeleteScenesQuestion = "Are you sure you want to delete scenes?";

namespace sceneops {

// The end of the current scene; with one scene always the key-frame count,
// which the scene's stored count is repaired to.
int CurrentSceneEnd(SceneList& scenes, int keyFrameCount);
// The window keeps the current scene's count in step with its frame range.
void SetCurrentSceneFrameCount(SceneList& scenes, int count);
// Key frames added to (`by` > 0) or taken from the current scene: its count changes by as many,
// so that the scenes after it keep their own frames.
void ResizeCurrentScene(SceneList& scenes, int by);

// Appends a scene of one new key frame (made after key frame `fromFrame`) at
// the end and makes it current; the new frame's index, -1 when none was made.
int AddScene(SceneList& scenes, CFunMovie& movie, const std::string& name, int fromFrame);
// Deletes the current scene and its key frames; refused (with the message) for the only scene.
bool DeleteCurrentScene(SceneList& scenes, CFunMovie& movie, MovieContext& doc);
// Deletes the selected scenes; refused (with the message) when all are selected.
bool DeleteSelectedScenes(SceneList& scenes, CFunMovie& movie, MovieContext& doc);
// The selected scenes move one place, gathered into one block; false when the
// first (last) scene is selected or none is.
bool MoveSelectedScenesUp(SceneList& scenes, CFunMovie& movie);
bool MoveSelectedScenesDown(SceneList& scenes, CFunMovie& movie);

void ClearSceneClipboard(SceneList& scenes);
// Copies of the selected scenes with copies of their key frames go to the clipboard.
bool CopySelectedScenes(SceneList& scenes, CFunMovie& movie);
// The same, then the selected scenes are deleted; refused when all are selected.
bool CutSelectedScenes(SceneList& scenes, CFunMovie& movie, MovieContext& doc);
// Inserts copies of the clipboard scenes before the last selected scene (at
// the end when none is selected), named after the paste counter.
bool PasteScenes(SceneList& scenes, CFunMovie& movie);
// The name of a pasted scene for a paste counter.
std::string PastedSceneName(const std::string& name, int counter);
// Marks every key frame to be left out of the preview except those of the selected scenes.
void MarkSelectedScenesForPlay(SceneList& scenes, CFunMovie& movie);

}  // namespace sceneops
}  // namespace glim
