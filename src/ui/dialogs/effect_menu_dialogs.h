#pragma once
// The Effects menu's dialogs on the selected shape and the quick commands' option dialog, bound
// to the editor's effect commands.

#include <functional>

class QWidget;

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// Gives the controller's effect commands their dialogs, opened over `owner` and gone with it.
void InstallEffectDialogs(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile);

}  // namespace glim::ui
