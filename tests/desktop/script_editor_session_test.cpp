// The script editor tried as a new user would, on a virtual display: F8 opens Frame Actions and
// Sound, its add menu's "Action Script..." opens the Action Script Editor, a line typed there and
// OK put a script action on the key frame; the document saved and exported plays that script's
// trace in Ruffle.

#include <gtest/gtest.h>

#include <string>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "model/movie/key_frame.h"
#include "support/player.h"

namespace glim::test {
namespace {

// The add button's green cross.
bool IsAddGreen(std::uint32_t c) { return c == 0x1E8C2Eu; }

class ScriptEditorSessionTest : public DocTest {};

TEST_F(ScriptEditorSessionTest, AScriptTypedAfterF8RunsInThePlayer) {
    const std::string path = Path("script.fun");
    {
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnSave(path));
    }
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "script")) << session.Error();
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "Escape"));
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "Escape"));

    ASSERT_TRUE(session.Keys({"F8"}));
    const std::string actions = session.FindWindow("Frame Actions and Sound");
    ASSERT_FALSE(actions.empty()) << "F8 opened no Frame Actions and Sound";
    const Grab page = session.GrabUntil(actions, [](const Grab& g) { return !FindPixels(g, IsAddGreen).Empty(); });
    const PixelBox add = FindPixels(page, IsAddGreen);
    ASSERT_FALSE(add.Empty()) << "no add button";
    ASSERT_TRUE(session.Click(actions, (add.left + add.right) / 2, (add.top + add.bottom) / 2));
    // "Action Script..." is the menu's first item.
    ASSERT_TRUE(session.XDo({"sleep", "0.5", "key", "Down", "key", "Return"}));
    const std::string editor = session.FindWindow("Action Script Editor");
    ASSERT_FALSE(editor.empty()) << "no Action Script Editor";
    // The editor takes the keys half a second after the window opens.
    ASSERT_TRUE(session.XDo({"sleep", "1", "type", "--delay", "20", "trace(\"typed in the editor\");"}));
    // Tab leaves the text for the buttons only through the window: OK is pressed with the mouse,
    // at the bottom right of the window.
    const Grab shown = session.GrabWindow(editor);
    ASSERT_FALSE(shown.Empty());
    ASSERT_TRUE(session.Click(editor, shown.width - 8 - 84 - 6 - 42, shown.height - 34 + 13));
    ASSERT_TRUE(session.XDo({"sleep", "1", "key", "--window", actions, "Escape"}));
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    ASSERT_TRUE(session.XDo({"sleep", "1"}));
    ASSERT_TRUE(session.Keys({"alt+F4"}));
    session.AnswerQuestion("Glimmerstride", "Escape");
    session.WaitForExit(20);

    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(path));
    CKeyFrame* kf = saved.GetKeyFrame(0);
    ASSERT_NE(kf, nullptr);
    ASSERT_EQ(kf->GetActionCount(), 1) << "the script action was not kept";
    const std::string swf = Path("script.swf");
    ASSERT_TRUE(saved.ExportSwfMovie(swf, true, true));
    testing::PlayOptions options;
    options.untilTrace = "typed in the editor";
    const testing::PlayResult played = testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.ran);
    EXPECT_TRUE(played.Traced("typed in the editor"));
}

}  // namespace
}  // namespace glim::test
