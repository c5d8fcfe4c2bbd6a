#pragma once
// The scene commands of the document (Add, Delete, Rename and Change Scene)
// and the buttons of the Scenes panel (Up, Down, Cut, Copy, Paste, Delete,
// play), without any toolkit: the dialogs hand in the name or the chosen
// index, questions go through the host.

#include <string>

#include "editor/table/command_ids.h"

namespace glim {
class CFunMovie;
class MovieContext;
class SceneList;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kPlayIntervalAction = "Play Interval";

// What the scene commands ask of the main window.
class SceneShell {
public:
    virtual ~SceneShell() = default;
    virtual bool IsPlaying() const { return false; }
    // Ends edits in progress before a command changes the document.
    virtual void PrepareForCommand() {}
    // The navigation bar shows the key frames first .. first + count - 1, at the first of them.
    virtual void ShowSceneFrames(int first, int count) = 0;
    // The window's two clipboard-state words go back to 0.
    virtual void ClearClipboardState() {}
    virtual void RebuildSceneList() {}
};

struct SceneTarget {
    SceneList& scenes;
    CFunMovie& movie;
    MovieContext& doc;
    SceneShell& shell;
};

// Shows the current scene from its first key frame.
void ShowCurrentScene(SceneTarget& t);

bool AddScene(SceneTarget& t, const std::string& name, int currentFrame);
// Asks first; refuses to delete the only scene.
bool DeleteScene(SceneTarget& t);
bool RenameScene(SceneTarget& t, const std::string& name);
// Makes the chosen scene current; any other index shows the current scene again.
void ChangeScene(SceneTarget& t, int index);

// ---- the Scenes panel
bool MoveScenesUp(SceneTarget& t);
bool MoveScenesDown(SceneTarget& t);
bool CutScenes(SceneTarget& t);
bool CopyScenes(SceneTarget& t);
bool PasteScenes(SceneTarget& t);
// Asks first; refuses when every scene is selected.
bool DeleteScenes(SceneTarget& t);
// Plays the selected scenes in the browser preview.
bool PlayScenes(SceneTarget& t);

}  // namespace glim::editor
