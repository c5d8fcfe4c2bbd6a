#pragma once
// "Tip of the Day", which the editor reaches through a hook, and the preview host that the
// motion script dialogs share.

#include <functional>

#include "editor/dialogs/motion_script_dialog.h"

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

// The colour, gradient and help hooks of a motion script dialog opened over `owner`.
editor::EffectPreviewHost MotionScriptPreviewHost(editor::MainWindowController& controller, QWidget* owner);

void InstallEffectWindows(editor::MainWindowController& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);
// Clears the hooks.
void UninstallEffectWindows(editor::MainWindowController& controller);

}  // namespace glim::ui
