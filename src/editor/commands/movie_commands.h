#pragma once
// Commands the document hands to its current movie (the main movie, or the
// nested movie being edited): moving the key frames selected in the tree one
// place inside the current scene, and Undo and Redo at the current key frame.

#include "editor/commands/command_ids.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr int ID_MOVE_FRAMES_EARLIER = 550;
inline constexpr int ID_MOVE_FRAMES_LATER = 551;

// False when the id is not one of them or nothing changed.
bool ExecuteMovieCommand(CFunDoc& doc, int commandId);
bool IsMovieCommandEnabled(const CFunDoc& doc, int commandId);

}  // namespace glim::editor
