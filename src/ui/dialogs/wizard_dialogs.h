#pragma once
// The dialogs the Wizards bar's first step runs: the Banner's Movie Settings, the slide-show
// wizard and the text and image effect wizards, bound to the editor's wizard launcher.

#include <functional>

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller's wizard launcher its dialogs, opened over `owner` and gone with it.
void InstallWizardDialogs(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);

}  // namespace glim::ui
