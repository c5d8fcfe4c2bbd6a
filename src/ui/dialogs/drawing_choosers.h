#pragma once
// The drawing tools' and shape commands' choosers, bound to the editor.

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller its drawing choosers, opened over `owner` and gone with it.
void InstallDrawingChoosers(editor::EditorContext& controller, QWidget* owner);

}  // namespace glim::ui
