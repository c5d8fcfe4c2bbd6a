#pragma once

namespace glim::ui {

// Starts the editor: settings, main window, message loop. Returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace glim::ui
