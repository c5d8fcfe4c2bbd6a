#pragma once
// What the editor asks of its window outside any dialog of its own: the About box, the skill
// level another command switches to, the palette buttons that show the last command of their
// group, whether the Tools palette is on view and whether a modal window is open.

#include <functional>

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

class CMainFrame;

// applyLevel runs a skill-level command (779, 33095, 33096 or 773) as the Views menu does.
void InstallWindowServices(CMainFrame& frame, std::function<void(int level)> applyLevel);
void UninstallWindowServices(editor::MainWindowController& controller);

}  // namespace glim::ui
