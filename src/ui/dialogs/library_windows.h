#pragma once
// The library dialogs of the insert commands (a gallery, Insert Movie, the Story Board and the
// text effects templates), bound to the editor's controller.

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller its library dialogs, opened over `owner` and gone with it.
void InstallLibraryDialogs(editor::EditorContext& controller, QWidget* owner);

}  // namespace glim::ui
