#pragma once
// The name boxes, the Scenes dialog and Preferences, bound to the editor.

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

void InstallChoiceDialogs(editor::EditorContext& controller, QWidget* owner);
void UninstallChoiceDialogs(editor::EditorContext& controller);

}  // namespace glim::ui
