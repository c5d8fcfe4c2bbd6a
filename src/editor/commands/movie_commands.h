#pragma once
// Commands the document hands to its current movie (the main movie, or the
// nested movie being edited): moving the key frames selected in the tree one
// place inside the current scene, and Undo and Redo at the current key frame.

#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

// False when the id is not one of them or nothing changed.
bool ExecuteMovieCommand(CFunDoc& doc, int commandId);
bool IsMovieCommandEnabled(const CFunDoc& doc, int commandId);

}  // namespace glim::editor
