#pragma once
// The action editors the commands open: a component's script and colour rows, Frame Actions and
// Sound, Actions and Sounds Overview, Navigation Overview, the Simple Task Assistant and Select
// Which Shape.

#include <functional>

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller's action and component row commands their dialogs, opened over `owner` and
// gone with it; Uninstall unbinds them before.
void InstallActionEditors(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);
void UninstallActionEditors(editor::EditorContext& controller);

}  // namespace glim::ui
