#pragma once
// File/Import...'s kind, the Scenes dialog and Preferences, bound to the editor.

class QWidget;

namespace glim::editor {
class FrameController;
}

namespace glim::ui {

void InstallChoiceDialogs(editor::FrameController& controller, QWidget* owner);
void UninstallChoiceDialogs(editor::FrameController& controller);

}  // namespace glim::ui
