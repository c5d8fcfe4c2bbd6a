#pragma once
// The main window over a frame controller's first document, under a scripted host that answers
// its questions and runs its timers, without the application's start-up. A test file extends
// SetUp to fill the document and open the window at the level it needs.

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "support/editor_session.h"
#include "ui/mainframe/main_frame.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace glim::test {

class MainWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        guard = std::make_unique<platform::HostGuard>(answers);
        ASSERT_TRUE(session.StartFirstDocument(doc, ""));
    }
    void TearDown() override {
        frame.reset();
        guard.reset();
        ShellTest::TearDown();
    }

    // The main window at the application's skill level, shown. A window opened before goes first,
    // so that its leaving takes nothing the new one hooked into the controller.
    ui::CMainFrame& Open() {
        frame.reset();
        frame = std::make_unique<ui::CMainFrame>(session.Controller());
        frame->show();
        return *frame;
    }
    ui::CMainFrame& Open(int skillLevel) {
        app.m_nSkillLevel = skillLevel;
        return Open();
    }

    // The document's movie filled with one red square a key frame over `keyFrames` key frames,
    // the first selected, and the controller told of the selection.
    void AddSelectedSquares(int keyFrames) {
        AddSelectedSquareFrames(doc, keyFrames);
        controller.Selection().UpdateSelectionFlags();
    }

    platform::ScriptedHost answers;
    std::unique_ptr<platform::HostGuard> guard;
    CFunDoc doc;
    app::CFunApp app;
    EditorSession session{app};
    // The controller as the command groups, tools and dialogs see it.
    editor::EditorContext& controller = session.Context();
    std::unique_ptr<ui::CMainFrame> frame;
};

}  // namespace glim::test
