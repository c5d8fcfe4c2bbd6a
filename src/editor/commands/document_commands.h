#pragma once
// The document's menu commands routed by id: the frame controller hands every command it does
// not run itself to ExecuteDocumentCommand, and asks IsDocumentCommandEnabled for its menu state.

#include "editor/commands/command_ids.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

// Runs a document command (File/New, Open..., Save, Save As..., Export as SWF); false when the id
// is not a document command (or the command did nothing). The commands with dialogs of the window
// (Export Settings, SWF File Statistics) are the frame's (editor/commands/export_dialog_commands).
bool ExecuteDocumentCommand(CFunDoc& doc, int commandId);
// Menu state of a document command: enabled while no preview plays, the current movie is the
// main movie and not a button's movie.
bool IsDocumentCommandEnabled(const CFunDoc& doc, int commandId);
// Whether the id is one of the document's commands.
bool IsDocumentCommand(int commandId);

}  // namespace glim::editor
