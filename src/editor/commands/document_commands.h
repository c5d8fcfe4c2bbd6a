#pragma once
// The document's menu commands routed by id: the frame controller registers them and hands them
// to ExecuteDocumentCommand once the command table's rule allows them.

#include <cstddef>
#include <vector>

#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

// Runs a document command (File/New, Open..., Save, Save As..., a recent file, Export as SWF),
// whose enable rule the caller has checked; false when the id
// is not a document command (or the command did nothing). The commands with dialogs of the window
// (Export Settings, SWF File Statistics) are the frame's (editor/commands/export_dialog_commands).
bool ExecuteDocumentCommand(CFunDoc& doc, int commandId);
// The ids the document runs (Export as SVG and the background image are the import commands',
// which ask for the file first).
std::vector<int> DocumentCommandIds();
// The File menu's recent-file entries: whether an id is one, and its place in the list.
bool IsRecentFileCommand(int commandId);
std::size_t RecentFileIndex(int commandId);

}  // namespace glim::editor
