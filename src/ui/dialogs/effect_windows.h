#pragma once
// The window's effect dialogs that its commands reach through hooks: the modeless "Add Drop
// Shadow" window and "Tip of the Day". Also the preview host that the motion script dialogs
// share.

#include <functional>

#include "editor/commands/motion_script_dialog.h"

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class FrameController;
}

namespace glim::ui {

// The colour, gradient and help hooks of a motion script dialog opened over `owner`.
editor::EffectPreviewHost MotionScriptPreviewHost(editor::FrameController& controller, QWidget* owner);

void InstallEffectWindows(editor::FrameController& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);
// Clears the hooks.
void UninstallEffectWindows(editor::FrameController& controller);

}  // namespace glim::ui
