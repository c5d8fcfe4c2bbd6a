#pragma once
// The preview host that the motion script dialogs share.

#include "editor/dialogs/motion_script_dialog.h"

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// The colour, gradient and help hooks of a motion script dialog opened over `owner`.
editor::EffectPreviewHost MotionScriptPreviewHost(editor::EditorContext& controller, QWidget* owner);

}  // namespace glim::ui
