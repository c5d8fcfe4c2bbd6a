#pragma once
// The name boxes, the Scenes dialog and Preferences, bound to the editor.

class QWidget;

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

void InstallChoiceDialogs(editor::MainWindowController& controller, QWidget* owner);
void UninstallChoiceDialogs(editor::MainWindowController& controller);

}  // namespace glim::ui
