#pragma once
// The window's effect dialogs that its commands reach through hooks: the modeless "Add Drop
// Shadow" window. Also the preview host that the motion script dialogs share.

#include <functional>

#include "editor/dialogs/motion_script_dialog.h"

class QWidget;

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

// The colour, gradient and help hooks of a motion script dialog opened over `owner`.
editor::EffectPreviewHost MotionScriptPreviewHost(editor::MainWindowController& controller, QWidget* owner);

void InstallEffectWindows(editor::MainWindowController& controller, QWidget* owner);
// Clears the hooks.
void UninstallEffectWindows(editor::MainWindowController& controller);

}  // namespace glim::ui
