#pragma once
// The commands that bring library elements and other movies into the current
// movie, and the Story Board: each runs its dialog through the window (the
// models of editor/dialogs/library_dialogs) and then inserts what was chosen.

#include <vector>

#include "editor/dialogs/insert_shell.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

bool IsInsertCommand(int commandId);
std::vector<int> InsertCommandIds();
// Runs an enabled insert (the window's command table enables them): false while a preview plays,
// or when its dialog was cancelled or inserted nothing.
bool ExecuteInsertCommand(CFunDoc& doc, app::CFunApp& app, int commandId, InsertShell& shell);

}  // namespace glim::editor
