#pragma once
// The action editors the commands open: a component's script and colour rows, Frame Actions and
// Sound, Actions and Sounds Overview, Navigation Overview and the Simple Task Assistant.

#include <functional>

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

// Gives the controller's action commands their dialogs, opened over `owner`.
void InstallActionEditors(editor::MainWindowController& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);
void UninstallActionEditors(editor::MainWindowController& controller);

}  // namespace glim::ui
