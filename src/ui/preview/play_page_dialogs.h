#pragma once
// The Play menu's windows, the web page dialogs, the movie's size, speed and play folder, and the
// frame captures, bound to the editor's play page commands.

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller's play page commands their windows, opened over `owner` and gone with it.
void InstallPlayPageDialogs(editor::EditorContext& controller, QWidget* owner);

}  // namespace glim::ui
