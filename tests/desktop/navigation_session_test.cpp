// The action dialogs on a virtual display, opened from their menu rows as a user opens them: the
// Actions and Sounds Overview from the Views menu, and a button's actions from the pop-up menu of
// the button on the stage. Each window shows what the document holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actions/action.h"
#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/clip/clip.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

bool IsButtonBlue(std::uint32_t c) { return (c >> 16) < 0x30 && ((c >> 8) & 0xFF) < 0x30 && (c & 0xFF) > 0xD0; }
// Stop Movie's picture in the overview: a red square.
bool IsStopRed(std::uint32_t c) { return (c >> 16) > 150 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80; }
bool IsText(std::uint32_t c) { return (c >> 16) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }

class NavigationSessionTest : public DocTest {
protected:
    // Three key frames with a blue 60-pixel button at (100, 100) in each; the button goes to the
    // third key frame and opens a page, the first key frame stops.
    std::string ButtonDocument() {
        auto doc = NewDoc();
        AddFrame(*doc, 2);
        AddFrame(*doc, 2);
        CFunMovie& main = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        auto* button = AddClipTo<CShapeButton>(*doc, main, "next");
        for (int state = 1; state < 3; ++state) AddClipFrame(*button->GetMovie(), 0);
        for (int state = 0; state < 3; ++state)
            AddSquareTo(*doc, *button->GetMovie(), state, 0, 0, 60, MakeRgb(0, 0, 255));
        for (int k = 0; k < 3; ++k)
            PlaceClip<CButtonByFrame>(*doc, main, k, button, static_cast<float>(o.x + 100),
                                      static_cast<float>(o.y + 100));
        auto go = MakeAction(ActionClass::BtnGoToFrame);
        go->SetGoTo(1, 1, 0, 0, 2);
        button->AddAction(std::move(go));
        auto url = MakeAction(ActionClass::BtnGetURL);
        url->SetText("https://example.org/");
        url->SetText2("_blank");
        button->AddAction(std::move(url));
        doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::StopMovie));
        const std::string path = Path("navigation.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
    void Start(DesktopSession& session, const std::string& path) {
        ASSERT_TRUE(session.Ok()) << session.Error();
        ASSERT_TRUE(session.StartEditor({path}, "navigation")) << session.Error();
        ASSERT_TRUE(session.DeclineFirstStartQuestions());
    }
    // Closes a dialog with Escape.
    static void Close(DesktopSession& session, const std::string& dialog) {
        ASSERT_TRUE(session.XDo({"windowfocus", "--sync", dialog}));
        ASSERT_TRUE(session.XDo({"key", "Escape"}));
    }
};

TEST_F(NavigationSessionTest, TheOverviewAndTheButtonsActionsOpenFromTheirMenuRows) {
    const std::string path = ButtonDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));
    const Grab stage = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsButtonBlue).Empty(); });
    const PixelBox button = FindPixels(stage, IsButtonBlue);
    ASSERT_FALSE(button.Empty()) << "the button never showed";
    KeepGrab(stage, "main-window");

    // Views > Actions and Sounds Overview...: the sixth item after Wizards..., the one lit first.
    ASSERT_TRUE(session.Keys({"alt+v", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    const std::string overview = session.FindWindow("Actions and Sounds Overview");
    ASSERT_FALSE(overview.empty()) << "no Actions and Sounds Overview";
    const Grab rows = session.GrabUntil(overview, [](const Grab& g) { return !FindPixels(g, IsStopRed).Empty(); });
    KeepGrab(rows, "actions-and-sounds-overview");
    EXPECT_FALSE(FindPixels(rows, IsStopRed).Empty()) << "the first key frame's Stop Movie is not shown";
    ASSERT_NO_FATAL_FAILURE(Close(session, overview));

    // The button's pop-up menu: a right click on it, then its second row, "Edit Button
    // Actions/Sounds...".
    const int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    ASSERT_TRUE(session.Click(cx, cy));
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", session.Window(), std::to_string(cx), std::to_string(cy), "click", "3"}));
    ASSERT_TRUE(session.XDo({"key", "Down", "Down", "Return"}));
    const std::string actions = session.FindWindow("Button Actions and Sounds");
    ASSERT_FALSE(actions.empty()) << "no Button Actions and Sounds";
    const Grab lines = session.GrabUntil(actions, [](const Grab& g) { return !FindPixels(g, IsText).Empty(); });
    KeepGrab(lines, "button-actions-and-sounds");
    EXPECT_FALSE(FindPixels(lines, IsText).Empty());
    ASSERT_NO_FATAL_FAILURE(Close(session, actions));
}

}  // namespace
}  // namespace glim::test
