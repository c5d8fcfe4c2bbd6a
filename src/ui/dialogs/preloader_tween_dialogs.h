#pragma once
// The Preloader, Default Tweens and tween settings dialogs, bound to the editor's publish dialog
// commands.

#include <functional>

class QWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller's publish dialog commands their dialogs, opened over `owner` and gone with
// it; `focusView` gives the drawing view the focus back.
void InstallPreloaderTweenDialogs(editor::EditorContext& controller, QWidget* owner, std::function<void()> focusView);

}  // namespace glim::ui
