#pragma once
// A new document under a frame controller: the editing tools and jobs work on it as the window
// would have them, and the controller's tests reach the whole controller.

#include "editor/controller/main_window_controller.h"
#include "support/session_doc.h"

namespace glim::test {

class ControllerDocTest : public SessionDocTest {
protected:
    // The controller itself, in place of the narrow context of the session's document.
    editor::MainWindowController& controller = session.Controller();
};

}  // namespace glim::test
